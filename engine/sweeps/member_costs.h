// The one rule for what a member owes for choices, shared by a member's own list of choices and
// total and by the totals of all members at once, so that every window and page shows one figure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/component/variant.h"
#include "platform/xml/document.h"

namespace kelvane::member_costs {

// The sweeps whose choices are their members' choices: those with a name. A sweep without one
// (only a hand-edited file holds it) is in no list of sweeps, so its choices could be neither
// seen nor taken away; they cost nothing.
std::vector<xml::Node> CountedSweeps(const xml::Document& sweeps);

// What the choice costs its member: its bid in a "bid" sweep, the stake in a "stake" sweep;
// Empty for any other sweep and for a missing bid or stake.
Variant Cost(const xml::Node& sweep, const xml::Node& choice);

// Every choice of the counted sweeps by its member key, each as (sweep, choice) in file order,
// for the sweeps document of that revision.
struct ChoicesByMember {
  uint64_t revision = 0;
  std::unordered_map<std::string, std::vector<std::pair<xml::Node, xml::Node>>> choices;
};

// Every member's totals as MembersTotals gives them, for the members and sweeps documents of
// those revisions: the accounts are opened again and again while nothing changes.
struct KeptTotals {
  uint64_t members_revision = 0;
  uint64_t sweeps_revision = 0;
  Variant totals;
  std::vector<std::string> names;  // as MembersList gives them
  std::vector<std::string> keys;   // of the names, in their order; "" for a blank name
};

// What a cost adds to a total: 0 for one that is no amount (money::StoredAmount).
double Amount(const Variant& cost);

// Cost and Amount of each choice of one sweep, with what all its choices share read once: a
// large sweep's choices are counted in one pass.
class SweepCost {
 public:
  explicit SweepCost(const xml::Node& sweep);
  // Whether no choice of the sweep costs anything.
  bool Free() const { return !bids_ && stake_ == 0; }
  double operator()(const xml::Node& choice) const;

 private:
  bool bids_ = false;
  double stake_ = 0;
};

// The member's paid text as stored; Empty without a member or a payment.
Variant Paid(const xml::Node& member);

// Each member of the file with the element of its name (null where it has none), in the places
// MembersList gives them: a member whose name is missing or empty gives its place to the next.
// `visit(place, member, name)`; the places count up from 0.
template <typename Visit>
void ListedMembers(const xml::Document& members, Visit visit) {
  if (!members.HasRoot()) return;
  int32_t place = 0;
  bool blank = true;
  for (xml::Node member = members.Root().FirstElementChild(); member; member = member.NextElementSibling()) {
    if (!member.IsNamed("member")) continue;
    if (!blank) ++place;
    const xml::Node name = member.FirstChild("name");
    visit(place, member, name);
    const std::optional<std::string_view> plain = name ? name.PlainText() : std::string_view();
    blank = plain ? plain->empty() : name.Text().empty();
  }
}

}  // namespace kelvane::member_costs
