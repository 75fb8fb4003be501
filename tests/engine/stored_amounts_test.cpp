// Stakes, bids and payments as the files hold them: the program's plain "12.50" and the form
// with one decimal comma read alike in every total and page; any other text is no amount
// everywhere, and no page fails on it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/money/money.h"
#include "tests/engine/sweep_pages_fixture.h"

using kelvane::Variant;
using namespace testing_support;

namespace {

using Lines = std::vector<std::string>;

// One stored text and the amount it must read as; no value means the text is no amount.
struct Form {
  const char* stored;
  std::optional<double> amount;
};

// Accepted: the plain form, one comma as the decimal mark, surrounding blanks, leading zeros, a
// sign, an exponent and a bare leading or trailing mark; refused: grouping marks of either kind,
// two commas, a comma with a point, a unit, empty text, a lone comma and a value too large for a
// double such as 1e999.
const Form kForms[] = {
    {"2.5", 2.5},    {"2,5", 2.5},       {"12,50", 12.5}, {" 0,75 ", 0.75}, {"1234,5", 1234.5}, {"1.234,5", {}},
    {"1,234.50", {}}, {"2,5,0", {}},     {"lots", {}},    {"2,5 EUR", {}},  {"1e999", {}},      {",", {}},
    {".5", 0.5},      {"5.", 5},         {"5,", 5},       {"", {}},         {"-3", -3},         {"1e3", 1000},
    {"0012.50", 12.5}, {"1,2.5", {}},
};

TEST(StoredAmount, ReadsThePlainFormAndOneDecimalComma) {
  // A 401-digit number, beyond the range of a double, so both overloads must refuse it.
  const std::string huge = "1" + std::string(400, '0');
  for (const Form& form : kForms) {
    // The Variant and string_view overloads must agree on every form.
    EXPECT_EQ(kelvane::money::StoredAmount(Variant(form.stored)), form.amount) << form.stored;
    EXPECT_EQ(kelvane::money::StoredAmount(std::string_view(form.stored)), form.amount) << form.stored;
  }
  EXPECT_EQ(kelvane::money::StoredAmount(std::string_view(huge)), std::nullopt);
  EXPECT_EQ(kelvane::money::StoredAmount(Variant(huge)), std::nullopt);
  // Empty holds no amount, while a Variant that is already numeric passes through unchanged.
  EXPECT_EQ(kelvane::money::StoredAmount(Variant()), std::nullopt);
  EXPECT_EQ(kelvane::money::StoredAmount(Variant(7.5)), 7.5);
}

class StoredAmountsTest : public SweepPages {};

// Ann holds two choices of a stake sweep and one bid, each of the stored form, and has paid it.
TEST_F(StoredAmountsTest, EveryTotalAndPageReadsTheFormAlike) {
  const std::string options = Option("Winner", "Place(1)", "teamlist", "asc");
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.stored);
    // Both stake choices share the sweep's stake and the bid choice holds the same text, which is
    // also Ann's payment.
    WriteData(Sweep("Pot", "Winner", "stake", Choice("ARG", "Ann") + Choice("FRA", "Ann"), form.stored) +
                  Sweep("Auction", "Winner", "bid", Choice("ENG", "Ann", form.stored)),
              Member("Ann", form.stored), options);
    ASSERT_TRUE(engine_->LoadAll().ToBool());
    // Each item costs the read amount or nothing, giving a total of 3 * each; Ann has paid one
    // each, so she owes 2 * each. For "2,5": total 7.5, paid 2.5, balance 5; for "-3" the balance
    // is -6, not above 0, so the class is "clear".
    const double each = form.amount.value_or(0);
    const double total = 3 * each;
    const double balance = form.amount ? 2 * each : 0;

    EXPECT_DOUBLE_EQ(engine_->MemberTotal("Ann"), total);
    EXPECT_DOUBLE_EQ(engine_->MembersTotals().AsArray().at(1, 0).ToDouble(), total);

    const Lines accounts = Page("{accounts}");
    ASSERT_EQ(accounts.size(), 3u);
    const std::string right = "<D align='right'>";
    // A payment that is no amount shows as a non-breaking space instead of 0.
    const std::string paid = form.amount ? Money(each) : "&nbsp;";
    EXPECT_NE(accounts[1].find(right + Money(total) + "</D>\r\n" + right + paid + "</D>\r\n" + right + "<B " +
                               (balance > 0 ? "owes" : "clear") + ">" + Money(balance) + "</B>"),
              std::string::npos)
        << accounts[1];
    EXPECT_EQ(Page("{membertotal} {paid} {memberbalance}", "Ann"),
              Lines{Money(total) + " " + Money(each) + " <B " + (balance > 0 ? "owes" : "clear") + ">" +
                    Money(balance) + "</B>\r\n"});

    const Lines details = Page("{details}", "Ann");
    ASSERT_EQ(details.size(), 5u);
    for (size_t row = 1; row <= 3; ++row)
      EXPECT_NE(details[row].find(right + (form.amount ? Money(each) : "&nbsp;") + "</D>"), std::string::npos)
          << details[row];

    // The stake sweep shows its stake under "Stake" and the bid sweep its one bid under "Bids"; a
    // text that is no amount shows as Money(0).
    const auto pot = [](const char* caption, double amount) {
      return Lines{std::string("<T>\r\n<R><H >") + caption + "</H>\r\n<D >" + Money(amount) + "</D>\r\n</T>\r\n\r\n"};
    };
    EXPECT_EQ(Page("{bidstake}", "Pot"), pot("Stake", each));
    EXPECT_EQ(Page("{bidstake}", "Auction"), pot("Bids", each));
    const Lines bids = Page("{choices}", "Auction");
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_NE(bids[0].find("<M ann>Ann</M>&nbsp;</D>" + right + Money(each) + "&nbsp;</D>"), std::string::npos);
  }
}

}  // namespace
