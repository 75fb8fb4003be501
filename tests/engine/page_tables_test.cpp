// The tables of sweeps, members, accounts, a member's choices and a sweep's pot, and money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/id_encoding.h"
#include "platform/money/money.h"
#include "tests/engine/sweep_pages_fixture.h"
#include "tests/support/process_locale.h"

using kelvane::ErrorKind;
using testing_support::Choice;
using testing_support::EnvironmentVariable;
using testing_support::ErrorOf;
using testing_support::Member;
using testing_support::Money;
using testing_support::Option;
using testing_support::Sweep;

namespace {

using Lines = std::vector<std::string>;

// The sweep formats the sweeps below name, passed to WriteData as the options file: "Winner" for
// team choices and "Scorer" for player choices, so both count as known formats.
const std::string kOptions = Option("Winner", "Place(1)", "teamlist", "asc") +
                             Option("Scorer", "PlayerTotals(0,0,?)", "playerlist", "desc", "Goals");

// Counts occurrences of part, overlapping ones included, because each search resumes one byte past
// the last match: Count("aaa", "aa") is 2.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class PageTablesTest : public testing_support::SweepPages {};

// The sweeps table is sorted without regard to case (Alpha, beta, gamma), not in file order. The
// text before the placeholder joins the table's first line and the text after joins its last. Each
// link key is the name in lower case.
TEST_F(PageTablesTest, SweepsByNameBetweenTheTextAroundThePlaceholder) {
  WriteData(Sweep("beta", "Winner", "fun") + Sweep("Alpha", "Winner", "fun") + Sweep("gamma", "Winner", "fun"), "",
            kOptions);
  EXPECT_EQ(Page("before {sweeps} after"),
            (Lines{"before <T>\r\n", "<R><D ><S alpha>Alpha</S></D></R>\r\n", "<R><D ><S beta>beta</S></D></R>\r\n",
                   "<R><D ><S gamma>gamma</S></D></R>\r\n", "</T> after\r\n"}));
}

// Sweeps, members, accounts and a member's choices list names in order whatever their letter
// case, in every alphabet.
TEST_F(PageTablesTest, NamesInAnyAlphabetAreOrderedWithoutRegardToCase) {
  // Each group lists its names in the order the tables must show them, with capitals and small
  // letters mixed, so ordering by raw bytes would differ.
  const std::vector<std::string> cases[] = {
      // Анна, борис, Вера, глеб
      {"\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", "\xD0\xB1\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81",
       "\xD0\x92\xD0\xB5\xD1\x80\xD0\xB0", "\xD0\xB3\xD0\xBB\xD0\xB5\xD0\xB1"},
      // Αλφα, βήτα, Γάμμα
      {"\xCE\x91\xCE\xBB\xCF\x86\xCE\xB1", "\xCE\xB2\xCE\xAE\xCF\x84\xCE\xB1",
       "\xCE\x93\xCE\xAC\xCE\xBC\xCE\xBC\xCE\xB1"},
      // émile, Éva
      {"\xC3\xA9mile", "\xC3\x89va"},
  };
  // Page reloads the files for every page it builds, so WriteData inside the loop is enough to
  // swap in each group's data.
  ASSERT_TRUE(engine_->LoadAll().ToBool());
  for (const auto& names : cases) {
    std::string sweeps;
    std::string members;
    std::string choices;
    const char* teams[] = {"ARG", "FRA", "BRA", "ENG"};
    // Names are written in reverse, so only sorting can put them in order. Every sweep gets a
    // choice by the first name, which gives that member's details table one row per sweep.
    for (size_t i = names.size(); i-- > 0;) {
      sweeps += Sweep(names[i], "Winner", "stake", Choice(teams[i], names.front()), "1");
      members += Member(names[i]);
    }
    WriteData(sweeps, members, kOptions);
    for (const char* table : {"{sweeps}", "{members}", "{accounts}", "{details}"}) {
      std::string page;
      for (const std::string& line : Page(table, names.front())) page += line;
      size_t last = 0;
      for (const std::string& name : names) {
        // Each name shows as element text between ">" and "<". Its position must grow from name to
        // name. Starting last at 0 is safe because every table begins with a tag.
        const size_t at = page.find(">" + name + "<");
        ASSERT_NE(at, std::string::npos) << table << " " << name;
        EXPECT_GT(at, last) << table << " " << name;
        last = at;
      }
    }
  }
}

// A truncated sweeps file counts as no sweeps, and the rest of the line still expands.
TEST_F(PageTablesTest, NoSweepsOrAnUnreadableSweepsFileGiveTheNothingSnippet) {
  EXPECT_EQ(Page("x {sweeps} y"), Lines{"x NO-SWEEPS y\r\n"});
  app_.Write("Data/sweeps.xml", "<sweeps><sweep>");
  EXPECT_EQ(Page("{sweeps} {greeting}"), Lines{"NO-SWEEPS Hello\r\n"});
}

// From the cases: up to 5 members make one column, 6 to 10 make two, 11 make three. Rows are
// members divided by columns, rounded up, and leftover cells are blanks. For example, 7 members
// make 4 rows of 2, which is 8 cells and 1 blank.
TEST_F(PageTablesTest, MembersRunDownOneToThreeColumns) {
  const struct {
    int members;
    size_t rows;
    size_t columns;
    size_t blanks;
  } cases[] = {{1, 1, 1, 0}, {5, 5, 1, 0}, {6, 3, 2, 0}, {7, 4, 2, 1}, {10, 5, 2, 0}, {11, 4, 3, 1}};
  for (const auto& c : cases) {
    std::string members;
    // Zero-padded names sort in number order (m09 before m10). They are written from the highest
    // down.
    for (int i = c.members; i >= 1; --i) members += Member("m" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    WriteData("", members);
    const Lines page = Page("{members}");
    // The two extra lines are the table's opening and closing lines.
    ASSERT_EQ(page.size(), c.rows + 2) << c.members;
    EXPECT_EQ(page.front(), "<T>\r\n");
    EXPECT_EQ(page.back(), "</T>\r\n");
    size_t blanks = 0;
    for (size_t r = 1; r <= c.rows; ++r) {
      EXPECT_EQ(Count(page[r], "<D >"), c.columns) << page[r];
      blanks += Count(page[r], "&nbsp;");
    }
    EXPECT_EQ(blanks, c.blanks) << c.members;
    if (c.members == 7) {
      // Members fill down each column first: m01 to m04 take the first column and m05 to m07 the
      // second, so the last row ends in a blank.
      EXPECT_EQ(page[1], "<R><D ><M m01>m01</M></D><D ><M m05>m05</M></D></R>\r\n");
      EXPECT_EQ(page[3], "<R><D ><M m03>m03</M></D><D ><M m07>m07</M></D></R>\r\n");
      EXPECT_EQ(page[4], "<R><D ><M m04>m04</M></D><D >&nbsp;</D></R>\r\n");
    }
  }
}

TEST_F(PageTablesTest, MemberNamesAreEscapedAndNoMembersIsTheNothingSnippet) {
  EXPECT_EQ(Page("{members}"), Lines{"NO-MEMBERS\r\n"});
  const std::string name = "<b>Al & Bo</b>";
  WriteData("", Member("Cy") + Member(name));
  const Lines page = Page("{members}");
  ASSERT_EQ(page.size(), 4u);
  // The link key is the tag-encoded name, while the shown text is the HTML-escaped name.
  EXPECT_EQ(page[1], "<R><D ><M " + kelvane::EncodeXmlTag(name) + ">&lt;b&gt;Al &amp; Bo&lt;/b&gt;</M></D></R>\r\n");
}

// Balance is total less paid. Ann has two stakes of 5, so 10 − 4 = 6 and she owes. A balance of 0
// or below, as with Cy at −12, is styled clear. A paid text missing or not a number, as Dee's
// "abc", shows as a blank and counts as 0. Rows are sorted without regard to case.
TEST_F(PageTablesTest, AccountsShowTotalPaidAndStyledBalance) {
  const std::string stakes = Choice("ARG", "Ann") + Choice("FRA", "Ann") + Choice("BRA", "bob");
  WriteData(Sweep("Winner sweep", "Winner", "stake", stakes, "5"),
            Member("Dee", "abc") + Member("Cy", "12") + Member("bob") + Member("Ann", "4"), kOptions);
  const auto row = [](const std::string& name, double total, const std::string& paid, const char* style,
                      double balance) {
    const std::string right = "<D align='right'>";
    return "<R>\r\n<D ><M " + kelvane::EncodeXmlTag(name) + ">" + name + "</M></D>\r\n" + right + Money(total) +
           "</D>\r\n" + right + paid + "</D>\r\n" + right + "<B " + style + ">" + Money(balance) +
           "</B></D>\r\n</R>\r\n";
  };
  EXPECT_EQ(Page("{accounts}"),
            (Lines{"<T>\r\n<R>\r\n<H align='left'>Member</H>\r\n<H align='right'>Total</H>\r\n"
                   "<H align='right'>Paid</H>\r\n<H align='right'>Balance</H>\r\n</R>\r\n",
                   row("Ann", 10, Money(4), "owes", 6), row("bob", 5, "&nbsp;", "owes", 5),
                   row("Cy", 0, Money(12), "clear", -12), row("Dee", 0, "&nbsp;", "clear", 0), "</T>\r\n"}));

  // With no members the accounts table gives way to the nothing snippet.
  WriteData("", "");
  EXPECT_EQ(Page("{accounts}"), Lines{"NO-MEMBERS\r\n"});
}

// A caller that set no locale of its own, as this test program, gets the money its user's
// environment names, and its locale stays "C".
TEST_F(PageTablesTest, AccountsInTheUsersFormatForACallerThatSetNoLocale) {
  // Precondition: the test program has not set a locale of its own.
  ASSERT_STREQ(setlocale(LC_ALL, nullptr), "C");
  WriteData(Sweep("Winner sweep", "Winner", "stake", Choice("ARG", "Ann"), "5"), Member("Ann"), kOptions);
  const struct {
    const char* all;
    const char* monetary;
    const char* want;
  } cases[] = {{"de_DE.UTF-8", nullptr, "5,00 \u20ac"}, {nullptr, "en_US.UTF-8", "$5.00"}};
  for (const auto& k : cases) {
    const EnvironmentVariable all("LC_ALL", k.all), monetary("LC_MONETARY", k.monetary), lang("LANG", nullptr);
    const Lines page = Page("{accounts}");
    ASSERT_EQ(page.size(), 3u);
    EXPECT_NE(page[1].find(std::string("<D align='right'>") + k.want + "</D>"), std::string::npos) << page[1];
    EXPECT_STREQ(setlocale(LC_ALL, nullptr), "C");
    // uselocale with a null argument only queries. LC_GLOBAL_LOCALE means building the page left
    // no per-thread locale in place.
    EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), LC_GLOBAL_LOCALE);
  }
}

// Bids of 0.70 and 0.10 do not add up to 0.80 exactly in binary; paying 0.80 settles them.
TEST_F(PageTablesTest, AccountSettledToTheCentIsClear) {
  WriteData(Sweep("Auction", "Winner", "bid", Choice("ARG", "Ann", "0.7") + Choice("FRA", "Ann", "0.1")),
            Member("Ann", "0.80"), kOptions);
  const Lines page = Page("{accounts}");
  ASSERT_EQ(page.size(), 3u);
  // Balance is compared to the cent, so the binary remainder of 0.7 + 0.1 − 0.80 counts as zero.
  EXPECT_NE(page[1].find("<B clear>" + Money(0) + "</B>"), std::string::npos) << page[1];
}

// Rows go by sweep name, then by shown choice name. Cost is filled only for money sweeps: a bid
// sweep shows the choice's own bid (a blank for England, which has none), and a stake sweep shows
// its stake.
TEST_F(PageTablesTest, DetailsBySweepAndChoiceWithCostsOfMoneySweepsOnly) {
  ASSERT_TRUE(engine_->LoadAll().ToBool());
  // Two players of one name: both choices stay in the table.
  ASSERT_TRUE(engine_->AddPlayer("ENG", 98, "SMITH"));
  ASSERT_TRUE(engine_->AddPlayer("WAL", 98, "SMITH"));
  // Saved so that the reload in Page sees both players.
  engine_->SavePlayers();
  WriteData(Sweep("Winner", "Winner", "stake", Choice("ARG", "Ann"), "2.5") +
                Sweep("Fun cup", "Winner", "fun", Choice("BRA", "Ann")) +
                Sweep("Auction", "Winner", "bid", Choice("FRA", "Ann", "7.5") + Choice("ENG", "Ann")) +
                Sweep("Scorers", "Scorer", "fun", Choice("WAL98", "Ann") + Choice("ENG98", "Ann")),
            Member("Ann") + Member("Bob"), kOptions);

  const Lines page = Page("{details}", "Ann");
  // The header line, six choice rows and the closing line.
  ASSERT_EQ(page.size(), 8u);
  EXPECT_EQ(page[0], "<T>\r\n<R>\r\n<H >Sweep</H>\r\n<H >Choice</H>\r\n<H align='right'>Cost</H>\r\n</R>\r\n");
  EXPECT_EQ(page[1],
            "<R><D ><S auction>Auction</S></D>\r\n<D >England&nbsp;</D>\r\n<D align='right'>&nbsp;</D>\r\n</R>\r\n");
  EXPECT_EQ(page[2], "<R><D ><S auction>Auction</S></D>\r\n<D >France&nbsp;</D>\r\n<D align='right'>" + Money(7.5) +
                         "</D>\r\n</R>\r\n");
  EXPECT_NE(page[3].find("<S fun_cup>Fun cup</S></D>\r\n<D >Brazil&nbsp;</D>\r\n<D align='right'>&nbsp;</D>"),
            std::string::npos);
  EXPECT_NE(page[4].find("<D >SMITH&nbsp;</D>"), std::string::npos);
  EXPECT_NE(page[5].find("<D >SMITH&nbsp;</D>"), std::string::npos);
  EXPECT_NE(page[6].find("<D >Argentina&nbsp;</D>\r\n<D align='right'>" + Money(2.5) + "</D>"), std::string::npos);
  EXPECT_EQ(page[7], "</T>\r\n");

  // A member with no choices gets the nothing snippet.
  EXPECT_EQ(Page("{details}", "Bob"), Lines{"NO-DETAILS\r\n"});
}

TEST_F(PageTablesTest, PotOfBidAndStakeSweepsAndNothingForFunSweeps) {
  // The bids add up to 7.5 + 2 = 9.5, since Bob's choice has no bid. The Broken sweep's stake
  // "lots" counts as 0.
  WriteData(
      Sweep("Auction", "Winner", "bid", Choice("FRA", "Ann", "7.5") + Choice("ENG", "Bob") + Choice("ARG", "Cy", "2")) +
          Sweep("Staked", "Winner", "stake", Choice("ARG", "Ann"), "2.5") + Sweep("Fun", "Winner", "fun") +
          Sweep("Broken", "Winner", "stake", "", "lots"),
      Member("Ann") + Member("Bob") + Member("Cy"), kOptions);
  const auto pot = [](const char* caption, double amount) {
    // The pot table lands inside a single page line together with the text around it, unlike the
    // sweeps table, which spans lines.
    return std::string("x<T>\r\n<R><H >") + caption + "</H>\r\n<D >" + Money(amount) + "</D>\r\n</T>\r\ny\r\n";
  };
  EXPECT_EQ(Page("x{bidstake}y", "Auction"), Lines{pot("Bids", 9.5)});
  EXPECT_EQ(Page("x{bidstake}y", "Staked"), Lines{pot("Stake", 2.5)});
  // A fun sweep has no pot, so the placeholder becomes nothing.
  EXPECT_EQ(Page("x{bidstake}y", "Fun"), Lines{"xy\r\n"});
  // A stake that is no amount is none, not a broken page.
  EXPECT_EQ(Page("x{bidstake}y", "Broken"), Lines{pot("Stake", 0)});
}

TEST(Money, CurrencyFormatOfTheLocale) {
  locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  ASSERT_NE(c, nullptr);
  const struct {
    double amount;
    const char* want;
  } cases[] = {{0, "0.00"}, {1234.5, "1234.50"}, {-2.5, "-2.50"}, {0.125, "0.12"}, {1e20, "100000000000000000000.00"}};
  for (const auto& k : cases) EXPECT_EQ(kelvane::money::FormatCurrency(k.amount, c), k.want) << k.amount;
  EXPECT_EQ(ErrorOf([&] { kelvane::money::FormatCurrency(std::numeric_limits<double>::infinity(), c); }),
            ErrorKind::Overflow);
  // 1e300 prints as 301 digits plus the point and two decimals, 304 characters, with no overflow.
  EXPECT_EQ(kelvane::money::FormatCurrency(1e300, c).size(), 304u);
  freelocale(c);
}

}  // namespace
