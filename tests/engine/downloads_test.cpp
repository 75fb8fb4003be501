/*
 * Runs the engine's download members against a local HTTP server that serves a scratch site
 * folder, and also tests base64 decoding, a server that never answers, a hook that counts
 * transfers, and canned servers that misbehave. In the Downloads fixture each test gets a freshly
 * loaded program folder and an empty site, and whatever a test writes into the site is what the
 * next download receives. Tests then check three things: the program folder, compared byte for
 * byte through snapshots; values the engine holds in memory; and the LastDownload reports that say
 * why a download failed. WriteLocalSite must run before a link bar or home download that expects
 * its files, since it sets the source segment that those files sit under.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "engine/data/file_bytes.h"
#include "tests/engine/fixture.h"
#include "tests/support/local_http_server.h"
#include "tests/support/thread_clock.h"

namespace {

using testing_support::AppFolder;

constexpr char kPlayersDtd[] =
    "<!DOCTYPE players [<!ATTLIST team teamid ID #REQUIRED><!ATTLIST player playerid ID #REQUIRED>]>";
// The smallest results the tests accept: both ids declared, group Z holding QAT, and no games.
constexpr char kResults[] =
    "<!DOCTYPE results [<!ATTLIST game gameid ID #REQUIRED><!ATTLIST koteam koteamid ID #REQUIRED>]>"
    "<results><groups><group groupid=\"Z\"><groupteam teamid=\"QAT\"/></group></groups><games/></results>";

// kResults with the group row's attributes and the game record's figures given.
std::string ResultsWith(const std::string& row_attributes, const std::string& record_figures) {
  // For example, ResultsWith(" deduction=\"two\"", "") makes the row <groupteam teamid="QAT"
  // deduction="two"/> and one game Z1 whose QAT team is empty. The 7 and 8 below are the lengths
  // of the replaced texts, each of which appears once in kResults; a failed find would give npos,
  // and replace would then throw.
  std::string results = kResults;
  results.replace(results.find("\"QAT\"/>"), 7, "\"QAT\"" + row_attributes + "/>");
  results.replace(results.find("<games/>"), 8,
                  "<games><game gameid=\"Z1\"><team teamid=\"QAT\">" + record_figures + "</team></game></games>");
  return results;
}

// A file document of the site's Files folder holding `base64`.
std::string FileDocument(const std::string& base64) { return "<file><file>" + base64 + "</file></file>"; }

// Like the checks fixture, but the program folder stays as shipped; tests that need link bar or
// home files serve them through WriteLocalSite.
class Downloads : public testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<testing_support::LocalHttpServer>(site_.path());
    ASSERT_FALSE(server_->Url().empty()) << "the local HTTP server did not start";
    engine_ = testing_support::NewEngine(app_);
    ASSERT_TRUE(engine_->LoadAll().ToBool());
    engine_->SetProperties("downloadurl", server_->Url());
  }
  void TearDown() override { server_.reset(); }

  // Serves the link bar and home site under the source segment "s".
  void WriteLocalSite() {
    // The link bar and home files are written under s/ on the site, the segment set here.
    engine_->SetProperties("source", "s");
    site_.Write("s/links.xml", "<links><game id=\"1\">http://example.invalid/g1</game>"
                               "<team id=\"ARG\">http://example.invalid/arg</team></links>");
    // The bar lists one new file, one that the LinksWrite test already has locally, three names
    // that climb out of the bar folder, one without an extension, and one whose document is no
    // base64; in that test only logo.gif may be written.
    site_.Write("s/locallink.xml",
                "<locallink><html><body>Bar</body></html><file name=\"logo.gif\"/><file name=\"kept.gif\"/>"
                "<file name=\"../../Data/properties.xml\"/><file name=\"../Data/properties.xml\"/>"
                "<file name=\"../Data/evil.txt\"/><file name=\"noext\"/><file name=\"broken.gif\"/></locallink>");
    site_.Write("s/HomeVersion.xml", "<home version=\"2\"/>");
    // The home holds an unnamed page, which is saved as index.htm, a named page, a page whose name
    // climbs into Data, and one file.
    site_.Write("s/Home.xml",
                "<home><html><body>Welcome</body></html><html name=\"news.htm\"><body>News</body></html>"
                "<html name=\"../Data/properties.xml\"><body>x</body></html><file name=\"pic.png\"/></home>");
    site_.Write("s/Files/logo.xml", FileDocument("R0lGAA=="));  // "GIF\0"
    // Each file document sits at Files/<stem>.xml for the name listed, e.g. pic.xml for pic.png,
    // whose bytes the tests expect to be "png".
    site_.Write("s/Files/kept.xml", FileDocument("bmV3"));
    site_.Write("s/Files/pic.xml", FileDocument("cG5n"));
    // Not base64, so broken.gif must not be written.
    site_.Write("s/Files/broken.xml", FileDocument("not base64!"));
    // Where the hostile names would lead, should they ever be fetched.
    site_.Write("s/Data/properties.xml", FileDocument("SEFDS0VE"));
    site_.Write("Data/properties.xml", FileDocument("SEFDS0VE"));
    site_.Write("s/Data/evil.xml", FileDocument("SEFDS0VE"));
  }

  AppFolder app_;
  AppFolder site_{AppFolder::kEmpty};
  std::unique_ptr<testing_support::LocalHttpServer> server_;
  std::unique_ptr<kelvane::Pitchlog> engine_;
};

TEST(Base64, DecodesAndRejects) {
  EXPECT_EQ(kelvane::files::Base64Decode("R0lGAA=="), std::string("GIF\0", 4));
  // Line breaks between groups are skipped, and a short last group needs no padding.
  EXPECT_EQ(kelvane::files::Base64Decode("TWFu\nTWE=\r\n"), "ManMa");
  EXPECT_EQ(kelvane::files::Base64Decode("TWE"), "Ma");
  EXPECT_EQ(kelvane::files::Base64Decode(""), "");
  // The rejects are a lone character, a character outside the alphabet, '=' before data, too much
  // padding, padding alone, and data after padding; failure is an empty optional, not an empty
  // string.
  for (const char* bad : {"T", "TWFu!", "TW=u", "TWFuT===", "====", "TWE=A"})
    EXPECT_FALSE(kelvane::files::Base64Decode(bad).has_value()) << bad;
}

TEST_F(Downloads, ResultsReplaceTheDefaultSetAndBecomeCurrent) {
  site_.Write("Results.xml", kResults);
  // Switching to another set first lets the check below show that the download made "Results"
  // current.
  engine_->SetResultsSet("Tournament 2022");
  ASSERT_TRUE(engine_->DownloadResults());
  EXPECT_EQ(engine_->ResultsSet(), "Results");
  EXPECT_EQ(engine_->GroupTeamID("Z", 1), "QAT");
  EXPECT_NE(app_.Read("Results/Results.xml").find("groupid=\"Z\""), std::string::npos);
}

TEST_F(Downloads, FailedResultsLeaveFileSetAndMemoryAlone) {
  const std::string before = app_.Read("Results/Results.xml");
  const std::string team = engine_->GroupTeamID("A", 1);
  engine_->SetResultsSet("Tournament 2022");
  // Each text keeps kResults valid except for one figure: a score made of letters, a penalty
  // figure too large, a deduction made of letters.
  const std::string score = ResultsWith("", "<p>1</p><f>abc</f>");
  const std::string too_large = ResultsWith("", "<penscoreda>99999</penscoreda>");
  const std::string deduction = ResultsWith(" deduction=\"two\"", "");
  // Another tournament's, in a group row, a game and a knock-out place.
  std::string foreign_row = kResults, foreign_game = ResultsWith("", "<f>1</f>"), foreign_place = kResults;
  // find takes the first QAT, the group row; rfind below takes the last one, the game's team.
  foreign_row.replace(foreign_row.find("QAT"), 3, "RUS");
  foreign_game.replace(foreign_game.rfind("QAT"), 3, "ITA");
  // Replacing zero characters inserts a knock-out progression naming QAT and RUS before the
  // closing tag.
  foreign_place.replace(foreign_place.find("</results>"), 0,
                        "<progression><koteam koteamid=\"_A1\">QAT</koteam><koteam koteamid=\"_A2\">RUS</koteam>"
                        "</progression>");
  const testing_support::RefusingPort down;
  struct Case {
    const char* what;
    const char* reply;  // nullptr: no file on the server
    std::string base;   // "" : the running server
  };
  const Case cases[] = {
      {"not found", nullptr, ""},
      {"not well-formed", "<results><groups>", ""},
      {"another kind of file", "<players/>", ""},
      {"no games", "<results><groups/></results>", ""},
      {"a score that is no number", score.c_str(), ""},
      {"a figure too large", too_large.c_str(), ""},
      {"a deduction that is no number", deduction.c_str(), ""},
      {"another tournament's team in a group", foreign_row.c_str(), ""},
      {"another tournament's team in a game", foreign_game.c_str(), ""},
      {"another tournament's team in a knock-out place", foreign_place.c_str(), ""},
      {"server down", kResults, down.Url()},
      {"not http", kResults, "file://" + site_.path().string()},
  };
  for (const Case& c : cases) {
    // Removed first, so a case without a reply leaves no file and the server answers not found.
    site_.Remove("Results.xml");
    if (c.reply) site_.Write("Results.xml", c.reply);
    // Every case sets the address, so the two address cases do not carry over into the next one.
    engine_->SetProperties("downloadurl", c.base.empty() ? server_->Url() : c.base);
    EXPECT_FALSE(engine_->DownloadResults()) << c.what;
    // The file, the current set name and the group in memory all stay as they were.
    EXPECT_EQ(app_.Read("Results/Results.xml"), before) << c.what;
    EXPECT_EQ(engine_->ResultsSet(), "Tournament 2022") << c.what;
    EXPECT_EQ(engine_->GroupTeamID("A", 1), team) << c.what;
  }
  // Empty figures read as 0, and a goal's minute is no figure.
  site_.Write("Results.xml", ResultsWith(" deduction=\"\"", "<f>2</f><etf/><pentakenf>5</pentakenf><minutes>90+4</minutes>"));
  engine_->SetProperties("downloadurl", server_->Url());
  EXPECT_TRUE(engine_->DownloadResults()) << engine_->LastDownloadError();
}

// As a hand edit of the settings file may leave it.
TEST_F(Downloads, AnAddressWithSpaceAroundItIsUsedWithout) {
  site_.Write("message.xml", "<message>Hi</message>");
  engine_->SetProperties("downloadurl", " \n  " + server_->Url() + "\t\n");
  EXPECT_EQ(engine_->DownloadMessage(true), "Hi") << engine_->LastDownloadError();
  // Whitespace alone counts as no address at all, and the error says so.
  engine_->SetProperties("downloadurl", " \n ");
  EXPECT_EQ(engine_->DownloadMessage(true), "[Error]");
  EXPECT_EQ(engine_->LastDownloadError(), "Could not download message.xml: no download address is set.");
}

TEST_F(Downloads, MessageIsTheTextOrEmptyOrAnErrorMark) {
  // No message.xml is on the site: without the argument a failure gives an empty text, and with
  // true it gives the mark "[Error]".
  EXPECT_EQ(engine_->DownloadMessage(), "");
  EXPECT_EQ(engine_->DownloadMessage(true), "[Error]");
  site_.Write("message.xml", "<message>One#EOL#<b>Two</b></message>");
  // Tags are dropped, and the #EOL# marker passes through unchanged.
  EXPECT_EQ(engine_->DownloadMessage(), "One#EOL#Two");
  // A server's error page sent as the message is no message.
  site_.Write("message.xml", "<html><head><title>Error</title></head><body>Service unavailable</body></html>");
  EXPECT_EQ(engine_->DownloadMessage(), "");
  EXPECT_EQ(engine_->DownloadMessage(true), "[Error]");
  // Refused, not merely missing: the page arrived and was rejected.
  EXPECT_TRUE(engine_->LastDownloadRefused());
}

TEST_F(Downloads, DataFileIsSavedOnlyWhenItCameAndItsNameIsPlain) {
  site_.Write("games.xml", "<!DOCTYPE games [<!ATTLIST game gameid ID #REQUIRED>]>"
                          "<games><game gameid=\"A1\"><gametime>20 November 2022 17:00</gametime></game></games>");
  // The served games file is saved in place of the shipped one; the check for A2 shows that the
  // saved file holds only the served game.
  ASSERT_TRUE(engine_->DownloadXML(std::string("games"))) << engine_->LastDownloadError();
  const std::string games = app_.Read("Data/games.xml");
  EXPECT_NE(games.find("gameid=\"A1\""), std::string::npos) << games;
  EXPECT_EQ(games.find("gameid=\"A2\""), std::string::npos) << games;

  const std::string properties = app_.Read("Data/properties.xml");
  site_.Write("properties.xml", "<properties/>");
  // A name the site lacks makes no file.
  EXPECT_FALSE(engine_->DownloadXML(std::string("missing")));
  EXPECT_FALSE(app_.Exists("Data/missing.xml"));
  // A name with a parent step must be refused and must leave the program's properties file as it
  // was.
  EXPECT_FALSE(engine_->DownloadXML(std::string("../Data/properties")));
  EXPECT_EQ(app_.Read("Data/properties.xml"), properties);
}

// Every file of the program folder with its content.
std::map<std::string, std::string> Files(const AppFolder& app) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(app.path()))
    if (entry.is_regular_file()) {
      // Keys are native relative paths, which are passed back to Read; comparing two maps compares
      // every file's bytes.
      const std::string relative = std::filesystem::relative(entry.path(), app.path()).string();
      files[relative] = app.Read(relative);
    }
  return files;
}

// A document type declaring one entity that the text uses `uses` times.
std::string EntityFile(const std::string& root, const std::string& declarations) {
  // Declares big as 1000 'x' characters and uses it 1000 times, so a text of about six thousand
  // characters would expand to a million; the extra declarations go first so that a root can keep
  // its id declarations.
  std::string uses;
  for (int i = 0; i < 1000; ++i) uses += "&big;";
  return "<!DOCTYPE " + root + " [" + declarations + "<!ENTITY big \"" + std::string(1000, 'x') + "\">]><" + root +
         ">" + uses + "</" + root + ">";
}

// A refused file changes no file and nothing in memory.
TEST_F(Downloads, UnreadableOrHostileFilesAreRefusedAsAWhole) {
  // A game time padded with 100000 spaces in a single field.
  const std::string long_time = "<!DOCTYPE games [<!ATTLIST game gameid ID #REQUIRED>]><games><game gameid=\"A1\">"
                                "<gametime>20 November 2022" + std::string(100000, ' ') + "x</gametime></game></games>";
  struct Case {
    const char* what;
    const char* file;
    std::string content;
  };
  // Each case is refused for one thing: a foreign team, ids declared as something else, an entity
  // declaration, a team without a name, an overlong field, an empty or undeclared root, a nested
  // player, or a player outside a team.
  const Case cases[] = {
      {"results of another tournament", "Results.xml",
       "<results><groups><group groupid=\"Z\"><groupteam teamid=\"XYZ\"/></group></groups><games/></results>"},
      {"results declaring the game ids as something else", "Results.xml",
       "<!DOCTYPE results [<!ATTLIST game gameid CDATA #IMPLIED>]><results><groups/><games/></results>"},
      {"results declaring the slot ids as something else", "Results.xml",
       "<!DOCTYPE results [<!ATTLIST koteam koteamid CDATA #IMPLIED>]><results><groups/><games/></results>"},
      {"results declaring an entity", "Results.xml",
       "<!DOCTYPE results [<!ATTLIST game gameid ID #REQUIRED><!ATTLIST koteam koteamid ID #REQUIRED>"
       "<!ENTITY t \"XYZ\">]><results><groups><group groupid=\"Z\"><groupteam teamid=\"&t;\"/></group></groups>"
       "<games/></results>"},
      {"teams declaring an entity", "teams.xml", EntityFile("teams", "<!ATTLIST team teamid ID #REQUIRED>")},
      {"teams with a team without a name", "teams.xml",
       "<!DOCTYPE teams [<!ATTLIST team teamid ID #REQUIRED>]><teams><team teamid=\"QAT\"/></teams>"},
      {"teams declaring the ids as something else", "teams.xml",
       "<!DOCTYPE teams [<!ATTLIST team teamid CDATA #IMPLIED>]><teams><team teamid=\"QAT\"><name>Q</name></team></teams>"},
      {"games with a long game time", "games.xml", long_time},
      {"games declaring the ids as something else", "games.xml",
       "<!DOCTYPE games [<!ATTLIST game gameid CDATA #IMPLIED>]><games><game gameid=\"A1\"><gametime>20 November "
       "2022 17:00</gametime></game></games>"},
      {"games without games", "games.xml", "<!DOCTYPE games [<!ATTLIST game gameid ID #REQUIRED>]><games/>"},
      {"stadia without stadiums or declarations", "stadia.xml", "<stadia/>"},
      {"players with a player inside a player", "players.xml",
       std::string(kPlayersDtd) + "<players><team teamid=\"ARG\"><player playerid=\"ARG01\"><playername>A"
       "</playername><player playerid=\"ARG01\"><playername>B</playername></player></player></team></players>"},
      {"players outside a team", "players.xml",
       std::string(kPlayersDtd) + "<players><player playerid=\"ARG01\"><playername>A</playername></player></players>"},
  };
  // A set other than the default, so a download that switched sets would show.
  engine_->SetResultsSet("Tournament 2022");
  const std::string team = engine_->GroupTeamID("A", 1);
  const std::string player = engine_->PlayerName("ARG01");
  const auto before = Files(app_);
  for (const Case& c : cases) {
    site_.Write(c.file, c.content);
    const std::string file = c.file;
    if (file == "Results.xml") {
      EXPECT_FALSE(engine_->DownloadResults()) << c.what;
    } else if (file == "players.xml") {
      EXPECT_FALSE(engine_->DownloadPlayers()) << c.what;
    } else {
      // Drops ".xml", the four characters that DownloadXML is called without.
      EXPECT_FALSE(engine_->DownloadXML(file.substr(0, file.size() - 4))) << c.what;
    }
    // Removed so that the site holds only the next case's file.
    site_.Remove(c.file);
    // Files, the current set, a group team and a player name must all match the state before the
    // first case.
    EXPECT_EQ(Files(app_), before) << c.what;
    EXPECT_EQ(engine_->ResultsSet(), "Tournament 2022") << c.what;
    EXPECT_EQ(engine_->GroupTeamID("A", 1), team) << c.what;
    EXPECT_EQ(engine_->PlayerName("ARG01"), player) << c.what;
  }
}

// A file written without its id declaration is taken as it is when read from disk: it gets the
// declaration, and the saved file carries it.
TEST_F(Downloads, AFileWithoutItsDeclarationIsTakenAsFromDisk) {
  std::string results = ResultsWith("", "<f>2</f>");
  // Drops the DOCTYPE by erasing everything before the root element.
  results.erase(0, results.find("<results>"));
  app_.Write("Results/Undeclared.xml", results);
  // Read from disk, the undeclared file loads and its figure reads as 2.
  ASSERT_TRUE(engine_->LoadResultsSet("Undeclared").ToBool());
  EXPECT_EQ(engine_->Results("Z1", "f", "QAT").ToString(), "2");

  site_.Write("Results.xml", results);
  ASSERT_TRUE(engine_->DownloadResults()) << engine_->LastDownloadError();
  EXPECT_EQ(engine_->ResultsSet(), "Results");
  EXPECT_EQ(engine_->Results("Z1", "f", "QAT").ToString(), "2");
  // The saved file has gained a DOCTYPE.
  EXPECT_TRUE(app_.Read("Results/Results.xml").find("<!DOCTYPE") != std::string::npos);

  // No DOCTYPE, but a stadium record, unlike the refused "<stadia/>" case; the saved copy gains
  // the stadium id declaration.
  site_.Write("stadia.xml", "<stadia><stadium stadiumid=\"S1\"><name>One</name></stadium></stadia>");
  ASSERT_TRUE(engine_->DownloadXML(std::string("stadia"))) << engine_->LastDownloadError();
  EXPECT_TRUE(app_.Read("Data/stadia.xml").find("<!ATTLIST stadium stadiumid ID") != std::string::npos);
}

TEST_F(Downloads, AMessageDeclaringEntitiesIsNotRead) {
  // With no extra declarations, the message root holds only the entity and its thousand uses.
  site_.Write("message.xml", EntityFile("message", ""));
  EXPECT_EQ(engine_->DownloadMessage(), "");
  EXPECT_EQ(engine_->DownloadMessage(true), "[Error]");
}

TEST_F(Downloads, PlayersMergeIntoTheLocalSquadsWithoutSaving) {
  const std::string saved = app_.Read("Data/players.xml");
  // QAT01 is placed under ARG on the server, and NEW01 under a team NEW that does not exist
  // locally.
  site_.Write("players.xml", std::string(kPlayersDtd) +
                                 "<players><team teamid=\"ARG\"><player playerid=\"QAT01\">"
                                 "<playername>Renamed</playername></player></team>"
                                 "<team teamid=\"NEW\"><player playerid=\"NEW01\"><playername>Fresh</playername>"
                                 "</player></team></players>");
  ASSERT_TRUE(engine_->DownloadPlayers()) << engine_->LastDownloadError();
  EXPECT_EQ(engine_->PlayerName("QAT01"), "Renamed");
  EXPECT_EQ(engine_->PlayerTeam("QAT01").ToString(), "QAT");  // keeps his local team
  EXPECT_EQ(engine_->PlayerName("NEW01"), "Fresh");
  EXPECT_EQ(engine_->PlayerTeam("NEW01").ToString(), "NEW");
  // A player that the server leaves out stays.
  EXPECT_TRUE(engine_->PlayerExists("QAT02"));
  // The merge is in memory only: the players are not marked changed and the saved file is
  // untouched.
  EXPECT_FALSE(engine_->PlayersChanged());
  EXPECT_EQ(app_.Read("Data/players.xml"), saved);

  site_.Remove("players.xml");
  // With no file on the site the download fails, and the merged name stays in memory.
  EXPECT_FALSE(engine_->DownloadPlayers());
  EXPECT_EQ(engine_->PlayerName("QAT01"), "Renamed");
}

TEST_F(Downloads, LinksWriteTheBarPageAndFetchEachNewPlainFileOnce) {
  WriteLocalSite();
  // A local copy of a listed file, which must not be fetched again.
  app_.Write("WBBar/kept.gif", "old");
  const std::string properties = app_.Read("Data/properties.xml");
  ASSERT_TRUE(engine_->DownloadLinks());

  EXPECT_EQ(engine_->Link("game", "1"), "http://example.invalid/g1");
  EXPECT_EQ(engine_->Link("team", "ARG"), "http://example.invalid/arg");
  // Ids belong to their kind: team "1" has no link although game "1" has one.
  EXPECT_EQ(engine_->Link("team", "1"), "");
  EXPECT_EQ(engine_->Link("tab", "0"), "");
  const std::string bar = app_.Read("WBBar/WBBar.htm");
  // rfind from position 0 tests that the page starts with <html>.
  EXPECT_EQ(bar.rfind("<html>", 0), 0u) << bar;
  EXPECT_NE(bar.find("Bar"), std::string::npos);
  // The four bytes decoded from Files/logo.xml, zero byte included.
  EXPECT_EQ(app_.Read("WBBar/logo.gif"), std::string("GIF\0", 4));
  EXPECT_EQ(app_.Read("WBBar/kept.gif"), "old");
  // None of the climbing names, the name without an extension or the broken file is written.
  EXPECT_FALSE(app_.Exists("Data/evil.txt"));
  EXPECT_FALSE(app_.Exists("WBBar/noext"));
  EXPECT_FALSE(app_.Exists("WBBar/broken.gif"));
  EXPECT_EQ(app_.Read("Data/properties.xml"), properties);
  // Where "../../Data/properties.xml" from the bar folder would land, above the program folder.
  EXPECT_FALSE(std::filesystem::exists(app_.path().parent_path() / "Data/properties.xml"));
}

TEST_F(Downloads, FailedLinkBarLeavesThePageAlone) {
  WriteLocalSite();
  site_.Remove("s/locallink.xml");
  const std::string bar = app_.Read("WBBar/WBBar.htm");
  EXPECT_FALSE(engine_->DownloadLinks());
  // The bar page is written only when locallink.xml arrives.
  EXPECT_EQ(app_.Read("WBBar/WBBar.htm"), bar);
  EXPECT_EQ(engine_->Link("game", "1"), "http://example.invalid/g1");  // links came before the failure
}

TEST_F(Downloads, LinkWithoutALinksFileIsEmpty) {
  app_.Remove("Data/links.xml");
  // A second engine on the same folder after the links file is removed; the result of LoadAll is
  // not checked.
  auto engine = testing_support::NewEngine(app_);
  engine->LoadAll();
  EXPECT_EQ(engine->Link("game", "1"), "");
  EXPECT_EQ(engine_->Link("game", "1"), "");  // the shipped links file holds none
}

TEST_F(Downloads, HomeWritesPagesAndFilesThenRecordsTheVersion) {
  WriteLocalSite();
  const std::string properties = app_.Read("Data/properties.xml");
  ASSERT_TRUE(engine_->DownloadHome());
  // The unnamed page becomes index.htm, and the named one keeps its name.
  EXPECT_NE(app_.Read("WBHome/index.htm").find("Welcome"), std::string::npos);
  EXPECT_EQ(app_.Read("WBHome/index.htm").rfind("<html>", 0), 0u);
  EXPECT_NE(app_.Read("WBHome/news.htm").find("News"), std::string::npos);
  EXPECT_EQ(app_.Read("WBHome/pic.png"), "png");
  // The page named into Data was not written.
  EXPECT_EQ(app_.Read("Data/properties.xml"), properties);
  EXPECT_NE(app_.Read("Data/HomeVersion.xml").find("version=\"2\""), std::string::npos);
  EXPECT_TRUE(engine_->HasHomeSite());

  // The same version again writes nothing.
  app_.Write("WBHome/index.htm", "mine");
  // Version 2 is already recorded, so the download succeeds without writing, and the local "mine"
  // stays.
  EXPECT_TRUE(engine_->DownloadHome());
  EXPECT_EQ(app_.Read("WBHome/index.htm"), "mine");
}

TEST_F(Downloads, FailedHomeIsReportedAndTriedAgain) {
  WriteLocalSite();
  const std::string page = app_.Read("WBHome/index.htm");
  // Without Home.xml the download fails before any page or version is written.
  site_.Remove("s/Home.xml");
  EXPECT_FALSE(engine_->DownloadHome());
  // The shipped folder has no HomeVersion.xml, and none is written.
  EXPECT_FALSE(app_.Exists("Data/HomeVersion.xml"));
  EXPECT_EQ(app_.Read("WBHome/index.htm"), page);

  site_.Write("s/Home.xml", "<home><html><body>Welcome</body></html></home>");
  // Version 2 was never recorded, so the same version is fetched again and written.
  EXPECT_TRUE(engine_->DownloadHome());
  EXPECT_NE(app_.Read("WBHome/index.htm").find("Welcome"), std::string::npos);

  site_.Remove("s/HomeVersion.xml");
  // HomeVersion.xml is fetched on every call; without it the download fails even though version 2
  // is recorded.
  EXPECT_FALSE(engine_->DownloadHome());
}

// Names are encoded in the address: each file arrives with its own bytes, never another's.
TEST_F(Downloads, PageFileNamesAreEncodedInTheirAddresses) {
  WriteLocalSite();
  // Each name holds a character with meaning in an address: a space, '#', '%' or '?'.
  site_.Write("s/locallink.xml", "<locallink><html><body>Bar</body></html><file name=\"a b.gif\"/>"
                                 "<file name=\"x#y.gif\"/><file name=\"p%41.gif\"/><file name=\"q?r.gif\"/></locallink>");
  site_.Write("s/Files/a b.xml", FileDocument("c3BhY2U="));  // "space"
  site_.Write("s/Files/x#y.xml", FileDocument("aGFzaA=="));  // "hash"
  site_.Write("s/Files/p%41.xml", FileDocument("cGVy"));     // "per"
  site_.Write("s/Files/q?r.xml", FileDocument("cXVlcnk="));  // "query"
  // What the names would fetch unencoded.
  site_.Write("s/Files/x", FileDocument("d3Jvbmc="));
  site_.Write("s/Files/pA.xml", FileDocument("d3Jvbmc="));
  site_.Write("s/Files/q", FileDocument("d3Jvbmc="));
  ASSERT_TRUE(engine_->DownloadLinks());
  // Each saved file keeps the name as listed, characters and all.
  EXPECT_EQ(app_.Read("WBBar/a b.gif"), "space");
  EXPECT_EQ(app_.Read("WBBar/x#y.gif"), "hash");
  EXPECT_EQ(app_.Read("WBBar/p%41.gif"), "per");
  EXPECT_EQ(app_.Read("WBBar/q?r.gif"), "query");
}

// The version is recorded only when every file arrived; the missing one comes next time.
TEST_F(Downloads, AFailedHomeFileFailsTheHomeAndIsFetchedNextTime) {
  WriteLocalSite();
  // Only the home's one file is missing.
  site_.Remove("s/Files/pic.xml");
  EXPECT_FALSE(engine_->DownloadHome());
  // The pages are written before the failing file.
  EXPECT_NE(app_.Read("WBHome/index.htm").find("Welcome"), std::string::npos);
  EXPECT_FALSE(app_.Exists("WBHome/pic.png"));
  // No version is recorded, so the next call fetches the home again.
  EXPECT_FALSE(app_.Exists("Data/HomeVersion.xml"));

  site_.Write("s/Files/pic.xml", FileDocument("cG5n"));
  EXPECT_TRUE(engine_->DownloadHome());
  EXPECT_EQ(app_.Read("WBHome/pic.png"), "png");
  EXPECT_NE(app_.Read("Data/HomeVersion.xml").find("version=\"2\""), std::string::npos);
}

// Each member against a server that never answers, all at once on engines of their own: each
// gives up after the silence, once, however many files it would fetch.
TEST(SilentServer, EveryMemberGivesUpOnceAfterTheSilence) {
  using Clock = std::chrono::steady_clock;
  // Only silent_seconds is read here; the engine is given all three values.
  const kelvane::net::Limits limits{10, 60, 1};
  const auto silence = std::chrono::seconds(limits.silent_seconds);
  // The test requires that it accepts connections and never answers.
  testing_support::SilentServer server;
  ASSERT_FALSE(server.Url().empty());
  // Six members run on six engines with six folders, so none shares state with another and all
  // wait at the same time.
  const std::vector<std::pair<const char*, std::function<void(kelvane::Pitchlog&)>>> members = {
      {"DownloadResults", [](kelvane::Pitchlog& e) { EXPECT_FALSE(e.DownloadResults()); }},
      {"DownloadMessage", [](kelvane::Pitchlog& e) { EXPECT_EQ(e.DownloadMessage(true), "[Error]"); }},
      {"DownloadXML", [](kelvane::Pitchlog& e) { EXPECT_FALSE(e.DownloadXML(std::string("games"))); }},
      {"DownloadPlayers", [](kelvane::Pitchlog& e) { EXPECT_FALSE(e.DownloadPlayers()); }},
      {"DownloadLinks", [](kelvane::Pitchlog& e) { EXPECT_FALSE(e.DownloadLinks()); }},
      {"DownloadHome", [](kelvane::Pitchlog& e) { EXPECT_FALSE(e.DownloadHome()); }},
  };
  std::vector<std::unique_ptr<AppFolder>> apps;
  std::vector<std::unique_ptr<kelvane::Pitchlog>> engines;
  std::vector<std::map<std::string, std::string>> before;
  for (size_t i = 0; i < members.size(); ++i) {
    apps.push_back(std::make_unique<AppFolder>());
    engines.push_back(testing_support::NewEngine(*apps.back()));
    ASSERT_TRUE(engines.back()->LoadAll().ToBool());
    engines.back()->SetProperties("downloadurl", server.Url());
    engines.back()->SetDownloadLimits(limits);
    // Taken before any thread starts.
    before.push_back(Files(*apps.back()));
  }
  // The silence runs on the wall clock; each thread's own time shows it did not wait twice.
  std::vector<Clock::duration> took(members.size()), took_own(members.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < members.size(); ++i)
    threads.emplace_back([&, i] {
      const testing_support::ThreadClock own;
      const auto start = Clock::now();
      members[i].second(*engines[i]);
      took[i] = Clock::now() - start;
      took_own[i] = own.Elapsed();
    });
  // Every thread is joined before any result is read.
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < members.size(); ++i) {
    // The connection was there: the server did not answer.
    EXPECT_TRUE(engines[i]->LastDownloadUnanswered()) << members[i].first;
    EXPECT_NE(engines[i]->LastDownloadError().find("did not answer"), std::string::npos) << members[i].first;
    // The transfer library times the silence on its own clock, read once per pass of its loop.
    EXPECT_GE(took[i], silence - std::chrono::milliseconds(100)) << members[i].first;
    // Under twice the silence in thread time shows that each member gave up after one silence, not
    // one per file.
    EXPECT_LT(took_own[i], 2 * silence) << members[i].first;
    EXPECT_EQ(Files(*apps[i]), before[i]) << members[i].first;
  }
}

// Counts the transfers that begin.
struct CountingHook : kelvane::net::TransferHook {
  int begun = 0;
  // The comma expression counts the transfer and then returns true; Progress also returns true,
  // and End does nothing.
  bool Begin(const std::string&) override { return ++begun, true; }
  bool Progress(int64_t, int64_t) override { return true; }
  void End(bool, const std::string&) override {}
};

// While a hook is set, a server that failed is not asked again; without one, each member asks.
TEST_F(Downloads, AFailedServerIsNotAskedAgainInTheSameCommand) {
  const testing_support::RefusingPort down;
  engine_->SetProperties("downloadurl", down.Url());
  auto hook = std::make_shared<CountingHook>();
  engine_->SetDownloadHook(hook);
  EXPECT_FALSE(engine_->DownloadResults());
  EXPECT_FALSE(engine_->DownloadLinks());
  EXPECT_FALSE(engine_->DownloadHome());
  // Only DownloadResults began a transfer; the other two members did not ask the server that had
  // failed.
  EXPECT_EQ(hook->begun, 1);

  engine_->SetDownloadHook(nullptr);  // the command ended
  engine_->SetDownloadHook(hook);
  EXPECT_FALSE(engine_->DownloadHome());
  // Setting the hook again starts a new command, so the server is asked again.
  EXPECT_EQ(hook->begun, 2);

  // A missing file is no failure of the server.
  engine_->SetProperties("downloadurl", server_->Url());
  EXPECT_FALSE(engine_->DownloadResults());
  EXPECT_FALSE(engine_->DownloadPlayers());
  // Two more: each missing file was asked for, since a 404 does not count as a failed server.
  EXPECT_EQ(hook->begun, 4);
}

// A server that misbehaved is told in the program's words, and named for the files after it by
// what it did, not as one that could not be reached.
TEST_F(Downloads, AServerThatMisbehavedIsNamedForWhatItDid) {
  using testing_support::CannedServer;
  // The headers promise 1000 bytes, and the body sends the 9 of "<results>".
  const std::string part = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<results>";
  // By the expected messages, slow keeps the connection open, cut closes it after the part, and
  // loop redirects to /x and closes.
  const CannedServer slow(part), cut(part, CannedServer::After::kClose),
      loop("HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n", CannedServer::After::kClose);
  struct Case {
    std::string server;
    std::string results;  // after "Could not download Results.xml: "
    std::string message;  // after "Could not download message.xml: "
  };
  const Case cases[] = {
      {slow.Url(), "only 9 of 1000 bytes arrived in the time allowed", "the server S sent too slowly a moment ago"},
      {cut.Url(), "only 9 of 1000 bytes arrived before the server S closed the connection",
       "the server S cut its reply short a moment ago"},
      // Asked again: the server answers, so the address is at fault.
      {loop.Url(), "the server S sent the download on to another address more than 5 times, round in a loop; check "
                   "the download address",
       "the server S sent the download on to another address more than 5 times, round in a loop; check the download "
       "address"},
  };
  engine_->SetDownloadLimits({10, 2, 1});
  for (const Case& c : cases) {
    // Puts the server's address in place of the "S" that starts seven characters after "server",
    // so "the server S sent" becomes "the server <address> sent".
    const auto named = [&c](std::string text) {
      if (const size_t s = text.find("server S"); s != std::string::npos)
        text.replace(s + 7, 1, c.server);
      return text;
    };
    engine_->SetProperties("downloadurl", c.server);
    engine_->SetDownloadHook(nullptr);  // a command of its own
    engine_->SetDownloadHook(std::make_shared<CountingHook>());
    EXPECT_FALSE(engine_->DownloadResults());
    // The results download reports how many bytes arrived out of how many were promised.
    EXPECT_EQ(engine_->LastDownloadError(), "Could not download Results.xml: " + named(c.results) + ".");
    EXPECT_FALSE(engine_->LastDownloadUnanswered()) << c.results;
    EXPECT_EQ(engine_->DownloadMessage(true), "[Error]");
    // The message download in the same command reports what the server did a moment earlier rather
    // than asking again, and still not as an unanswered server.
    EXPECT_EQ(engine_->LastDownloadError(), "Could not download message.xml: " + named(c.message) + ".");
    EXPECT_FALSE(engine_->LastDownloadUnanswered()) << c.results;
  }
}

TEST_F(Downloads, HasHomeSiteFollowsTheIndexPage) {
  // The shipped folder holds WBHome/index.htm.
  EXPECT_TRUE(engine_->HasHomeSite());
  app_.Remove("WBHome/index.htm");
  EXPECT_FALSE(engine_->HasHomeSite());
}

}  // namespace
