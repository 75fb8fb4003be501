#include "engine/sweeps/pool_merge.h"

#include <map>
#include <optional>
#include <vector>

namespace kelvane::pool_merge {
namespace {

std::optional<std::string> Content(xml::Node record) {
  if (!record) return std::nullopt;
  return record.Canonical();
}

// The record without its inner records.
std::string OwnContent(xml::Node record, const char* inner) {
  if (!record.FirstChild(inner)) return record.Canonical();
  xml::Document scratch;
  xml::Node copy = scratch.CreateRoot("record").AppendCopy(record);
  for (xml::Node held : copy.Children(inner)) held.Remove();
  return copy.Canonical();
}

struct Records {
  std::vector<std::string> order;
  std::map<std::string, xml::Node> by_key;

  xml::Node Find(const std::string& key) const {
    const auto found = by_key.find(key);
    return found == by_key.end() ? xml::Node() : found->second;
  }
};

// A record without a key, or with one an earlier record holds, is no record to take in: it stays
// as the writer that holds it has it.
Records Of(xml::Node parent, const char* element, const char* key) {
  Records records;
  if (!parent) return records;
  for (xml::Node record : parent.Children(element)) {
    const std::string held = record.Attribute(key);
    if (!held.empty() && records.by_key.emplace(held, record).second) records.order.push_back(held);
  }
  return records;
}

std::string Named(const char* what, xml::Node record, const std::string& key) {
  const xml::Node name = record ? record.FirstChild("name") : xml::Node();
  return std::string("the ") + what + " \"" + (name && !name.Text().empty() ? name.Text() : key) + "\"";
}

// `ours` becomes what `theirs` is: removed, added or replaced.
void Take(xml::Node parent, xml::Node ours, xml::Node theirs) {
  if (!theirs) {
    if (ours) ours.Remove();
  } else if (!ours) {
    parent.AppendCopy(theirs);
  } else {
    ours.ReplaceWithCopy(theirs);
  }
}

class Merger {
 public:
  explicit Merger(const Layout& layout) : layout_(layout) {}

  // The records under one parent: the root's, or one record's inner ones.
  void Level(xml::Node ours, xml::Node base, xml::Node theirs, bool outer, const std::string& within) {
    const char* element = outer ? layout_.record : layout_.inner;
    const char* key = outer ? layout_.key : layout_.inner_key;
    const Records o = Of(ours, element, key), b = Of(base, element, key), t = Of(theirs, element, key);
    std::vector<std::string> keys = o.order;
    for (const std::string& k : t.order)
      if (!o.by_key.contains(k)) keys.push_back(k);
    for (const std::string& k : keys) {
      const xml::Node on = o.Find(k), bn = b.Find(k), tn = t.Find(k);
      const auto ow = Content(on), bw = Content(bn), tw = Content(tn);
      if (ow == bw) {
        if (tw != ow) Take(ours, on, tn);
      } else if (tw != bw && tw != ow) {
        const std::string named = outer ? Named(layout_.what, tn ? tn : on, k)
                                        : Named(layout_.inner_what, xml::Node(), k) + " in " + within;
        if (outer && layout_.inner && on && bn && tn)
          Both(on, bn, tn, named);
        else
          Clash(named);
      }
    }
  }

  std::string clash;

 private:
  // A record both writers changed: its own fields and its inner records are taken in apart.
  void Both(xml::Node on, xml::Node bn, xml::Node tn, const std::string& named) {
    const char* inner = layout_.inner;
    const std::string oo = OwnContent(on, inner), bo = OwnContent(bn, inner), to = OwnContent(tn, inner);
    if (oo != bo && to != bo && to != oo) Clash(named);
    Level(on, bn, tn, false, named);
    if (oo != bo || to == bo || !clash.empty()) return;
    // Their own fields, with the inner records as taken in.
    xml::Document scratch;
    xml::Node record = scratch.CreateRoot("record").AppendCopy(tn);
    for (xml::Node held : record.Children(inner)) held.Remove();
    for (xml::Node held : on.Children(inner)) record.AppendCopy(held);
    on.ReplaceWithCopy(record);
  }

  void Clash(const std::string& named) {
    if (clash.empty()) clash = named;
  }

  const Layout& layout_;
};

}  // namespace

std::string Merge(xml::Document& ours, const xml::Document& base, const xml::Document& theirs, const Layout& layout) {
  if (!theirs.HasRoot()) return {};
  if (!ours.HasRoot()) {
    ours = theirs.Copy();
    return {};
  }
  Merger merger(layout);
  merger.Level(ours.Root(), base.HasRoot() ? base.Root() : xml::Node(), theirs.Root(), true, {});
  return merger.clash;
}

}  // namespace kelvane::pool_merge
