// Loading and saving the documents and the current result set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/engine/fixture.h"

using testing_support::AppFolder;
using testing_support::ErrorOf;
using testing_support::NewEngine;

namespace {

// Covers all three kinds: teams has a column with a heading and width plus one label, players has
// a column but an empty labels element, and groups has no columns but one label.
const char* kStatsColumns = R"(<?xml version="1.0"?>
<statscolumns>
  <teams><array><column><heading>P</heading><width>400</width></column></array>
         <labels><column><heading>Team</heading></column></labels></teams>
  <players><array><column><heading>Goals</heading></column></array><labels/></players>
  <groups><array/><labels><column><heading>Group</heading></column></labels></groups>
</statscolumns>)";

std::string ResultsWith(const std::string& marker) {
  // Group A holds one team whose id is the marker, so a test can tell which set a file or the
  // engine holds by searching for it; the DOCTYPE declares gameid and koteamid as ID attributes.
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE results [<!ATTLIST game gameid ID #REQUIRED><!ATTLIST koteam koteamid ID #REQUIRED>]>\n"
         "<results><groups><group groupid=\"A\"><groupteam teamid=\"" + marker +
         "\"/></group></groups><games/></results>\n";
}

TEST(LoadAll, ShippedDataLoadsWithFlagsClearAndColumnLists) {
  AppFolder app;
  app.Write("Data/statscolumns.xml", kStatsColumns);
  auto engine = NewEngine(app);
  EXPECT_TRUE(engine->LoadAll().ToBool());
  EXPECT_EQ(engine->ResultsSet(), "Results");
  EXPECT_FALSE(engine->ResultsChanged());
  EXPECT_FALSE(engine->PlayersChanged());

  kelvane::Variant teams = engine->StatsColumnsArray("teams");
  ASSERT_TRUE(teams.IsArray());
  EXPECT_EQ(teams.AsArray().at(0, 0).ToString(), "P");
  // The first index runs over a column's fields (0 heading, 1 description, 2 width) and the second
  // over columns; the width comes back as the text "400".
  EXPECT_EQ(teams.AsArray().at(2, 0).ToString(), "400");
  EXPECT_TRUE(teams.AsArray().at(1, 0).IsEmpty());  // no description element
  EXPECT_EQ(engine->StatsLabelsArray("groups").AsArray().at(0, 0).ToString(), "Group");
  // A kind without columns is one empty column; the source name is case-sensitive.
  EXPECT_TRUE(engine->StatsLabelsArray("players").AsArray().at(0, 0).IsEmpty());
  // "Teams" does not match the "teams" source, so the result is an empty Variant rather than an
  // array.
  EXPECT_TRUE(engine->StatsColumnsArray("Teams").IsEmpty());
}

TEST(LoadAll, MissingFilesOtherThanResultsAreNotErrors) {
  AppFolder app;
  app.Remove("Data/teams.xml");
  app.Remove("Data/statscolumns.xml");
  // The teams and stats columns files are absent and players.xml is not well-formed XML, yet
  // LoadAll still returns true.
  app.Write("Data/players.xml", "<players><unclosed></players>");
  auto engine = NewEngine(app);
  EXPECT_TRUE(engine->LoadAll().ToBool());
  EXPECT_TRUE(engine->StatsColumnsArray("teams").IsEmpty());  // no stats columns file
}

TEST(LoadAll, MissingResultsFailsAndKeepsNameAndFlags) {
  AppFolder app;
  app.Write("Results/Final.xml", ResultsWith("FIN"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  ASSERT_TRUE(engine->LoadResultsSet("Final").ToBool());

  app.Remove("Results/Results.xml");
  app.Write("Data/properties.xml", "<properties><myteam>ARG</myteam></properties>");
  // With Results.xml gone LoadAll returns false, but the set name stays "Final" from the earlier
  // LoadResultsSet, while properties, read before the results, take the new value.
  EXPECT_FALSE(engine->LoadAll().ToBool());
  EXPECT_EQ(engine->ResultsSet(), "Final");
  EXPECT_EQ(engine->MyTeam(), "ARG");  // loaded before the results
  // The emptied results can't be saved over the set.
  const std::string before = app.Read("Results/Final.xml");
  // ErrorOf absorbs whatever is thrown; what counts is that Final.xml is left byte for byte as it
  // was.
  ErrorOf([&] { engine->SaveScenario(); });
  EXPECT_EQ(app.Read("Results/Final.xml"), before);
}

TEST(SaveResults, AlwaysWritesTheDefaultSet) {
  AppFolder app;
  app.Write("Results/Final.xml", ResultsWith("FIN"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  ASSERT_TRUE(engine->LoadResultsSet("Final").ToBool());
  // SaveResults writes Results.xml whatever set is current, and does not change the current name
  // away from "Final".
  engine->SaveResults();
  EXPECT_EQ(engine->ResultsSet(), "Final");
  EXPECT_NE(app.Read("Results/Results.xml").find("teamid=\"FIN\""), std::string::npos);
  // The saved file keeps its declaration, so its ids still work when it is read again.
  EXPECT_NE(app.Read("Results/Results.xml").find("<!DOCTYPE"), std::string::npos);
}

TEST(SaveScenario, EmptyNameSavesTheCurrentSetAndWritesTheNameBack) {
  AppFolder app;
  app.Write("Results/Final.xml", ResultsWith("FIN"));
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  ASSERT_TRUE(engine->LoadResultsSet("Final").ToBool());
  app.Remove("Results/Final.xml");
  std::string name;
  // The empty string is filled in with the current name "Final", and the removed file is written
  // again from memory.
  engine->SaveScenario(name);
  EXPECT_EQ(name, "Final");
  EXPECT_NE(app.Read("Results/Final.xml").find("FIN"), std::string::npos);

  std::string other = "What if";
  // A non-empty name becomes the current set and is saved as that name plus ".xml".
  engine->SaveScenario(other);
  EXPECT_EQ(engine->ResultsSet(), "What if");
  EXPECT_TRUE(app.Exists("Results/What if.xml"));
}

// A script saved the set while the program had it open: the program's save names the file and
// writes nothing over it, its results stay in memory for a set of another name, and its own saves
// one after another are never taken for another program's.
TEST(SaveScenario, ASetAnotherProgramSavedSinceItWasReadIsNotWrittenOver) {
  AppFolder app;
  auto program = NewEngine(app);
  auto script = NewEngine(app);
  ASSERT_TRUE(program->LoadAll().ToBool());
  ASSERT_TRUE(script->LoadAll().ToBool());
  // The program saves twice, the second time after a SaveScenario under the same name, to show its
  // own saves one after another are not taken for another program's; the script then reloads and
  // saves, leaving the file newer than the program's read.
  program->GroupScore("A2", 1, 1);
  program->SaveResults();
  std::string same;
  program->SaveScenario(same);
  program->SaveResults();
  ASSERT_TRUE(script->LoadAll().ToBool());
  script->GroupScore("A1", 0, 2);
  script->SaveResults();
  program->GroupScore("B1", 6, 2);
  const std::string saved = app.Read("Results/Results.xml");
  // Both ways of saving to Results fail with a File error, and the script's file is left as it
  // was.
  EXPECT_EQ(ErrorOf([&] { program->SaveResults(); }), kelvane::ErrorKind::File);
  EXPECT_EQ(ErrorOf([&] { program->SaveScenario(same); }), kelvane::ErrorKind::File);
  EXPECT_EQ(app.Read("Results/Results.xml"), saved);
  std::string other = "Mine";
  // A set of another name is not guarded, so the program's results, B1 included, go to Mine.xml.
  program->SaveScenario(other);
  auto fresh = NewEngine(app);
  ASSERT_TRUE(fresh->LoadAll().ToBool());
  // A fresh engine finds the script's A1 score in Results and the program's B1 score only in Mine.
  EXPECT_EQ(fresh->Results("A1", "f", "ECU"), kelvane::Variant("2"));
  ASSERT_TRUE(fresh->LoadResultsSet("Mine").ToBool());
  EXPECT_EQ(fresh->Results("B1", "f", "ENG"), kelvane::Variant("6"));
}

TEST(LoadResultsSet, UnreadableSetLeavesEverythingAsItWas) {
  AppFolder app;
  app.Write("Results/Final.xml", ResultsWith("FIN"));
  app.Write("Results/Broken.xml", "<results><groups>");
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  ASSERT_TRUE(engine->LoadResultsSet("Final").ToBool());

  // A malformed set and one with no file both fail without changing the current set name.
  for (const char* name : {"Broken", "Nowhere"}) {
    EXPECT_FALSE(engine->LoadResultsSet(name).ToBool()) << name;
    EXPECT_EQ(engine->ResultsSet(), "Final");
  }
  app.Remove("Results/Final.xml");
  // The failed loads did not empty the results in memory: the rewritten Final.xml still holds the
  // FIN marker.
  engine->SaveScenario();  // still the results of Final, not an empty file
  EXPECT_NE(app.Read("Results/Final.xml").find("FIN"), std::string::npos);
  EXPECT_EQ(app.Read("Results/Broken.xml"), "<results><groups>");
}

TEST(LoadResultsSet, KeepsTheUnsavedMark) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  engine->SetResult("A1", true);
  ASSERT_TRUE(engine->ResultsChanged());
  // Loading another set keeps ResultsChanged true; only the save that follows clears it.
  ASSERT_TRUE(engine->LoadResultsSet("Tournament 2022").ToBool());
  EXPECT_TRUE(engine->ResultsChanged());
  EXPECT_EQ(engine->ResultsSet(), "Tournament 2022");
  engine->SaveScenario();
  EXPECT_FALSE(engine->ResultsChanged());
}

TEST(LoadResultsSet, NamesThatCouldLeaveTheFolderAreRefused) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const std::string properties = app.Read("Data/properties.xml");
  // Each name could leave the Results folder or is not a usable file name: parent paths, either
  // separator, "..", a dot, an embedded NUL (built with its length so the NUL is kept), or empty.
  // Loading throws Other and the current set stays "Results".
  for (std::string name : std::vector<std::string>{"", "../Data/properties", "a/b", "a\\b", "..", "x.y", std::string("a\0b", 3)}) {
    EXPECT_EQ(ErrorOf([&] { engine->LoadResultsSet(name); }), kelvane::ErrorKind::Other) << name;
    if (!name.empty()) ErrorOf([&] { engine->SaveScenario(name); });  // empty means the current set
    EXPECT_EQ(engine->ResultsSet(), "Results");
  }
  // properties.xml is unchanged and no "properties.xml.xml" exists, so "../Data/properties" was
  // never written.
  EXPECT_EQ(app.Read("Data/properties.xml"), properties);
  EXPECT_FALSE(app.Exists("Data/properties.xml.xml"));
}

TEST(Saves, FailuresLeaveFilesAndStateAlone) {
  AppFolder app;
  auto engine = NewEngine(app);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  const std::string before = app.Read("Results/Results.xml");
  // Making Results.xml read-only turns SaveResults into a File error that leaves the file's
  // content alone.
  chmod(app.File("Results/Results.xml").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { engine->SaveResults(); }), kelvane::ErrorKind::File);
  EXPECT_EQ(app.Read("Results/Results.xml"), before);

  std::string name = "Elsewhere";
  // With the Results folder gone, saving fails, the current name does not become "Elsewhere", and
  // listing the sets fails too.
  app.Remove("Results");
  EXPECT_EQ(ErrorOf([&] { engine->SaveScenario(name); }), kelvane::ErrorKind::File);
  EXPECT_EQ(engine->ResultsSet(), "Results");
  EXPECT_EQ(ErrorOf([&] { engine->ResultsSetsArray(); }), kelvane::ErrorKind::File);
}

TEST(PLDebug, OneBoxPerLoadedDocumentInOrder) {
  AppFolder app;
  auto engine = NewEngine(app);
  std::vector<std::string> boxes;
  engine->SetMessageSink([&](const std::string& title, const std::string& text) {
    EXPECT_EQ(title, "Kelvane");
    // Each box's text is kept up to the first colon and the space after it, so "Teams: 32 loaded"
    // is recorded as "Teams: ".
    boxes.push_back(text.substr(0, text.find(':') + 2));
  });
  engine->SetPLDebug(true);
  ASSERT_TRUE(engine->LoadAll().ToBool());
  // LoadAll shows one box per document, in exactly this order.
  EXPECT_EQ(boxes, (std::vector<std::string>{"Properties: ", "Teams: ", "Games: ", "Stadia: ", "Results: ",
                                             "Players: ", "Sweep Options: ", "Sweeps: ", "Members: ",
                                             "Stats Tables: ", "Links: "}));
  boxes.clear();
  ASSERT_TRUE(engine->LoadOthers().ToBool());
  // LoadOthers reloads only properties, teams, games, stadia and sweep options.
  EXPECT_EQ(boxes, (std::vector<std::string>{"Properties: ", "Teams: ", "Games: ", "Stadia: ", "Sweep Options: "}));
  boxes.clear();
  engine->LoadResultsSet("Results");
  engine->ReloadProperties();
  // LoadResultsSet shows the Results box, and ReloadProperties adds none.
  EXPECT_EQ(boxes, std::vector<std::string>{"Results: "});
}

TEST(PLDebug, OffByDefault) {
  AppFolder app;
  auto engine = NewEngine(app);
  int boxes = 0;
  engine->SetMessageSink([&](const std::string&, const std::string&) { ++boxes; });
  // PLDebug is false in a new engine, so LoadAll never calls the sink.
  EXPECT_FALSE(engine->PLDebug());
  ASSERT_TRUE(engine->LoadAll().ToBool());
  EXPECT_EQ(boxes, 0);
}

}  // namespace
