// What members' choices cost: one member's total, and every member's at once in one pass over
// the choices of every sweep, so that the accounts of a large pool take no longer than its list
// of choices. Both count by the rules of member_costs.h.
#include <algorithm>
#include <deque>
#include <string_view>
#include <functional>

#include "engine/data/id_encoding.h"
#include "engine/pitchlog.h"
#include "engine/sweeps/key_places.h"
#include "engine/sweeps/member_costs.h"
#include "platform/money/money.h"

namespace kelvane {
namespace member_costs {
namespace {

// The text of the element's first child of that name; Empty when there is none.
Variant ChildText(const xml::Node& element, const char* name) {
  if (!element) return Variant();
  const xml::Node field = element.FirstChild(name);
  return field ? Variant(field.Text()) : Variant();
}

// What the field holds as an amount (Amount), read without a copy where it is one plain text.
double FieldAmount(const xml::Node& field) {
  if (!field) return 0;
  if (const std::optional<std::string_view> plain = field.PlainText()) return money::StoredAmount(*plain).value_or(0);
  return money::StoredAmount(std::string_view(field.Text())).value_or(0);
}

// The total of each of the members' keys, in one pass over the choices of every sweep, the keys
// read in place.
std::vector<double> KeyTotals(const xml::Document& sweeps, const std::vector<std::string>& keys) {
  const KeyPlaces<std::string> places(keys);
  std::vector<double> sums(keys.size());
  const auto add = [&](std::string_view key, double cost) {
    if (const std::optional<size_t> place = places[key]) sums[*place] += cost;
  };
  for (const xml::Node& sweep : CountedSweeps(sweeps)) {
    const SweepCost cost(sweep);
    if (cost.Free()) continue;
    for (xml::Node choice = sweep.FirstElementChild(); choice; choice = choice.NextElementSibling()) {
      if (!choice.IsNamed("choice")) continue;
      if (const std::optional<std::string_view> key = choice.PlainAttribute("memberid"))
        add(*key, cost(choice));
      else
        add(choice.Attribute("memberid"), cost(choice));
    }
  }
  std::vector<double> totals(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) totals[i] = keys[i].empty() ? 0.0 : sums[*places[keys[i]]];
  return totals;
}

}  // namespace

std::vector<xml::Node> CountedSweeps(const xml::Document& sweeps) {
  std::vector<xml::Node> counted;
  if (!sweeps.HasRoot()) return counted;
  for (const xml::Node& sweep : sweeps.Root().Children("sweep"))
    if (!ChildText(sweep, "name").ToString().empty()) counted.push_back(sweep);
  return counted;
}

Variant Cost(const xml::Node& sweep, const xml::Node& choice) {
  const std::string type = ChildText(sweep, "type").ToString();
  if (type == "bid") return ChildText(choice, "bid");
  if (type == "stake") return ChildText(sweep, "stake");
  return Variant();
}

double Amount(const Variant& cost) { return money::StoredAmount(cost).value_or(0); }

SweepCost::SweepCost(const xml::Node& sweep) {
  const std::string type = ChildText(sweep, "type").ToString();
  bids_ = type == "bid";
  if (type == "stake") stake_ = Amount(ChildText(sweep, "stake"));
}

double SweepCost::operator()(const xml::Node& choice) const { return bids_ ? FieldAmount(choice.FirstChild("bid")) : stake_; }

Variant Paid(const xml::Node& member) { return ChildText(member, "paid"); }

}  // namespace member_costs

// One pass over the choices serves every member until the sweeps change: a site asks for each
// member's choices in turn.
const std::vector<std::pair<xml::Node, xml::Node>>& Pitchlog::ChoicesOf(const std::string& key) {
  if (choices_by_member_.revision != sweeps_->Revision() || choices_by_member_.revision == 0) {
    choices_by_member_.choices.clear();
    for (const xml::Node& sweep : member_costs::CountedSweeps(*sweeps_))
      for (const xml::Node& choice : sweep.Children("choice"))
        choices_by_member_.choices[choice.Attribute("memberid")].emplace_back(sweep, choice);
    choices_by_member_.revision = sweeps_->Revision();
  }
  static const std::vector<std::pair<xml::Node, xml::Node>> kNone;
  const auto found = choices_by_member_.choices.find(key);
  return found == choices_by_member_.choices.end() ? kNone : found->second;
}

double Pitchlog::MemberTotal(const std::string& member) {
  const Variant choices = MembersChoices(member);
  const Array& list = choices.AsArray();
  double total = 0;
  for (int32_t column = 0; column <= list.UBound(2); ++column) total += member_costs::Amount(list.at(2, column));
  return total;
}

// Columns: the member's name, the total and the paid text, in the order of MembersList.
const Variant& Pitchlog::MembersTotals() {
  const uint64_t members_revision = members_->Revision(), sweeps_revision = sweeps_->Revision();
  member_costs::KeptTotals& kept = kept_totals_;
  if (kept.totals.IsArray() && kept.members_revision == members_revision && kept.sweeps_revision == sweeps_revision)
    return kept.totals;
  // The names as MembersList gives them, viewed in place where they are plain texts.
  std::vector<std::string_view> names(1);
  std::vector<xml::Node> listed(1);
  std::deque<std::string> gathered;
  member_costs::ListedMembers(*members_, [&](int32_t place, const xml::Node& member, const xml::Node& name) {
    if (static_cast<size_t>(place) == names.size()) {
      names.emplace_back();
      listed.emplace_back();
    }
    std::optional<std::string_view> text = name ? name.PlainText() : std::string_view();
    if (!text) text = gathered.emplace_back(name.Text());
    names[static_cast<size_t>(place)] = *text;
    listed[static_cast<size_t>(place)] = member;
  });
  // A total depends on the sweeps and the member's name alone: after a payment, with the sweeps
  // as they were and every member where it was, only what is paid is read again.
  const bool same_names = kept.totals.IsArray() && std::equal(names.begin(), names.end(), kept.names.begin(), kept.names.end());
  if (!same_names) {
    kept.names.assign(names.begin(), names.end());
    kept.keys.clear();
    for (const std::string_view name : names) kept.keys.push_back(name.empty() ? std::string() : EncodeXmlTag(name));
  }
  const auto last = static_cast<int32_t>(names.size()) - 1;
  if (!same_names || kept.sweeps_revision != sweeps_revision) {
    const std::vector<double> counted = member_costs::KeyTotals(*sweeps_, kept.keys);
    Array totals(0, 2, 0, last);
    for (int32_t i = 0; i <= last; ++i) {
      totals.Set(0, i, kept.names[static_cast<size_t>(i)]);
      totals.Set(1, i, counted[static_cast<size_t>(i)]);
    }
    kept.totals = Variant(std::move(totals));
    kept.sweeps_revision = sweeps_revision;
  }
  Array& totals = kept.totals.AsArray();
  // What is paid is the member's whose key the name makes: the member the name was read from
  // in all but a hand-edited file.
  for (int32_t i = 0; i <= last; ++i) {
    const std::string& key = kept.keys[static_cast<size_t>(i)];
    const xml::Node& read = listed[static_cast<size_t>(i)];
    const xml::Node member = key.empty() ? xml::Node() : read && read.HoldsId(key) ? read : members_->ElementById(key);
    totals.Set(2, i, key.empty() ? Variant() : member_costs::Paid(member));
  }
  kept.members_revision = members_revision;
  return kept.totals;
}

}  // namespace kelvane
