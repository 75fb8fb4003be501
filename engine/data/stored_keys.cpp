// Every member, sweep, stats table and sweep option is found by the key of its name. A record
// whose key does not follow from its name (keyed by an older rule, a name corrected by hand, a
// key left out) takes its name's key when it loads; a member's choices follow him, and a sweep
// follows the option it was made from. A file in which two records' names make one key can't be
// used record by record: lookups would find one of them for both. It is set aside like a file
// that can't be read, and named at the start. Changed files are written at once: a member file
// saved alone would leave choices under keys that a later member could claim.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/data/id_encoding.h"
#include "engine/pitchlog.h"

namespace kelvane {
namespace {

struct Rekeyed {
  bool usable = true;
  // Why not: the two names that make one key, or a name too long to key.
  std::array<std::string, 2> clash;
  bool changed = false;
  // Old key to new, for each record the old key found.
  std::map<std::string, std::string> moved;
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

Rekeyed RekeyRecords(xml::Document& doc, const char* element, const char* id) {
  Rekeyed out;
  if (!doc.HasRoot()) return out;
  struct Move {
    xml::Node record;
    std::string key;
  };
  std::vector<Move> moves;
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
        return out;
      }
      if (record.Attribute(id) != key || doc.ElementById(key) != record) moves.push_back({record, key});
    }
  } catch (const kelvane::Error&) {  // a name too long to key
    out.usable = false;
    out.clash = {ShownName(current, id), ""};
    return out;
  }
  for (const Move& move : moves) {
    const std::string old_key = move.record.Attribute(id);
    if (!old_key.empty() && old_key != move.key && doc.ElementById(old_key) == move.record)
      out.moved[old_key] = move.key;
  }
  for (Move& move : moves) move.record.SetAttribute(id, move.key);
  // A key another record held until it moved on is taken up now.
  for (Move& move : moves)
    if (doc.ElementById(move.key) != move.record) move.record.SetAttribute(id, move.key);
  out.changed = !moves.empty();
  return out;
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
  return RekeyRecords(*sweep_options_, "option", "optionid").moved;
}

// A sweep is shown through its option's list: options that no longer hold a sweep's option under
// its key (dropped, or renamed, which moves the key) would leave its choices charged yet out of
// sight.
std::vector<std::string> Pitchlog::SweepsLosingTheirOption(const xml::Document& options) const {
  std::vector<std::string> losing;
  if (!sweeps_ || !sweeps_->HasRoot()) return losing;
  xml::Document keyed = options.Copy();
  RekeyRecords(keyed, "option", "optionid");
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
    keyed.result = RekeyRecords(*keyed.doc, keyed.element, keyed.id);
    if (keyed.result.usable) continue;
    keyed.doc = std::make_shared<xml::Document>();
    NoteRead(DataFile(keyed.file), false, keyed.result.clash);
  }
  Rekeyed& members = files[0].result;
  Rekeyed& sweeps = files[1].result;
  const auto options = KeySweepOptions();
  if (sweeps_->HasRoot()) {
    const bool choices = FollowKeys(
        sweeps_->Root().Descendants("choice"), members.moved, [](xml::Node c) { return c.Attribute("memberid"); },
        [](xml::Node c, const std::string& key) { c.SetAttribute("memberid", key); });
    const bool made_from = FollowKeys(
        sweeps_->Root().Children("sweep"), options,
        [](xml::Node sweep) { return sweep.FirstChild("sweepoption") ? sweep.FirstChild("sweepoption").Text() : ""; },
        [](xml::Node sweep, const std::string& key) { sweep.FirstChild("sweepoption").SetText(key); });
    sweeps.changed = sweeps.changed || choices || made_from;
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
