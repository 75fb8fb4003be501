// Every member, sweep, stats table and sweep option is found by the key of its name. A record
// whose key does not follow from its name (keyed by an older rule, a name corrected by hand, a
// key left out) takes its name's key when it loads; a member's choices follow him (each choice
// read once, choice_reading.h), and a sweep follows the option it was made from. A file in which
// two records' names make one key can't be used record by record: lookups would find one of them
// for both. It is set aside like a file that can't be read, and named at the start; so is a
// sweeps file with a value chosen twice in a sweep. Changed files are written at once: a member
// file saved alone would leave choices under keys that a later member could claim.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/id_encoding.h"
#include "engine/pitchlog.h"
#include "engine/sweeps/choice_reading.h"

namespace kelvane {
namespace {

struct Move {
  xml::Node record;
  std::string key;
};

struct Rekeyed {
  bool usable = true;
  // Why not: the two names that make one key, or a name too long to key.
  std::array<std::string, 2> clash;
  bool changed = false;
  // Old key to new, for each record the old key found.
  std::map<std::string, std::string> moved;
  // The records whose keys change.
  std::vector<Move> moves;
};

// The key the record is found by: its name's, or for a record without a name or with an empty
// one (in no list) the one it holds.
std::string WantedKey(xml::Node record, const char* id) {
  const xml::Node name = record.FirstChild("name");
  return name && !name.Text().empty() ? EncodeXmlTag(name.Text()) : record.Attribute(id);
}

// The record as the user knows it: its name, or the key it holds when it has none.
std::string ShownName(xml::Node record, const char* id) {
  const xml::Node name = record.FirstChild("name");
  return name && !name.Text().empty() ? name.Text() : record.Attribute(id);
}

// The keys the records would take, the file left as it is: a file is keyed only once every file
// that must follow it can be.
Rekeyed PlanKeys(xml::Document& doc, const char* element, const char* id) {
  Rekeyed out;
  if (!doc.HasRoot()) return out;
  std::map<std::string, xml::Node> holders;
  xml::Node current;
  try {
    for (xml::Node record : doc.Root().Children(element)) {
      current = record;
      const std::string key = WantedKey(record, id);
      if (key.empty()) continue;
      if (const auto [held, added] = holders.emplace(key, record); !added) {
        out.usable = false;
        out.clash = {ShownName(held->second, id), ShownName(record, id)};
        out.moves.clear();
        return out;
      }
      if (record.Attribute(id) != key || doc.ElementById(key) != record) out.moves.push_back({record, key});
    }
  } catch (const kelvane::Error&) {  // a name too long to key
    out.usable = false;
    out.clash = {ShownName(current, id), ""};
    out.moves.clear();
    return out;
  }
  for (const Move& move : out.moves) {
    const std::string old_key = move.record.Attribute(id);
    if (!old_key.empty() && old_key != move.key && doc.ElementById(old_key) == move.record)
      out.moved[old_key] = move.key;
  }
  return out;
}

void ApplyKeys(xml::Document& doc, Rekeyed& planned, const char* id) {
  for (Move& move : planned.moves) move.record.SetAttribute(id, move.key);
  // A key another record held until it moved on is taken up now.
  for (Move& move : planned.moves)
    if (doc.ElementById(move.key) != move.record) move.record.SetAttribute(id, move.key);
  planned.changed = !planned.moves.empty();
}

// The key each member will hold once the plan is applied, viewed in place; `held` keeps those
// that are no plain text.
std::vector<std::string_view> KeysOnceKeyed(const xml::Document& members, const Rekeyed& planned,
                                            std::deque<std::string>& held) {
  std::vector<std::string_view> keys;
  size_t next = 0;  // the moves are in the order of the records
  for (xml::Node record : members.Root().Children("member")) {
    if (next < planned.moves.size() && planned.moves[next].record == record) {
      keys.push_back(planned.moves[next++].key);
    } else if (const std::optional<std::string_view> plain = record.PlainAttribute("memberid")) {
      keys.push_back(*plain);
    } else {
      keys.push_back(held.emplace_back(record.Attribute("memberid")));
    }
  }
  return keys;
}

// Each element that holds an old key (read by `get`) takes the new one (written by `set`);
// true when one changed.
bool FollowKeys(const std::vector<xml::Node>& elements, const std::map<std::string, std::string>& moved,
                const std::function<std::string(xml::Node)>& get,
                const std::function<void(xml::Node, const std::string&)>& set) {
  bool changed = false;
  for (xml::Node element : elements) {
    if (const auto found = moved.find(get(element)); found != moved.end()) {
      set(element, found->second);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

// Options whose names make one key are left as the file keys them: the file is a download's,
// and no option is ever written through it.
std::map<std::string, std::string> Pitchlog::KeySweepOptions() {
  Rekeyed options = PlanKeys(*sweep_options_, "option", "optionid");
  ApplyKeys(*sweep_options_, options, "optionid");
  return options.moved;
}

// A sweep is shown through its option's list: options that no longer hold a sweep's option under
// its key (dropped, or renamed, which moves the key) would leave its choices charged yet out of
// sight.
std::vector<std::string> Pitchlog::SweepsLosingTheirOption(const xml::Document& options) const {
  std::vector<std::string> losing;
  if (!sweeps_ || !sweeps_->HasRoot()) return losing;
  xml::Document keyed = options.Copy();
  Rekeyed planned = PlanKeys(keyed, "option", "optionid");
  ApplyKeys(keyed, planned, "optionid");
  for (xml::Node sweep : sweeps_->Root().Children("sweep")) {
    const xml::Node made_from = sweep.FirstChild("sweepoption");
    const std::string option = made_from ? made_from.Text() : "";
    if (option.empty()) continue;
    const xml::Node found = keyed.HasRoot() ? keyed.ElementById(option) : xml::Node();
    if (!found || found.Name() != "option") losing.push_back(ShownName(sweep, "sweepid"));
  }
  return losing;
}

void Pitchlog::UpgradeStoredKeys() {
  // Documents taken again unchanged were keyed when they were read.
  const auto revisions = [this] {
    return std::array<uint64_t, 4>{members_->Revision(), sweeps_->Revision(), stats_tables_->Revision(),
                                   sweep_options_->Revision()};
  };
  if (revisions() == upgraded_revisions_) return;
  struct Keyed {
    DocumentPtr& doc;
    const char* file;
    const char* element;
    const char* id;
    Rekeyed result;
  };
  Keyed files[] = {
      {members_, "members.xml", "member", "memberid", {}},
      {sweeps_, "sweeps.xml", "sweep", "sweepid", {}},
      {stats_tables_, "statstables.xml", "table", "tableid", {}},
  };
  for (Keyed& keyed : files) {
    keyed.result = PlanKeys(*keyed.doc, keyed.element, keyed.id);
    if (keyed.result.usable) continue;
    keyed.doc = std::make_shared<xml::Document>();
    NoteRead(DataFile(keyed.file), false, keyed.result.clash);
  }
  Rekeyed& members = files[0].result;
  Rekeyed& sweeps = files[1].result;
  // Without the members (no file, or one set aside) every choice would read as nobody's: the
  // choices are then left as they are.
  const bool members_read = members_->HasRoot();
  std::deque<std::string> held;
  const std::vector<std::string_view> keys =
      members_read ? KeysOnceKeyed(*members_, members, held) : std::vector<std::string_view>();
  const KeyPlaces<std::string_view> member_keys(keys);
  choice_reading::Reading choices =
      choice_reading::Read(*sweeps_, members_read ? &member_keys : nullptr, members.moved);
  if (!choices.fault.empty()) {
    sweeps.moves.clear();
    choices.rekeyed.clear();
    sweeps_ = std::make_shared<xml::Document>();
    NoteRead(DataFile("sweeps.xml"), false, {}, "the file " + choices.fault);
  }
  // Members keep their keys while the choices that name them are out of reach: keyed alone, the
  // choices in the file set aside would belong to nobody once it is mended.
  if (!SetAside(DataFile("sweeps.xml"))) ApplyKeys(*members_, members, "memberid");
  ApplyKeys(*sweeps_, sweeps, "sweepid");
  ApplyKeys(*stats_tables_, files[2].result, "tableid");
  const auto options = KeySweepOptions();
  if (sweeps_->HasRoot()) {
    for (auto& [choice, member] : choices.rekeyed) choice.SetAttribute("memberid", member);
    const bool made_from = FollowKeys(
        sweeps_->Root().Children("sweep"), options,
        [](xml::Node sweep) { return sweep.FirstChild("sweepoption") ? sweep.FirstChild("sweepoption").Text() : ""; },
        [](xml::Node sweep, const std::string& key) { sweep.FirstChild("sweepoption").SetText(key); });
    sweeps.changed = sweeps.changed || !choices.rekeyed.empty() || made_from;
  }
  // A folder that can't be written keeps the new keys in memory until the next save.
  try {
    if (members.changed) SaveMembers();
    if (sweeps.changed) SaveSweeps();
    if (files[2].result.changed) SaveDocument(*stats_tables_, DataFile("statstables.xml"));
  } catch (const kelvane::Error&) {
  }
  upgraded_revisions_ = revisions();
}

}  // namespace kelvane
