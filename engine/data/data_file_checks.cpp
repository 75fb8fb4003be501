#include "engine/data/data_file_checks.h"

#include <exception>
#include <initializer_list>
#include <vector>

#include "engine/data/game_time.h"
#include "engine/data/text.h"
#include "platform/component/variant.h"

namespace kelvane::checks {
namespace {

bool HasId(xml::Node element, const char* attribute) { return !element.Attribute(attribute).empty(); }

// Every game keyed and with a kick-off time that reads; at least one, or the program can't start.
std::string GamesFault(const xml::Document& doc) {
  const auto games = doc.Root().Children("game");
  if (games.empty()) return "holds no games";
  for (xml::Node game : games) {
    xml::Node time = game.FirstChild("gametime");
    if (!HasId(game, "gameid") || !time) return "holds a game without its id or kick-off time";
    try {
      game_time::Parse(time.Text());
    } catch (const std::exception&) {
      return "holds a kick-off time that can't be read";
    }
  }
  return "";
}

// Every team keyed and named, and at least one that the team list shows.
std::string TeamsFault(const xml::Document& doc) {
  bool listed = false;
  for (xml::Node team : doc.Root().Children("team")) {
    if (!HasId(team, "teamid") || !team.FirstChild("name")) return "holds a team without its id or name";
    listed = listed || !text::StartsWith(team.Attribute("teamid"), "_");
  }
  return listed ? "" : "holds no teams";
}

// At least one record, each keyed and named: a file without any would blank every lookup.
std::string NamedRecordsFault(const xml::Document& doc, const char* element, const char* id, const char* what,
                              const char* plural) {
  const auto records = doc.Root().Children(element);
  if (records.empty()) return std::string("holds no ") + plural;
  for (xml::Node record : records)
    if (!HasId(record, id) || !record.FirstChild("name"))
      return std::string("holds ") + what + " without its id or name";
  return "";
}

// The three sources, each with its "array" and "labels" kinds, holding only columns: all six
// lists the statistics view reads.
std::string StatsColumnsFault(const xml::Document& doc) {
  for (const char* source : {"teams", "players", "groups"}) {
    xml::Node node = doc.Root().FirstChild(source);
    if (!node) return std::string("holds no columns for ") + source;
    for (const char* kind : {"array", "labels"}) {
      xml::Node list = node.FirstChild(kind);
      if (!list) return std::string("lacks the ") + kind + " list of the " + source + " columns";
      for (xml::Node column : list.Children())
        if (column.Name() != "column")
          return std::string("holds something other than columns in the ") + kind + " list of the " + source +
                 " columns";
    }
  }
  return "";
}

// Link elements of any type, each with its id and the address as text; a root with text of its
// own is a server's answer, not links.
std::string LinksFault(const xml::Document& doc) {
  for (xml::Node link : doc.Root().Children())
    if (!link.HasAttribute("id") || link.FirstElementChild()) return "holds a link without its id";
  return "";
}

// A page file of the link bar or the home site: at least one html page and files by name, and
// nothing else.
std::string PagesAndFilesFault(const xml::Document& doc, bool one_page) {
  size_t pages = 0;
  for (xml::Node child : doc.Root().Children()) {
    if (child.Name() == "html")
      ++pages;
    else if (child.Name() != "file" || !child.HasAttribute("name"))
      return "holds something other than pages and named files";
  }
  if (pages == 0) return "holds no page";
  return one_page && pages > 1 ? "holds more than one page" : "";
}

// A server's answer in quotes, cut short where it is long.
std::string QuotedAnswer(const std::string& answer) {
  constexpr size_t kShown = 80;
  return "\"" + (answer.size() > kShown ? answer.substr(0, kShown) + "..." : answer) + "\"";
}

// A root that holds only text is a server's answer ("Not found"), which the user should read.
std::string OtherKindFault(const xml::Document& doc, std::string_view kind) {
  const xml::Node root = doc.Root();
  const std::string answer = root.Text();
  if (!root.FirstElementChild() && !answer.empty()) return "holds only the server's answer " + QuotedAnswer(answer);
  const std::string other = root.Name();
  const bool vowel = std::string_view("aeiou").find(text::Lower(other.substr(0, 1))) != std::string_view::npos;
  return (vowel ? "is an " : "is a ") + other + " file, not a " + std::string(kind) + " file";
}

std::string DeclarationFault(const xml::Document& doc, const char* element, const char* id) {
  return doc.DeclaresId(element, id) ? "" : std::string("does not declare the ids of its ") + element + " records";
}

bool IsFigure(const std::string& value) {
  try {
    Variant("0" + value).ToInt16();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The figures of the games' team records and of the group rows, read as the engine reads them
// ("0" in front, so that an empty one is 0): one that is no number stops every view showing it.
std::string FiguresFault(const xml::Document& doc) {
  static constexpr std::string_view kFigures[] = {"p",         "w",         "d",          "l",          "f",
                                                  "a",         "etf",       "eta",        "pw",         "pl",
                                                  "pentakenf", "pentakena", "penscoredf", "penscoreda", "lots"};
  const auto record_fault = [](xml::Node record, const std::string& where) {
    const auto fault = [&](const std::string& value, const std::string& name) {
      return "holds a figure that is not a number (" + name + " of " + record.Attribute("teamid") + " in " + where +
             ": \"" + value + "\")";
    };
    for (xml::Node figure = record.FirstElementChild(); figure; figure = figure.NextElementSibling())
      if (figure.NameIndex(kFigures) >= 0 && !IsFigure(figure.Text())) return fault(figure.Text(), figure.Name());
    // A group row's points deduction.
    const std::string deduction = record.Attribute("deduction");
    return IsFigure(deduction) ? std::string() : fault(deduction, "deduction");
  };
  for (xml::Node game : doc.Root().FirstChild("games").Children("game"))
    for (xml::Node team : game.Children("team"))
      if (std::string found = record_fault(team, "game " + game.Attribute("gameid")); !found.empty()) return found;
  for (xml::Node group : doc.Root().FirstChild("groups").Children("group"))
    for (xml::Node row : group.Children("groupteam"))
      if (std::string found = record_fault(row, "group " + group.Attribute("groupid")); !found.empty()) return found;
  return "";
}

// The first fault found, or "".
std::string FirstOf(std::initializer_list<std::string> faults) {
  for (const std::string& fault : faults)
    if (!fault.empty()) return fault;
  return "";
}

// A server's error page, sent with a success status in place of the file.
bool IsWebPage(const xml::Document& doc) { return text::Lower(doc.Root().Name()) == "html"; }

struct Key {
  const char* element;
  const char* attribute;
};

struct KeyedFile {
  const char* file;
  const char* root;
  std::initializer_list<Key> keys;
};

// The data files whose records the engine finds by id, with the ids their declarations name.
constexpr KeyedFile kKeyedFiles[] = {
    {"teams.xml", "teams", {{"team", "teamid"}}},
    {"games.xml", "games", {{"game", "gameid"}, {"slot", "slotid"}}},
    {"stadia.xml", "stadia", {{"stadium", "stadiumid"}}},
    {"players.xml", "players", {{"team", "teamid"}, {"player", "playerid"}}},
    {"sweepoptions.xml", "sweepoptions", {{"option", "optionid"}}},
    {"sweeps.xml", "sweeps", {{"sweep", "sweepid"}}},
    {"members.xml", "members", {{"member", "memberid"}}},
    {"statstables.xml", "statstables", {{"table", "tableid"}}},
    {"script.xml", "script", {{"snippet", "key"}}},
};

}  // namespace

std::string KeysFault(std::string_view file_name, xml::Document& doc) {
  if (!doc.HasRoot()) return "";
  const std::string name = text::Lower(file_name);
  for (const KeyedFile& keyed : kKeyedFiles) {
    if (name != keyed.file) continue;
    if (doc.Root().Name() != keyed.root) return OtherKindFault(doc, keyed.root);
    for (const Key& key : keyed.keys)
      if (!doc.DeclareId(key.element, key.attribute))
        return std::string("declares the ids of its ") + key.element + " records as something else";
  }
  return "";
}

bool DeclareResultKeys(xml::Document& doc) {
  if (!doc.HasRoot()) return true;
  return doc.DeclareId("game", "gameid") && doc.DeclareId("koteam", "koteamid");
}

std::string ResultsFault(const xml::Document& doc) {
  if (!doc.HasRoot()) return "is empty";
  // A server's login or error page in the file's place.
  if (IsWebPage(doc)) return "is a web page, not a results file";
  if (!doc.Root().FirstElementChild() && !doc.Root().Text().empty()) return OtherKindFault(doc, "results");
  if (!doc.Root().FirstChild("groups")) return "holds no groups";
  if (!doc.Root().FirstChild("games")) return "holds no games";
  return FirstOf({DeclarationFault(doc, "game", "gameid"), DeclarationFault(doc, "koteam", "koteamid"),
                  FiguresFault(doc)});
}

std::string ReadiedResultsFault(xml::Document& doc) {
  if (!DeclareResultKeys(doc)) return "declares the ids of its game or knock-out place records as something else";
  return ResultsFault(doc);
}

std::string ForeignTeamFault(const xml::Document& doc, const std::set<std::string>& teams) {
  if (teams.empty()) return "";
  const xml::Node root = doc.Root();
  std::vector<std::string> named;
  for (xml::Node group : root.FirstChild("groups").Children("group"))
    for (xml::Node row : group.Children("groupteam")) named.push_back(row.Attribute("teamid"));
  for (xml::Node game : root.FirstChild("games").Children("game"))
    for (xml::Node team : game.Children("team")) named.push_back(team.Attribute("teamid"));
  if (const xml::Node progression = root.FirstChild("progression"))
    for (xml::Node place : progression.Children("koteam")) named.push_back(place.Text());
  for (const std::string& team : named)
    if (!team.empty() && !teams.count(team))
      return "names the team \"" + team + "\", which is not in this tournament's teams";
  return "";
}

std::string MessageFault(const xml::Document& doc) {
  if (!doc.HasRoot()) return "is empty";
  if (IsWebPage(doc)) return "is a web page, not a message";
  // A server that can't give the message may answer with an error document in its place.
  if (text::Lower(doc.Root().Name()) == "error")
    return "is the server's error " + QuotedAnswer(doc.Root().Text()) + ", not a message";
  // Any other file's text would be shown as the message.
  if (text::Lower(doc.Root().Name()) != "message") return OtherKindFault(doc, "message");
  return "";
}

std::string DataFileFault(std::string_view file_name, const xml::Document& doc) {
  if (!doc.HasRoot()) return "is empty";
  if (IsWebPage(doc)) return "is a web page, not a data file";
  const std::string name = text::Lower(file_name);
  // The files of the program's own kinds are each rooted in an element named like the file.
  for (const char* own : {"games", "teams", "stadia", "sweepoptions", "statscolumns", "links"})
    if (name == own && doc.Root().Name() != own) return OtherKindFault(doc, own);
  if (name == "games") return FirstOf({DeclarationFault(doc, "game", "gameid"), GamesFault(doc)});
  if (name == "teams") return FirstOf({DeclarationFault(doc, "team", "teamid"), TeamsFault(doc)});
  if (name == "stadia")
    return FirstOf({DeclarationFault(doc, "stadium", "stadiumid"),
                    NamedRecordsFault(doc, "stadium", "stadiumid", "a stadium", "stadiums")});
  if (name == "sweepoptions")
    return FirstOf({DeclarationFault(doc, "option", "optionid"),
                    NamedRecordsFault(doc, "option", "optionid", "a sweep option", "sweep options")});
  if (name == "statscolumns") return StatsColumnsFault(doc);
  if (name == "links") {
    if (!doc.Root().FirstElementChild() && !doc.Root().Text().empty()) return OtherKindFault(doc, "links");
    return LinksFault(doc);
  }
  if (name == "locallink") return PagesAndFilesFault(doc, true);
  if (name == "home") return PagesAndFilesFault(doc, false);
  if (name == "homeversion") return doc.Root().HasAttribute("version") ? "" : "holds no version";
  return "";
}

std::string PlayersFault(const xml::Document& doc) {
  if (!doc.HasRoot()) return "is empty";
  if (IsWebPage(doc)) return "is a web page, not a players file";
  if (!doc.Root().FirstElementChild() && !doc.Root().Text().empty()) return OtherKindFault(doc, "players");
  const xml::Node root = doc.Root();
  size_t in_teams = 0;
  for (xml::Node team : root.Children("team")) {
    if (!HasId(team, "teamid")) return "holds a team without its id";
    if (!team.Descendants("team").empty()) return "holds a team inside a team";
    for (xml::Node player : team.Children("player")) {
      if (!HasId(player, "playerid")) return "holds a player without his id";
      if (!player.Descendants("player").empty()) return "holds a player inside a player";
      ++in_teams;
    }
  }
  if (in_teams == 0) return "holds no players";
  if (root.Descendants("player").size() != in_teams || root.Descendants("team").size() != root.Children("team").size())
    return "holds players or teams outside the squads";
  return "";
}

}  // namespace kelvane::checks
