// Downloads that came as something else (a server's error page, a file of another kind) leave
// every local file, and the squads in memory, as they were.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>

#include "tests/engine/fixture.h"
#include "tests/support/local_http_server.h"

namespace {

using testing_support::AppFolder;

// Declares the team and player ids as XML IDs; the players cases put it in front of what they
// serve, so each case differs only in the body after it.
constexpr char kPlayersDtd[] =
    "<!DOCTYPE players [<!ATTLIST team teamid ID #REQUIRED><!ATTLIST player playerid ID #REQUIRED>]>";
// A web server's not-found page, served under a data file's name; each member must refuse it
// rather than save it or read it.
constexpr char kErrorPage[] =
    "<!DOCTYPE html><html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>";

// Every file below the folder with its bytes.
std::map<std::string, std::string> Files(const AppFolder& folder) {
  // Keyed by path relative to the folder, so two snapshots of one folder compare entry by entry: a
  // file added, removed or changed by a single byte makes the maps unequal. Only regular files are
  // taken, so a new empty folder does not show.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
    if (entry.is_regular_file()) {
      // generic_string gives forward slashes on every platform, the form the tests pass to Read
      // and Write.
      const std::string relative = std::filesystem::relative(entry.path(), folder.path()).generic_string();
      files[relative] = folder.Read(relative);
    }
  return files;
}

// Each test gets a fresh program folder and an empty site folder served over HTTP; writing a file
// into the site folder is how a test chooses what the next download receives.
class DownloadChecks : public testing::Test {
 protected:
  void SetUp() override {
    // The server serves the site folder; an empty address means it did not start, and the failed
    // assertion ends SetUp so the test body does not run.
    server_ = std::make_unique<testing_support::LocalHttpServer>(site_.path());
    ASSERT_FALSE(server_->Url().empty()) << "the local HTTP server did not start";
    // The files that the link bar and home downloads keep, so that a change would show.
    app_.Write("Data/LocalLink.xml", "<locallink><html><body>Bar</body></html></locallink>");
    app_.Write("Data/HomeVersion.xml", "<home version=\"1\"/>");
    app_.Write("Data/Home.xml", "<home><html><body>Home</body></html></home>");
    app_.Write("Data/links.xml", "<links><game id=\"1\">http://example.invalid/g1</game></links>");
    // The files above are written before the engine is made and loaded, so the links in memory
    // hold the one game link that the tests read back after a refused download.
    engine_ = testing_support::NewEngine(app_);
    ASSERT_TRUE(engine_->LoadAll().ToBool());
    // Set after LoadAll, the address points every download of the test at the local server.
    engine_->SetProperties("downloadurl", server_->Url());
  }
  // Stops the server at the end of each test, before the fixture's members are destroyed.
  void TearDown() override { server_.reset(); }

  AppFolder app_;
  // Starts with no files, so a name that no test wrote gets the server's not-found answer;
  // EachFailureSaysWhy relies on this for absent.xml.
  AppFolder site_{AppFolder::kEmpty};
  std::unique_ptr<testing_support::LocalHttpServer> server_;
  std::unique_ptr<kelvane::Pitchlog> engine_;
};

TEST_F(DownloadChecks, AFileOfAnotherKindReplacesNoFile) {
  const std::string teams = app_.Read("Data/teams.xml");
  // The program's own teams file is a readable data file of the wrong kind, a case that a check
  // for error pages alone would not catch.
  const std::pair<const char*, std::string> served[] = {{"an error page", kErrorPage}, {"a teams file", teams}};
  // One snapshot serves all ten downloads: a refusal that still wrote anything would make this
  // comparison and every later one fail.
  const auto before = Files(app_);
  for (const char* file : {"statscolumns", "links", "locallink", "HomeVersion", "Home"}) {
    for (const auto& [what, content] : served) {
      // The next case overwrites the same site name, so each download sees only its own content.
      site_.Write(std::string(file) + ".xml", content);
      EXPECT_FALSE(engine_->DownloadXML(file)) << file << " as " << what;
      EXPECT_EQ(Files(app_), before) << file << " as " << what;
    }
  }
}

TEST_F(DownloadChecks, TheLinkBarAndHomeDownloadsTakeNoErrorPage) {
  // All four files that the two members fetch are error pages, whichever one each member asks for
  // first.
  for (const char* file : {"links", "locallink", "HomeVersion", "Home"}) site_.Write(std::string(file) + ".xml", kErrorPage);
  const auto before = Files(app_);
  EXPECT_FALSE(engine_->DownloadLinks());
  EXPECT_FALSE(engine_->DownloadHome());
  EXPECT_EQ(Files(app_), before);
  // The game link from the fixture's links.xml still answers, so the refused download neither
  // replaced nor cleared the links in memory.
  EXPECT_EQ(engine_->Link("game", "1"), "http://example.invalid/g1");
}

TEST_F(DownloadChecks, FilesOfTheirKindAreTaken) {
  // Three entries are the program's own files served back; the other four are the smallest
  // documents of their kind. The test requires only that each is taken, not what gets written.
  const std::pair<const char*, std::string> good[] = {
      {"statscolumns", app_.Read("Data/statscolumns.xml")},
      {"links", "<links/>"},
      {"stadia", app_.Read("Data/stadia.xml")},
      {"sweepoptions", app_.Read("Data/sweepoptions.xml")},
      {"locallink", "<locallink><html><body>New bar</body></html><file name=\"a.gif\"/></locallink>"},
      {"HomeVersion", "<home version=\"2\"/>"},
      {"Home", "<home><html><body>New</body></html><html name=\"b.htm\"/></home>"},
  };
  for (const auto& [file, content] : good) {
    site_.Write(std::string(file) + ".xml", content);
    EXPECT_TRUE(engine_->DownloadXML(file)) << file;
  }
}

// Files that must hold records and hold none would blank every stadium or sweep option, and a
// server's answer is no links file.
TEST_F(DownloadChecks, AFileWithoutItsRecordsReplacesNoFile) {
  // Each entry fails for its own reason: an empty sweep options root; an option with an id and
  // nothing more; an empty stadia root; a stadium without an id; a complete stadium under a teams
  // root and type; a server's error element; a links root holding text and no link.
  const std::pair<const char*, std::string> served[] = {
      {"sweepoptions", "<!DOCTYPE sweepoptions [<!ATTLIST option optionid ID #REQUIRED>]><sweepoptions/>"},
      {"sweepoptions", "<!DOCTYPE sweepoptions [<!ATTLIST option optionid ID #REQUIRED>]>"
                       "<sweepoptions><option optionid=\"a\"/></sweepoptions>"},
      {"stadia", "<!DOCTYPE stadia [<!ATTLIST stadium stadiumid ID #REQUIRED>]><stadia/>"},
      {"stadia", "<!DOCTYPE stadia [<!ATTLIST stadium stadiumid ID #REQUIRED>]>"
                 "<stadia><stadium><name>Nameless</name></stadium></stadia>"},
      {"stadia", "<!DOCTYPE teams [<!ATTLIST stadium stadiumid ID #REQUIRED>]>"
                 "<teams><stadium stadiumid=\"a\"><name>A</name></stadium></teams>"},
      {"links", "<error>Not found</error>"},
      {"links", "<links>Not found</links>"},
  };
  // Taken once before any case and compared after each refused download.
  const auto before = Files(app_);
  for (const auto& [file, content] : served) {
    site_.Write(std::string(file) + ".xml", content);
    EXPECT_FALSE(engine_->DownloadXML(file)) << content;
    EXPECT_EQ(Files(app_), before) << content;
  }
  // The site now holds only the last links case and none of the other files this member fetches,
  // so it fails, and the game link must still be the fixture's.
  EXPECT_FALSE(engine_->DownloadLinks());
  EXPECT_EQ(engine_->Link("game", "1"), "http://example.invalid/g1");
}

// Sweep options that no longer hold what a sweep was made from would hide its choices while they
// are still charged; an option that only moved to its name's key is still found.
TEST_F(DownloadChecks, SweepOptionsKeepEveryOptionASweepUses) {
  // Two sweeps use Tournament Winner and one uses Runner Up; the expected message names only the
  // first two, in the order they were added.
  engine_->AddSweep("Office Winner", "Tournament Winner", "stake", 5);
  engine_->AddSweep("Floor Winner", "Tournament Winner", "fun");
  engine_->AddSweep("Podium", "Runner Up", "fun");
  const std::string options = app_.Read("Data/sweepoptions.xml");
  // Taken after the sweeps were added, so whatever AddSweep saved is part of what must stay.
  const auto before = Files(app_);
  // The lazy [\s\S]*? stops at the first closing tag after the option's start, so only that one
  // option is removed, and unlike . it also matches the line breaks inside it.
  const std::string dropped = std::regex_replace(
      options, std::regex(R"(<option optionid="tournament_winner">[\s\S]*?</option>)"), "");
  // Keeps every id and changes every occurrence of the name text; it must be refused just as the
  // removal is, so an unchanged id alone does not keep a sweep's option.
  const std::string renamed = std::regex_replace(options, std::regex("Tournament Winner"), "Champion");
  for (const std::string& served : {dropped, renamed}) {
    site_.Write("sweepoptions.xml", served);
    EXPECT_FALSE(engine_->DownloadXML("sweepoptions"));
    EXPECT_EQ(engine_->LastDownloadError(),
              "The downloaded file sweepoptions.xml no longer holds the option that the sweeps \"Office Winner\", "
              "\"Floor Winner\" are made from; your own file is kept.");
    EXPECT_EQ(Files(app_), before);
  }
  // Changes only the id and keeps the name text; this one must be taken.
  site_.Write("sweepoptions.xml", std::regex_replace(options, std::regex("\"tournament_winner\""), "\"winner\""));
  EXPECT_TRUE(engine_->DownloadXML("sweepoptions")) << engine_->LastDownloadError();
}

// Each download below fails on a player that the squads can't take after others were merged.
TEST_F(DownloadChecks, PlayersThatFailHalfWayLeaveTheSquadsAsTheyWere) {
  // The first three cases put acceptable changes, renaming QAT01 and adding QAT77, before the
  // record that clashes, so the checks below catch a merge that kept whatever it read before the
  // clash.
  const std::pair<const char*, std::string> cases[] = {
      {"a new team whose id a player holds",
       "<players><team teamid=\"QAT\"><player playerid=\"QAT01\"><playername>Renamed</playername></player>"
       "<player playerid=\"QAT77\"><playername>New</playername></player></team>"
       "<team teamid=\"ARG01\"><player playerid=\"ZZZ01\"/></team></players>"},
      {"a player whose id a team holds",
       "<players><team teamid=\"QAT\"><player playerid=\"QAT77\"><playername>New</playername></player>"
       "<player playerid=\"ARG\"><playername>Team</playername></player></team></players>"},
      {"a new player whose id his own new team holds",
       "<players><team teamid=\"QAT\"><player playerid=\"QAT77\"/></team>"
       "<team teamid=\"NEW\"><player playerid=\"NEW\"/></team></players>"},
      {"an error page", kErrorPage},
  };
  // The name and the whole squad list are read before any download and compared after each one.
  const std::string name = engine_->PlayerName("QAT01");
  const kelvane::Variant squads = engine_->PlayerList();
  for (const auto& [what, content] : cases) {
    site_.Write("players.xml", std::string(kPlayersDtd) + content);
    EXPECT_FALSE(engine_->DownloadPlayers()) << what;
    EXPECT_EQ(engine_->PlayerName("QAT01"), name) << what;
    EXPECT_FALSE(engine_->PlayerExists("QAT77")) << what;
    // In the third case NEW would be both a team id and a player id.
    EXPECT_FALSE(engine_->PlayerExists("NEW")) << what;
    EXPECT_TRUE(engine_->PlayerList() == squads) << what;
  }
}

// What the program tells the user: a file that arrived and was refused names itself and its
// fault; a file that did not arrive says why, and is no refusal.
TEST_F(DownloadChecks, EachFailureSaysWhy) {
  using Call = std::function<bool(kelvane::Pitchlog&)>;
  // Never called: the loop compares a case's call with this lambda's address and then calls
  // DownloadXML with the case's file name, which a lambda given only the engine would not have.
  const Call data_file = [](kelvane::Pitchlog&) { return false; };  // stands for DownloadXML of the case's file
  const Call results = [](kelvane::Pitchlog& e) { return e.DownloadResults(); };
  const Call players = [](kelvane::Pitchlog& e) { return e.DownloadPlayers(); };
  // Counts as taken unless the member returns the error mark "[Error]".
  const Call message = [](kelvane::Pitchlog& e) { return e.DownloadMessage(true) != "[Error]"; };
  struct Case {
    const char* file;
    std::string served;
    const Call* call;
    const char* reason;
  };
  // Every reason names the file and ends with what was kept: the local file, the results, the
  // squads, or, for the message, that nothing was changed. The last two message cases differ only
  // in their root element and must give different wording.
  const Case cases[] = {
      {"stadia", "<!DOCTYPE stadia [<!ATTLIST stadium stadiumid ID #REQUIRED>]><stadia/>", &data_file,
       "The downloaded file stadia.xml holds no stadiums; your own file is kept."},
      {"sweepoptions", "<!DOCTYPE sweepoptions [<!ATTLIST option optionid ID #REQUIRED>]><sweepoptions/>", &data_file,
       "The downloaded file sweepoptions.xml holds no sweep options; your own file is kept."},
      {"stadia",
       "<!DOCTYPE stadia [<!ATTLIST stadium stadiumid CDATA #IMPLIED>]><stadia><stadium stadiumid=\"a\"><name>A"
       "</name></stadium></stadia>",
       &data_file,
       "The downloaded file stadia.xml does not declare the ids of its stadium records; your own file is kept."},
      {"links", "<error>Not found</error>", &data_file,
       "The downloaded file links.xml holds only the server's answer \"Not found\"; your own file is kept."},
      {"stadia", app_.Read("Data/teams.xml"), &data_file,
       "The downloaded file stadia.xml is a teams file, not a stadia file; your own file is kept."},
      {"games", kErrorPage, &data_file,
       "The downloaded file games.xml is a web page, not a data file; your own file is kept."},
      {"teams", "<teams><team", &data_file,
       "The downloaded file teams.xml is not a readable XML file; your own file is kept."},
      {"Home", "<home/>", &data_file, "The downloaded file Home.xml holds no page; your own file is kept."},
      {"Results", app_.Read("Data/teams.xml"), &results,
       "The downloaded file Results.xml holds no groups; your results are kept."},
      {"Results", kErrorPage, &results, "The downloaded file Results.xml is a web page, not a results file; your results are kept."},
      {"Results", "<error>Not found</error>", &results,
       "The downloaded file Results.xml holds only the server's answer \"Not found\"; your results are kept."},
      {"players", kErrorPage, &players, "The downloaded file players.xml is a web page, not a players file; your squads are kept."},
      {"players", std::string(kPlayersDtd) + "<players/>", &players,
       "The downloaded file players.xml holds no players; your squads are kept."},
      {"players",
       std::string(kPlayersDtd) + "<players><team teamid=\"QAT\"><player playerid=\"ARG\"/></team></players>", &players,
       "The downloaded file players.xml uses an id that your squads already give to another player or team; your "
       "squads are kept."},
      {"message", "Kick-off tonight", &message,
       "The downloaded file message.xml is not a readable XML file; nothing was changed."},
      {"message", app_.Read("Data/teams.xml"), &message,
       "The downloaded file message.xml is a teams file, not a message file; nothing was changed."},
      {"message", "<status>Service unavailable</status>", &message,
       "The downloaded file message.xml holds only the server's answer \"Service unavailable\"; nothing was changed."},
      {"message", "<error>Service unavailable</error>", &message,
       "The downloaded file message.xml is the server's error \"Service unavailable\", not a message; nothing was "
       "changed."},
  };
  for (const Case& c : cases) {
    site_.Write(std::string(c.file) + ".xml", c.served);
    // Files written by earlier cases stay on the site; each case overwrites only its own file's
    // name.
    const bool taken = c.call == &data_file ? engine_->DownloadXML(c.file) : (*c.call)(*engine_);
    EXPECT_FALSE(taken) << c.reason;
    EXPECT_EQ(engine_->LastDownloadError(), c.reason);
    // Every case here is a file that arrived and was refused, so the flag must be set along with
    // the reason.
    EXPECT_TRUE(engine_->LastDownloadRefused()) << c.reason;
  }

  // A download that succeeds leaves no reason from an earlier one.
  site_.Write("stadia.xml", app_.Read("Data/stadia.xml"));
  // The program's own stadia file, served back, must be taken.
  EXPECT_TRUE(engine_->DownloadXML("stadia"));
  EXPECT_EQ(engine_->LastDownloadError(), "");
  EXPECT_FALSE(engine_->LastDownloadRefused());

  // A file the server doesn't have, and a server nobody answers at, are no refusals.
  EXPECT_FALSE(engine_->DownloadXML("absent"));
  // absent.xml was never written to the site, so the server answers 404; since the server did
  // answer, this is neither a refusal nor an unreached server.
  EXPECT_EQ(engine_->LastDownloadError(), "Could not download absent.xml: the server answered with status 404.");
  EXPECT_FALSE(engine_->LastDownloadRefused());
  EXPECT_FALSE(engine_->LastDownloadUnreached());
  // Points the three members at an address that the test requires to count as unreached, with no
  // answer and no refusal reported.
  const testing_support::RefusingPort down;
  engine_->SetProperties("downloadurl", down.Url());
  for (const Call* call : {&results, &players, &message}) {
    EXPECT_FALSE((*call)(*engine_));
    EXPECT_TRUE(engine_->LastDownloadError().starts_with("Could not download ")) << engine_->LastDownloadError();
    EXPECT_FALSE(engine_->LastDownloadRefused()) << engine_->LastDownloadError();
    EXPECT_FALSE(engine_->LastDownloadUnanswered()) << engine_->LastDownloadError();
    EXPECT_TRUE(engine_->LastDownloadUnreached()) << engine_->LastDownloadError();
  }
}

}  // namespace
