/*
 * Writes a sweeps pool of generated members into the program's Data folder as members.xml and
 * sweeps.xml, the same for a given member count, built from the teams and players the shipped
 * files hold. Ids reads those shipped ids, Amount and Escaped format values, and Write puts each
 * finished text on disk. Member keys are gathered while members.xml is built and then reused as
 * the memberid of every choice, so members are always written before sweeps. Sweeps take the types
 * fun, stake and bid in turn by index.
 */
#include "bench/pool_files.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/data/id_encoding.h"
#include "platform/xml/document.h"

namespace pool_bench {
namespace {

constexpr const char* kFirst[] = {"Ana", "Ben", "Chloé", "Dmitri", "Eva", "Farid", "Grace", "Hugo", "Ines", "Jonas",
                                  "Kenji", "Lena", "Mateo", "Nora", "Oscar", "Priya", "Quinn", "Rosa", "Sven", "Tomás"};
constexpr const char* kLast[] = {"Silva", "Moreau", "Okafor", "Novak", "Larsen", "Haddad", "Kowalski", "Brennan",
                                 "Duarte", "Yilmaz", "Fischer", "Tanaka", "Ortega", "Lindqvist", "Mensah"};
// Sweep options of the shipped file, by kind.
constexpr const char* kTeamOptions[] = {"Tournament Winner", "Runner-up", "Third Place", "Fourth Place",
                                        "Most Goals Scored", "Fewest Goals Conceded", "Most Goals Conceded",
                                        "Fewest Goals Scored"};
constexpr const char* kPlayerOptions[] = {"Top Scorer", "(Player List)"};
constexpr const char* kTypes[] = {"fun", "stake", "bid"};
// How many players each player sweep has taken.
constexpr int kPlayersChosen = 400;

// Throws with the parser's message if the file can't be read; keeps each matching element's
// attribute, skipping empty ids and ids starting with '_'.
std::vector<std::string> Ids(const std::string& file, const char* element, const char* attribute) {
  kelvane::xml::Document doc;
  if (!doc.LoadFile(file)) throw std::runtime_error("cannot read " + file + ": " + doc.ParseError());
  std::vector<std::string> ids;
  for (const auto& node : doc.Root().Descendants(element)) {
    const std::string id = node.Attribute(attribute);
    if (!id.empty() && id[0] != '_') ids.push_back(id);
  }
  return ids;
}

// Splits cents into whole and two-digit parts, e.g. 1234 gives "12.34".
std::string Amount(int cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
  return text;
}

// Only '&' and '<' are replaced, the two characters element text can't hold as they are.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return out;
}

// Binary mode writes the text byte for byte; the stream is checked only after writing, so a failed
// open or write both throw.
void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Member 25 gives kFirst[5] and kLast[(25 / 20) % 15 = 1], "Farid Moreau 25"; the number keeps
// names apart once first and last pairs repeat after 300 members.
std::string MemberName(int member) {
  constexpr int first = std::size(kFirst), last = std::size(kLast);
  return std::string(kFirst[member % first]) + " " + kLast[(member / first) % last] + " " + std::to_string(member);
}

// The type uses the same sweep % 3 as WritePool, so sweep 14 is "Players 15 (bid)" and holds bid
// choices.
std::string SweepName(int sweep) {
  const char* kind = sweep < kTeamSweeps ? "Teams" : sweep < kTeamSweeps + kPlayerSweeps ? "Players" : "Goals";
  return std::string(kind) + " " + std::to_string(sweep + 1) + " (" + kTypes[sweep % 3] + ")";
}

void WritePool(const std::string& program_folder, int members) {
  const std::string data = program_folder + "/Data/";
  const std::vector<std::string> teams = Ids(data + "teams.xml", "team", "teamid");
  const std::vector<std::string> players = Ids(data + "players.xml", "player", "playerid");

  std::string file = "<?xml version=\"1.0\"?>\n<!DOCTYPE members [\n  <!ATTLIST member memberid ID #REQUIRED>\n]>\n<members>\n";
  std::vector<std::string> keys;
  for (int m = 0; m < members; ++m) {
    const std::string name = MemberName(m);
    keys.push_back(kelvane::EncodeXmlTag(name));
    file += "  <member memberid=\"" + keys.back() + "\"><name>" + Escaped(name) + "</name>";
    // Every third member, starting with member 0, has no payment; member 1 pays 500 + 37 cents,
    // "5.37".
    if (m % 3 != 0) file += "<paid>" + Amount(500 + (m * 37) % 9000) + "</paid>";
    file += "</member>\n";
  }
  Write(data + "members.xml", file + "</members>\n");

  file = "<?xml version=\"1.0\"?>\n<!DOCTYPE sweeps [\n  <!ATTLIST sweep sweepid ID #REQUIRED>\n]>\n<sweeps>\n";
  for (int s = 0; s < kSweeps; ++s) {
    const std::string type = kTypes[s % 3];
    const char* option = s < kTeamSweeps                  ? kTeamOptions[s % std::size(kTeamOptions)]
                         : s < kTeamSweeps + kPlayerSweeps ? kPlayerOptions[s % std::size(kPlayerOptions)]
                                                           : "Total Goals";
    file += "  <sweep sweepid=\"" + kelvane::EncodeXmlTag(SweepName(s)) + "\"><name>" + SweepName(s) +
            "</name><sweepoption>" + kelvane::EncodeXmlTag(option) + "</sweepoption><type>" + type + "</type>";
    if (type == "stake") file += "<stake>2.5</stake>";
    std::vector<std::string> values;
    if (s < kTeamSweeps) {
      values = teams;
    } else if (s < kTeamSweeps + kPlayerSweeps) {
      // Each player sweep takes 400 players, stepping by 7 from an offset of s through the shipped
      // list.
      for (int p = 0; p < kPlayersChosen; ++p) values.push_back(players[(p * 7 + s) % players.size()]);
    } else {
      // Number sweeps hold one guess per member, 100 + m.
      for (int m = 0; m < members; ++m) values.push_back(std::to_string(100 + m));
    }
    for (size_t v = 0; v < values.size(); ++v) {
      // Number sweeps give choice v to member v; other sweeps spread choices over members by index
      // arithmetic, so one member may hold several choices or none.
      const size_t member = s >= kTeamSweeps + kPlayerSweeps ? v : (v * 7919 + s * 104729) % members;
      file += "<choice value=\"" + values[v] + "\" memberid=\"" + keys[member] + "\">";
      // Bids run from 100 cents up; choice 0 of sweep 2 bids "1.02".
      if (type == "bid") file += "<bid>" + Amount(100 + static_cast<int>((v * 53 + s) % 4000)) + "</bid>";
      file += "</choice>";
    }
    file += "</sweep>\n";
  }
  Write(data + "sweeps.xml", file + "</sweeps>\n");
}

}  // namespace pool_bench
