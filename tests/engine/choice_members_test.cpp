// Which member a stored choice belongs to: one reading on every road, kept whole while a pool
// file is set aside, and never handed on to a member who comes later under a gone one's key.
#include <gtest/gtest.h>

#include "tests/engine/fixture.h"

using testing_support::AppFolder;
using testing_support::MembersFile;
using testing_support::NewEngine;
using testing_support::SweepsFile;

namespace {

std::string BidSweep(const std::string& choices) {
  return "<sweep sweepid=\"bids\"><name>Bids</name><sweepoption>winner</sweepoption><type>bid</type>" + choices +
         "</sweep>";
}

// The total the accounts show for the member.
double AccountsTotal(kelvane::Pitchlog& engine, const std::string& name) {
  const kelvane::Array& totals = engine.MembersTotals().AsArray();
  for (int32_t i = 0; i <= totals.UBound(2); ++i)
    if (totals.at(0, i).ToString() == name) return totals.at(1, i).ToDouble();
  ADD_FAILURE() << name << " is not in the accounts";
  return -1;
}

// A tool writing capitals left the member key "ALICE": the choice is Alice's in her details,
// the accounts and the sweep's list alike.
TEST(ChoiceMembers, AKeyInOtherLetterCaseIsTheMembers) {
  AppFolder app;
  app.Write("Data/members.xml", MembersFile("<member memberid=\"alice\"><name>Alice</name></member>"));
  app.Write("Data/sweeps.xml", SweepsFile(BidSweep("<choice value=\"ARG\" memberid=\"ALICE\"><bid>2</bid></choice>")));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Alice"), 2);
  EXPECT_DOUBLE_EQ(AccountsTotal(*engine, "Alice"), 2);
  EXPECT_EQ(engine->MembersChoices("Alice").AsArray().at(0, 0).ToString(), "Bids");
  const std::string key = engine->SweepMembers("Bids").AsArray().at(0, 0).ToString();
  EXPECT_EQ(engine->Members(key, "name").ToString(), "Alice");
  // Removed by a script, her choice goes to nobody; it stays in its sweep.
  engine->MemberRemove("Alice");
  EXPECT_EQ(engine->SweepMembers("Bids").AsArray().at(0, 0).ToString(), "");
  EXPECT_EQ(engine->SweepMembers("Bids").AsArray().at(1, 0).ToString(), "ARG");
}

// A member added under the key of one who is gone starts with nothing of his: neither after a
// removal in the same run nor when the files hold choices of a member no longer in them.
TEST(ChoiceMembers, AGoneMembersChoicesGoToNoNewMember) {
  AppFolder app;
  app.Write("Data/members.xml", MembersFile("<member memberid=\"ann\"><name>Ann</name></member>"));
  app.Write("Data/sweeps.xml", SweepsFile(BidSweep("<choice value=\"ARG\" memberid=\"carl\"><bid>5</bid></choice>"
                                                   "<choice value=\"FRA\" memberid=\"ann\"><bid>3</bid></choice>")));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  engine->AddMember("Carl");
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Carl"), 0);
  EXPECT_DOUBLE_EQ(AccountsTotal(*engine, "Carl"), 0);
  engine->MemberRemove("Ann");
  engine->AddMember("Ann");
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Ann"), 0);
  EXPECT_DOUBLE_EQ(AccountsTotal(*engine, "Ann"), 0);
  // The files as the next start finds them, Ann and Carl both new.
  engine->SaveMembers();
  engine->SaveSweeps();
  auto again = NewEngine(app);
  ASSERT_TRUE(again->LoadAll().ToBool());
  EXPECT_DOUBLE_EQ(again->MemberTotal("Ann"), 0);
  EXPECT_DOUBLE_EQ(again->MemberTotal("Carl"), 0);
}

// With the sweeps file set aside, a member keyed apart from his name keeps his key, on disk and
// in memory, so that his choices find him once the organiser has mended the file.
TEST(ChoiceMembers, MembersKeepTheirKeysWhileTheSweepsFileIsSetAside) {
  const std::string members = MembersFile("<member memberid=\"olga\"><name>Olga Petrova</name><paid>1</paid></member>");
  const std::string sweeps = SweepsFile(
      "<sweep sweepid=\"pool\"><name>Pool</name><sweepoption>winner</sweepoption><type>stake</type><stake>2</stake>"
      "<choice value=\"ARG\" memberid=\"olga\"/></sweep>");
  const std::string set_aside[] = {
      sweeps.substr(0, sweeps.size() / 2),  // cut short
      SweepsFile("<sweep sweepid=\"pool\"><name>Pool</name><sweepoption>winner</sweepoption><type>stake</type>"
                 "<stake>2</stake><choice value=\"ARG\" memberid=\"olga\"/></sweep>"
                 "<sweep sweepid=\"pool_2\"><name>POOL</name><type>fun</type></sweep>"),
  };
  for (const std::string& broken : set_aside) {
    AppFolder app;
    app.Write("Data/members.xml", members);
    app.Write("Data/sweeps.xml", broken);
    auto engine = NewEngine(app);
    ASSERT_TRUE(engine->LoadAll().ToBool());
    ASSERT_TRUE(engine->UnreadableFiles().IsArray());
    EXPECT_EQ(app.Read("Data/members.xml"), members);
    engine->SaveMembers();

    app.Write("Data/sweeps.xml", sweeps);
    auto mended = NewEngine(app);
    ASSERT_TRUE(mended->LoadAll().ToBool());
    EXPECT_DOUBLE_EQ(mended->MemberTotal("Olga Petrova"), 2) << broken;
  }
}

// Without the members (a file cut short, or none), the choices keep the keys they hold until the
// members come back.
TEST(ChoiceMembers, ChoicesKeepTheirKeysWhileTheMembersAreMissing) {
  const std::string members = MembersFile("<member memberid=\"ann\"><name>Ann</name></member>");
  const std::string sweeps = SweepsFile(BidSweep("<choice value=\"ARG\" memberid=\"ann\"><bid>2</bid></choice>"));
  for (const std::string& missing : {members.substr(0, members.size() / 2), std::string()}) {
    AppFolder app;
    if (missing.empty())
      app.Remove("Data/members.xml");
    else
      app.Write("Data/members.xml", missing);
    app.Write("Data/sweeps.xml", sweeps);
    auto engine = NewEngine(app);
    ASSERT_TRUE(engine->LoadAll().ToBool());
    EXPECT_EQ(app.Read("Data/sweeps.xml"), sweeps);

    app.Write("Data/members.xml", members);
    auto mended = NewEngine(app);
    ASSERT_TRUE(mended->LoadAll().ToBool());
    EXPECT_DOUBLE_EQ(mended->MemberTotal("Ann"), 2) << missing;
  }
}

// Two choices of one value in a sweep (two files merged) can't be shown or changed one by one:
// the file is set aside and the sweep named, the file kept as it was.
TEST(ChoiceMembers, TwoChoicesOfOneValueSetTheSweepsFileAside) {
  AppFolder app;
  const std::string sweeps = SweepsFile(BidSweep("<choice value=\"ARG\" memberid=\"alice\"><bid>10</bid></choice>"
                                                 "<choice value=\"ARG\" memberid=\"bob\"><bid>20</bid></choice>"));
  app.Write("Data/members.xml", MembersFile("<member memberid=\"alice\"><name>Alice</name></member>"
                                            "<member memberid=\"bob\"><name>Bob</name></member>"));
  app.Write("Data/sweeps.xml", sweeps);
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const kelvane::Variant unreadable = engine->UnreadableFiles();
  ASSERT_TRUE(unreadable.IsArray());
  const kelvane::Array& list = unreadable.AsArray();
  ASSERT_EQ(list.UBound(2), 0);
  EXPECT_EQ(list.at(0, 0).ToString(), "Data/sweeps.xml");
  const std::string why = list.at(4, 0).ToString();
  EXPECT_NE(why.find("\"ARG\""), std::string::npos) << why;
  EXPECT_NE(why.find("\"Bids\""), std::string::npos) << why;
  EXPECT_FALSE(engine->SweepExists("Bids"));
  EXPECT_DOUBLE_EQ(engine->MemberTotal("Alice"), 0);
  EXPECT_EQ(app.Read("Data/sweeps.xml"), sweeps);
}

}  // namespace
