// Creating the engine by ProgID and calling it by member name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/dispatch/table.h"
#include "platform/component/create_object.h"
#include "platform/component/registry.h"
#include "tests/engine/fixture.h"

// The library's registration entry points, declared here so the test can call them directly:
// register, check whether the library may be unloaded, and unregister, all within one process.
extern "C" int DllRegisterServer();
extern "C" int DllUnregisterServer();
extern "C" int DllCanUnloadNow();

using testing_support::AppFolder;
using testing_support::ErrorOf;
using kelvane::CallKind;
using kelvane::Variant;

namespace {

class ByProgId : public ::testing::Test {
 protected:
  // The registry is a file inside this test's own folder, so registering writes there and nowhere
  // shared; the third argument replaces any value already set, and TearDown removes the variable
  // again.
  void SetUp() override { setenv("KELVANE_REGISTRY", app_.File("registry").c_str(), 1); }
  void TearDown() override { unsetenv("KELVANE_REGISTRY"); }
  AppFolder app_;
};

TEST_F(ByProgId, RegisteredLibraryServesTheEngine) {
  // Before registration the ProgID is unknown, so creating it fails with ObjectMissing and not
  // with some other kind of error.
  EXPECT_EQ(ErrorOf([] { kelvane::CreateObject(kelvane::kPitchlogProgId); }), kelvane::ErrorKind::ObjectMissing);
  ASSERT_EQ(DllRegisterServer(), kelvane::kOk);
  ASSERT_TRUE(kelvane::registry::Lookup(kelvane::kPitchlogProgId));

  auto object = kelvane::CreateObject(kelvane::kPitchlogProgId);
  // While any object made by the library is alive, DllCanUnloadNow answers kFalse; it turns to kOk
  // only once both the object and the engine handle have been reset.
  EXPECT_EQ(DllCanUnloadNow(), kelvane::kFalse);
  auto engine = kelvane::QueryInterface<kelvane::IPitchlog>(object, kelvane::kPitchlogInterface);
  // The path is set with a trailing slash but AppPath gives it back without one.
  engine->SetAppPath(app_.path().string() + "/");
  EXPECT_EQ(engine->AppPath(), app_.path().string());
  EXPECT_TRUE(engine->LoadAll().ToBool());
  // Asking the object for an interface it does not have gives the same ObjectMissing error as an
  // unregistered ProgID.
  EXPECT_EQ(ErrorOf([&] { kelvane::QueryInterface<kelvane::IPitchlog>(object, "_Other"); }),
            kelvane::ErrorKind::ObjectMissing);
  object.reset();
  engine.reset();
  EXPECT_EQ(DllCanUnloadNow(), kelvane::kOk);

  // After unregistering, Lookup no longer finds the ProgID, so the registry file is back to
  // holding nothing for it.
  ASSERT_EQ(DllUnregisterServer(), kelvane::kOk);
  EXPECT_FALSE(kelvane::registry::Lookup(kelvane::kPitchlogProgId));
}

TEST(Dispatch, NamesMatchWithoutRegardToCase) {
  AppFolder app;
  kelvane::Pitchlog engine;
  std::vector<Variant> args{Variant(app.path().string())};
  // Invoke matches member names in any letter case: "APPPATH" with Let assigns the path, and
  // "loadall" with Get calls LoadAll.
  engine.Invoke("APPPATH", CallKind::Let, args);
  std::vector<Variant> none;
  EXPECT_EQ(engine.Invoke("loadall", CallKind::Get, none), Variant(true));
  EXPECT_EQ(engine.Invoke("ResultsSet", CallKind::Get, none), Variant("Results"));

  std::vector<Variant> let{Variant("MyTeam"), Variant("KOR")};
  // Properties with Let takes a property name and its new value, so "MyTeam" set to "KOR" is then
  // what MyTeam() returns.
  engine.Invoke("Properties", CallKind::Let, let);
  EXPECT_EQ(engine.MyTeam(), "KOR");

  std::vector<Variant> name{Variant("")};
  // SaveScenario given an empty name saves the current set and writes that set's name back into
  // the argument vector, so the vector is passed to Invoke by reference and changed in place.
  engine.Invoke("SaveScenario", CallKind::Get, name);
  EXPECT_EQ(name[0], Variant("Results"));  // written back
}

TEST(Dispatch, BadCallsAreClearErrors) {
  kelvane::Pitchlog engine;
  std::vector<Variant> none, two{Variant("a"), Variant("b")};
  // Each case is a call that cannot be matched: its member name, call kind, arguments, and a piece
  // of text the thrown Error's message must contain.
  struct Case {
    const char* name;
    CallKind kind;
    std::vector<Variant>* args;
    const char* message;
  } cases[] = {
      {"NoSuchMember", CallKind::Get, &none, "no member named NoSuchMember"},
      {"LoadAll", CallKind::Get, &two, "wrong number of arguments"},
      {"ResultsChanged", CallKind::Let, &two, "cannot be assigned"},
  };
  for (const auto& c : cases) {
    try {
      engine.Invoke(c.name, c.kind, *c.args);
      // Reached only when Invoke returned normally, which for every case here is a failure.
      ADD_FAILURE() << c.name;
    } catch (const kelvane::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Dispatch, TableCoversTheInterface) {
  // The comparison is of the whole sequence, so order counts: a member added to the dispatch table
  // must appear in this list at the same place.
  const std::vector<std::string> expected = {
      "Error", "PLDebug", "AppPath", "ResultsSet", "LoadAll", "LoadOthers", "ReloadProperties",
      "LoadResultsSet", "SaveProperties", "SaveResults", "SaveScenario", "ResultsChanged", "PlayersChanged",
      "Properties", "TimeDifference", "MyTeam", "MyOtherTeam", "MyTeamColour", "MyOtherTeamColour",
      "MyTeamGhost", "MyOtherTeamGhost", "ResultsSetsArray", "ResultsSetExists", "ValidFileName",
      "CopyResultsSet", "ResultsSetName", "XMLTagEncode", "StatsColumnsArray", "StatsLabelsArray", "StatsTables", "StatsTablesList",
      "StatsTableName", "StatsTableSort", "StatsTableSequence", "StatsTableStage", "StatsTableAverages",
      "StatsTableType", "StatsTableSystem", "StatsTableExists", "SaveStats", "StatsTableRemove",
      "Games", "GameStage", "GameStadiumID", "GameTimeLocal", "GameTime", "HomeTeam", "AwayTeam", "HomeTeamName",
      "AwayTeamName", "Teams", "TeamName", "TeamList", "PlayerList", "Stadia", "StadiumName", "LoadSchedule",
      "ScheduleGameID", "ProgressionGame", "ProgressionTeam",
      "Results", "RemoveResult", "Result", "ExtraTime", "ResultP", "ResultW", "ResultD", "ResultL", "ResultF",
      "ResultA", "GroupP", "GroupW", "GroupD", "GroupL", "GroupF", "GroupA", "GroupDeduction", "GroupPts",
      "GroupRank", "GroupPos", "GroupLots", "Groups", "GroupTeamID",
      "GroupScore", "KOScore", "SetProgression", "CalcGroupTable",
      "Players", "PlayerName", "PlayerFullName", "PlayerPosition", "PlayerNarrative", "PlayerCaps", "PlayerShirt",
      "PlayerPhoto", "PlayerExists", "PlayerTeam", "AddPlayer", "SavePlayers",
      "AddGoal", "AddPenalty", "Goal", "GoalPlayer", "GoalPen", "GoalOG", "GoalPeriod", "GoalMinutes", "Penalty",
      "GameHasPenalties", "RemovePenalties",
      "DownloadResults", "DownloadMessage", "DownloadXML", "DownloadPlayers", "DownloadLinks", "DownloadHome",
      "Link", "HasHomeSite", "LastDownloadError", "LastDownloadRefused", "LastDownloadUnanswered", "LastDownloadUnreached",
      "LoadStats", "TeamTotals", "TeamScored", "TeamConceded", "TeamMargins", "TeamGoals", "GroupTotals",
      "GroupWinning", "GroupLosing", "GroupMargins", "GroupGoals", "PlayerTotals", "TeamTotalsArray",
      "TeamScoredArray", "TeamConcededArray", "TeamMarginsArray", "TeamGoalsArray", "GroupTotalsArray",
      "GroupWinningArray", "GroupLosingArray", "GroupMarginsArray", "GroupGoalsArray", "PlayerTotalsArray",
      "PlayerTotalsIndex", "PlayerTotalsID", "PlayerTotalsName", "PlayerTotalsInfo", "StatsTeam", "ChartData",
      "ChartColumns",
      "LoadSweeps", "ReadPoolSaves", "SaveSweeps", "SaveMembers", "SweepOptionsList", "SweepsList", "MembersList", "SweepOptions",
      "Sweeps", "Members", "SweepExists", "MemberExists", "AddSweep", "SweepRename", "SweepRemove", "AddMember",
      "MemberRename", "MemberRemove", "MemberPaid", "SweepMember", "SweepBid", "SweepChoiceClear", "SweepMembers",
      "MembersChoices", "MemberTotal", "SweepSource", "LoadScript", "GetScript", "GeneratePage", "ScriptUBound",
      "ScriptLine", "GenerateSweeps", "GenerateMembers", "GenerateAccounts", "GenerateDetails", "GenerateBidStake",
      "GenerateTeamList", "GeneratePlayerList", "GenerateNumberList", "MembersTotals", "GroupScoreClears",
      "GroupLotsClear", "UnreadableFiles"};
  EXPECT_EQ(kelvane::dispatch::MemberNames(), expected);
}

}  // namespace
