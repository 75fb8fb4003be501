// Every member's total at once: the same totals as one member's own, in the order of the members,
// also after changes made since they were last asked for.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/sweep_pages_fixture.h"

using kelvane::Array;
using kelvane::Pitchlog;
using kelvane::Variant;
using namespace testing_support;

namespace {

// One scenario: the sweeps and members fragments that WriteData puts on disk, and an optional set
// of changes applied after LoadAll, where nullptr means none.
struct TotalsCase {
  const char* what;
  std::string sweeps;
  std::string members;
  // Changes made after loading and not saved.
  std::function<void(Pitchlog&)> unsaved;
};

// A sweep record without a name, as only a hand-edited file holds.
std::string Nameless(const std::string& type, const std::string& choices, const std::string& stake = "") {
  // The counter is static, so it keeps rising across every call in the process and each nameless
  // sweep gets its own sweepid, for example nameless1 and nameless2 in one file.
  static int count = 0;
  return "<sweep sweepid=\"nameless" + std::to_string(++count) + "\"><sweepoption>winner</sweepoption><type>" + type +
         "</type>" + (stake.empty() ? "" : "<stake>" + stake + "</stake>") + choices + "</sweep>";
}

// The list is rebuilt on each call, so the counter in Nameless goes on from the last call and the
// sweepids differ from those of an earlier run of the list.
std::vector<TotalsCase> Cases() {
  // Member's second argument is what the member paid: Zoe 3, Bo & Co 1.5, and none for Ann and Cy.
  // The members are not in alphabetical order, and one name holds an ampersand.
  const std::string members = Member("Zoe", "3") + Member("Ann") + Member("Bo & Co", "1.5") + Member("Cy");
  return {
      {"no members and no sweeps", "", "", nullptr},
      {"members without choices", Sweep("Empty bids", "Winner", "bid") + Sweep("Empty pot", "Winner", "stake", "", "5"),
       members, nullptr},
      {"stakes, bids and fun over several sweeps",
       Sweep("Pot", "Winner", "stake", Choice("ARG", "Ann") + Choice("FRA", "Zoe") + Choice("BRA", "Ann"), "2.5") +
           Sweep("Auction", "Winner", "bid",
                 Choice("ARG", "Zoe", "12.25") + Choice("ENG", "Ann") + Choice("FRA", "Bo & Co", "0.1")) +
           Sweep("Goals", "Winner", "fun", Choice("170", "Cy")) +
           Sweep("Big pot", "Winner", "stake", Choice("ESP", "Bo & Co") + Choice("POR", "Ann"), "10"),
       members, nullptr},
      {"costs that are no numbers, a type in capitals and a member who left",
       Sweep("Lots", "Winner", "stake", Choice("ARG", "Ann"), "lots") +
           Sweep("Capital", "Winner", "Stake", Choice("FRA", "Ann"), "9") +
           Sweep("Odd bids", "Winner", "bid", Choice("ENG", "Zoe", "much") + Choice("NED", "Gone", "4")) +
           Sweep("Pot", "Winner", "stake", Choice("BRA", "Gone") + Choice("ESP", "Cy"), "1.25"),
       members, nullptr},
      {"sweeps without a name, before and after named ones", Nameless("stake", Choice("ARG", "Ann"), "3") +
           Sweep("Pot", "Winner", "stake", Choice("FRA", "Ann") + Choice("BRA", "Zoe"), "2.5") +
           Nameless("bid", Choice("ENG", "Ann", "4") + Choice("NED", "Zoe", "1")),
       members, nullptr},
      {"choices and members not saved yet",
       Sweep("Auction", "Winner", "bid", Choice("ARG", "Zoe", "3")) + Sweep("Pot", "Winner", "stake", "", "2"),
       members,
       [](Pitchlog& engine) {
         // Dee is added without a choice and then takes QAT in Pot, so Dee's total should come to
         // that sweep's stake of 2.
         engine.AddMember("Dee");
         engine.SetSweepMember("Pot", Variant("QAT"), "Dee");
         // ARG moves from Zoe to Ann, so its bid of 3 leaves Zoe's total and joins Ann's.
         engine.SetSweepMember("Auction", Variant("ARG"), "Ann");  // changes hands, keeps its bid
         engine.SetSweepMember("Auction", Variant("FRA"), "Cy");
         engine.SetSweepBid("Auction", Variant("FRA"), 7.5);
         // NOPE is a choice that Pot does not hold, so clearing it should change no total.
         engine.SweepChoiceClear("Pot", Variant("NOPE"));
         engine.SetMemberPaid("Zoe", Variant("4.5"));
       }},
      {"a payment taken, the sweeps unchanged", Sweep("Pot", "Winner", "stake", Choice("ARG", "Ann"), "2"), members,
       [](Pitchlog& engine) { engine.SetMemberPaid("Ann", Variant("2")); }},
      {"a member without choices renamed as one who left, the sweeps unchanged",
       Sweep("Pot", "Winner", "stake", Choice("ARG", "Ann") + Choice("FRA", "Gone"), "2"), members,
       [](Pitchlog& engine) { engine.MemberRename("Cy", "Gone"); }},
      {"members without a name or with an empty one, a name twice, a name under another key and a key written with a reference",
       Sweep("Pot", "Winner", "stake",
             Choice("ARG", "Ann") + Choice("FRA", "Zoe") + "<choice value=\"BRA\" memberid=\"Z&#111;e\"/>", "2") +
           Sweep("Auction", "Winner", "bid", Choice("ENG", "Ann", "1,5") + Choice("NED", "Ann", " 2 ")),
       "<member memberid=\"Nobody\"><paid>9</paid></member>" + Member("Ann", "1") + Member("", "4") +
           Member("Zoe") + Member("Ann", "7") + "<member memberid=\"stray\"><name>Cy</name><paid>5</paid></member>" +
           "<member memberid=\"Last\"/>",
       nullptr},
      {"a member removed, the sweeps unchanged", Sweep("Pot", "Winner", "stake", Choice("ARG", "Ann") + Choice("FRA", "Cy"), "2"),
       members, [](Pitchlog& engine) { engine.MemberRemove("Ann"); }},
  };
}

// Runs on the SweepPages fixture, which supplies engine_, WriteData, Page and Money.
class MemberTotalsTest : public SweepPages {};

TEST_F(MemberTotalsTest, AgreeWithEachMembersOwnTotalInTheOrderOfTheMembers) {
  // Every case runs on the same engine_, so totals kept from an earlier case would show here just
  // as totals kept from before the changes would.
  for (const TotalsCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    WriteData(c.sweeps, c.members);
    ASSERT_TRUE(engine_->LoadAll().ToBool());
    // Asked for before the changes too, so that totals kept from then would show.
    engine_->MembersTotals();
    if (c.unsaved) c.unsaved(*engine_);

    // The first dimension of the array runs 0..2 and holds name, total and paid; the second has
    // one column per member. With four members, UBound(2) is 3, the same as MembersList's
    // UBound(1).
    const Variant totals_list = engine_->MembersTotals();
    const Array& totals = totals_list.AsArray();
    const Variant names_list = engine_->MembersList();
    const Array& names = names_list.AsArray();
    ASSERT_EQ(totals.UBound(1), 2);
    ASSERT_EQ(totals.UBound(2), names.UBound(1));
    for (int32_t i = 0; i <= names.UBound(1); ++i) {
      const std::string name = names.at(i).ToString();
      SCOPED_TRACE(name);
      EXPECT_EQ(totals.at(0, i).ToString(), name);
      EXPECT_DOUBLE_EQ(totals.at(1, i).ToDouble(), engine_->MemberTotal(name));
      const Variant paid = engine_->Members(name, "paid");
      // Emptiness is compared as well as text, so a member with no paid value must show an empty
      // cell rather than a zero.
      EXPECT_EQ(totals.at(2, i).IsEmpty(), paid.IsEmpty());
      EXPECT_EQ(totals.at(2, i).ToString(), paid.ToString());
    }
  }
}

}  // namespace

// A sweep without a name is in no list of sweeps: its choices are in no member's choices, and
// cost nothing in the accounts, on the member's page or in one member's total.
TEST_F(MemberTotalsTest, ChoicesOfASweepWithoutANameCostNothingAnywhere) {
  // Ann's stake of 3 and bid of 4 are in sweeps without a name, so only Pot's 2.5 counts. Against
  // her payment of 10 that gives a balance of 2.5 - 10 = -7.5.
  WriteData(Nameless("stake", Choice("ARG", "Ann"), "3") + Sweep("Pot", "Winner", "stake", Choice("FRA", "Ann"), "2.5") +
                Nameless("bid", Choice("ENG", "Ann", "4")),
            Member("Ann", "10"));
  ASSERT_TRUE(engine_->LoadAll().ToBool());
  const Array choices = engine_->MembersChoices("Ann").AsArray();
  ASSERT_EQ(choices.UBound(2), 0);
  EXPECT_EQ(choices.at(0, 0).ToString(), "Pot");
  EXPECT_DOUBLE_EQ(engine_->MemberTotal("Ann"), 2.5);
  EXPECT_DOUBLE_EQ(engine_->MembersTotals().AsArray().at(1, 0).ToDouble(), 2.5);

  // The accounts page has three lines, and the middle one must carry both Ann's total and her
  // balance.
  const std::vector<std::string> accounts = Page("{accounts}");
  ASSERT_EQ(accounts.size(), 3u);
  EXPECT_NE(accounts[1].find(Money(2.5)), std::string::npos) << accounts[1];
  EXPECT_NE(accounts[1].find(Money(-7.5)), std::string::npos) << accounts[1];
  // Given a member, Page fills the template once for Ann, and the balance is wrapped in a B clear
  // tag.
  EXPECT_EQ(Page("{membertotal} {memberbalance}", "Ann"),
            std::vector<std::string>{Money(2.5) + " <B clear>" + Money(-7.5) + "</B>\r\n"});
}

// A cost too large to be read as a number adds nothing, in one member's total as in all.
TEST_F(MemberTotalsTest, ACostTooLargeToReadAddsNothing) {
  // 1e999 is beyond the range of a double, so only the bid of 2 on FRA may count, in MemberTotal
  // and in MembersTotals alike.
  WriteData(Sweep("Auction", "Winner", "bid", Choice("ARG", "Ann", "1e999") + Choice("FRA", "Ann", "2")), Member("Ann"));
  ASSERT_TRUE(engine_->LoadAll().ToBool());
  EXPECT_DOUBLE_EQ(engine_->MemberTotal("Ann"), 2);
  EXPECT_DOUBLE_EQ(engine_->MembersTotals().AsArray().at(1, 0).ToDouble(), 2);
}
