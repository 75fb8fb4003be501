// What members' choices cost: one member's total, and every member's at once in one pass over
// the choices of every sweep, so that the accounts of a large pool take no longer than its list
// of choices. Both count by the rules of member_costs.h.
#include <unordered_map>

#include "engine/data/id_encoding.h"
#include "engine/pitchlog.h"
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

double SweepCost::operator()(const xml::Node& choice) const { return bids_ ? Amount(ChildText(choice, "bid")) : stake_; }

Variant Paid(const xml::Node& member) { return ChildText(member, "paid"); }

bool SameNames(const Array& totals, const Array& names) {
  if (totals.UBound(2) != names.UBound()) return false;
  for (int32_t i = 0; i <= names.UBound(); ++i)
    if (!(totals.at(0, i) == names.at(i))) return false;
  return true;
}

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
  if (kept_totals_.totals.IsArray() && kept_totals_.members_revision == members_revision &&
      kept_totals_.sweeps_revision == sweeps_revision)
    return kept_totals_.totals;
  const Variant names = MembersList();
  const Array& list = names.AsArray();
  // A total depends on the sweeps and the member's name alone: after a payment, with the sweeps
  // as they were and every member where it was, only what is paid is read again.
  if (!kept_totals_.totals.IsArray() || kept_totals_.sweeps_revision != sweeps_revision ||
      !member_costs::SameNames(kept_totals_.totals.AsArray(), list)) {
    kept_totals_.totals = Variant(CountTotals(list));
    kept_totals_.sweeps_revision = sweeps_revision;
  }
  Array& totals = kept_totals_.totals.AsArray();
  for (int32_t i = 0; i <= list.UBound(); ++i) {
    const std::string name = list.at(i).ToString();
    totals.Set(2, i, name.empty() ? Variant() : member_costs::Paid(members_->ElementById(EncodeXmlTag(name))));
  }
  kept_totals_.members_revision = members_revision;
  return kept_totals_.totals;
}

// The names and totals of MembersTotals, counted in one pass over the choices of every sweep.
Array Pitchlog::CountTotals(const Array& names) {
  std::unordered_map<std::string, double> by_key;
  by_key.reserve(static_cast<size_t>(names.UBound() + 1));
  for (const xml::Node& sweep : member_costs::CountedSweeps(*sweeps_)) {
    const member_costs::SweepCost cost(sweep);
    if (cost.Free()) continue;
    for (const xml::Node& choice : sweep.Children("choice")) by_key[choice.Attribute("memberid")] += cost(choice);
  }
  Array totals(0, 2, 0, names.UBound());
  for (int32_t i = 0; i <= names.UBound(); ++i) {
    const std::string name = names.at(i).ToString();
    totals.Set(0, i, name);
    const auto found = name.empty() ? by_key.end() : by_key.find(EncodeXmlTag(name));
    totals.Set(1, i, found == by_key.end() ? 0.0 : found->second);
  }
  return totals;
}

}  // namespace kelvane
