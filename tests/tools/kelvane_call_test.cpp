// kelvane-call end to end: registration, then JSON lines in and out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder holding a copy of the data folder as the program folder,
// plus its own registry, with the library registered into it before the test body runs.
class KelvaneCall : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at once apart; remove_all first
    // clears whatever an earlier run with the same id left.
    dir_ = fs::temp_directory_path() / ("kelvane-call-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(PITCHLOG_DATA_DIR, dir_ / "app", fs::copy_options::recursive);
    // Prefix for every command: the shell sets KELVANE_REGISTRY to a path in dir_ for that command
    // alone, and the trailing space separates it from the program path that follows.
    registry_ = "KELVANE_REGISTRY='" + (dir_ / "registry").string() + "' ";
    // A nonzero exit fails SetUp, and the test body is then skipped.
    ASSERT_EQ(std::system((registry_ + KELVANE_CALL " --register " KELVANE_LIBRARY).c_str()), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs kelvane-call on the lines and returns what it printed.
  std::string Run(const std::string& lines, const std::string& caller = KELVANE_CALL) {
    // The temporary ofstream is flushed and closed at the end of this statement, before the
    // command reads the file.
    std::ofstream(dir_ / "in") << lines;
    // Paths are single-quoted for the shell, and stderr is merged into stdout, so error messages
    // and loader output land in the returned text.
    std::string command = registry_ + "'" + caller + "' --app-path '" + (dir_ / "app").string() + "' < '" +
                          (dir_ / "in").string() + "' 2>&1";
    std::string out;
    // popen runs the command through the shell; the loop reads until end of file, which comes once
    // kelvane-call exits.
    FILE* pipe = popen(command.c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // The exit status is discarded; the tests judge only by the printed text.
    pclose(pipe);
    return out;
  }

  fs::path dir_;
  std::string registry_;
};

TEST_F(KelvaneCall, LoadAllAndMissingResults) {
  EXPECT_EQ(Run("[\"LoadAll\"]\n"), "true\n");
  fs::remove(dir_ / "app/Results/Results.xml");
  // Once Results/Results.xml is gone, LoadAll prints false rather than an error.
  EXPECT_EQ(Run("[\"LoadAll\"]\n"), "false\n");
}

// Nine requests give exactly nine lines: every request, malformed ones included, gets one line,
// and an error comes back as an {"error": ...} object without stopping the rest.
TEST_F(KelvaneCall, LetsArraysAndErrorsLineByLine) {
  std::istringstream out(Run("[\"LoadAll\"]\n"
                             "[\"Let\", \"Properties\", \"timedifference\", -4.5]\n"
                             "[\"TimeDifference\"]\n"
                             "[\"ResultsSetsArray\"]\n"
                             "[\"NoSuchMember\"]\n"
                             "not json\n"
                             "[\"LoadResultsSet\", \"../Data/properties\"]\n"
                             "[\"XMLTagEncode\", \"Team Totals\"]\n"
                             "[\"Properties\", \"nokey\"]\n"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "true");
  // Let prints null, and the next request reads back the value it set.
  EXPECT_EQ(lines[1], "null");
  EXPECT_EQ(lines[2], "-4.5");
  EXPECT_EQ(lines[3], "[\"Results\",\"Tournament 2022\"]");
  EXPECT_EQ(lines[4], "{\"error\":\"other: the engine has no member named NoSuchMember\"}");
  // rfind(..., 0) == 0 checks only that the line starts with this text.
  EXPECT_EQ(lines[5].rfind("{\"error\":\"other: bad request", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6], "{\"error\":\"other: invalid result set name \\\"../Data/properties\\\"\"}");
  EXPECT_EQ(lines[7], "\"team_totals\"");
  // A missing key prints null, not an error.
  EXPECT_EQ(lines[8], "null");
}

TEST_F(KelvaneCall, SlotNamesAndTheTeamListInFileOrder) {
  std::istringstream out(Run("[\"LoadAll\"]\n"
                             "[\"HomeTeamName\", \"V1\"]\n"
                             "[\"TeamList\"]\n"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "\"Winner Group A\"");
  // The whole list is compared, as [id, name] pairs in the order of the data file.
  EXPECT_EQ(lines[2],
            "[[\"QAT\",\"Qatar\"],[\"ECU\",\"Ecuador\"],[\"SEN\",\"Senegal\"],[\"NED\",\"Netherlands\"],"
            "[\"ENG\",\"England\"],[\"IRN\",\"Iran\"],[\"USA\",\"USA\"],[\"WAL\",\"Wales\"],"
            "[\"ARG\",\"Argentina\"],[\"KSA\",\"Saudi Arabia\"],[\"MEX\",\"Mexico\"],[\"POL\",\"Poland\"],"
            "[\"FRA\",\"France\"],[\"AUS\",\"Australia\"],[\"DEN\",\"Denmark\"],[\"TUN\",\"Tunisia\"],"
            "[\"ESP\",\"Spain\"],[\"CRC\",\"Costa Rica\"],[\"GER\",\"Germany\"],[\"JPN\",\"Japan\"],"
            "[\"BEL\",\"Belgium\"],[\"CAN\",\"Canada\"],[\"MAR\",\"Morocco\"],[\"CRO\",\"Croatia\"],"
            "[\"BRA\",\"Brazil\"],[\"SRB\",\"Serbia\"],[\"SUI\",\"Switzerland\"],[\"CMR\",\"Cameroon\"],"
            "[\"POR\",\"Portugal\"],[\"GHA\",\"Ghana\"],[\"URU\",\"Uruguay\"],[\"KOR\",\"South Korea\"]]");
}

TEST_F(KelvaneCall, StatisticsOfTheFinishedTournament) {
  std::istringstream out(Run("[\"LoadAll\"]\n"
                             "[\"LoadResultsSet\", \"Tournament 2022\"]\n"
                             "[\"LoadStats\"]\n"
                             "[\"TeamTotals\", 0, 0, 14]\n"
                             "[\"TeamTotals\", 0, 0, 0]\n"
                             "[\"PlayerTotalsIndex\", \"FRA10\"]\n"
                             "[\"PlayerTotals\", 0, 0, 14]\n"
                             "[\"PlayerTotalsName\", 14]\n"
                             "[\"ChartData\", 0, 0, 99]\n"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], "172");
  EXPECT_EQ(lines[4], "64");
  EXPECT_EQ(lines[5], "14");
  EXPECT_EQ(lines[6], "8");
  EXPECT_EQ(lines[7], "\"Kylian MBAPPE\"");
  EXPECT_EQ(lines[8], "null");
}

TEST_F(KelvaneCall, UnregisteredProgIdIsAClearError) {
  // The exit status is ignored; only the message of the next run matters.
  std::system((registry_ + KELVANE_CALL " --unregister " KELVANE_LIBRARY).c_str());
  EXPECT_NE(Run("[\"LoadAll\"]\n").find("Kelvane.Pitchlog is not registered"), std::string::npos);
}

// A program folder holding its own engine loads that one, though another build registered later.
TEST_F(KelvaneCall, LoadsTheEngineBesideIt) {
  // Both copies are registered first and the build's own library after, so the most recent
  // registration names the build's library.
  const fs::path program = dir_ / "app";
  fs::copy_file(KELVANE_CALL, program / "kelvane-call");
  fs::copy_file(KELVANE_LIBRARY, program / "libkelvane.so");
  const std::string register_copy = registry_ + "'" + (program / "kelvane-call").string() + "' --register '" +
                                    (program / "libkelvane.so").string() + "'";
  ASSERT_EQ(std::system(register_copy.c_str()), 0);
  ASSERT_EQ(std::system((registry_ + KELVANE_CALL " --register " KELVANE_LIBRARY).c_str()), 0);

  // The loader names each library it opens.
  registry_ += "LD_DEBUG=files ";
  // LD_DEBUG=files, added to the prefix, makes the dynamic loader print each file it opens to
  // stderr, which Run merges into the output.
  const std::string beside = Run("[\"LoadAll\"]\n", (program / "kelvane-call").string());
  // The copy beside the program must be opened and the registered library must not; the following
  // run from the build's own kelvane-call still opens the registered one.
  EXPECT_NE(beside.find("file=" + (program / "libkelvane.so").string()), std::string::npos) << beside;
  EXPECT_EQ(beside.find("file=" KELVANE_LIBRARY), std::string::npos) << beside;
  EXPECT_NE(Run("[\"LoadAll\"]\n").find("file=" KELVANE_LIBRARY), std::string::npos);
}

// Scripts run side by side on one folder, each adding members and saving after each: every
// member that any of them saved is kept.
TEST_F(KelvaneCall, ScriptsSavingSideBySideLoseNoMember) {
  // Four processes each add ten members and save after each, so forty saves meet on one folder.
  constexpr int kScripts = 4, kMembers = 10;
  std::string all, check;
  for (int s = 0; s < kScripts; ++s) {
    std::string lines = "[\"LoadAll\"]\n";
    for (int m = 0; m < kMembers; ++m) {
      const std::string name = "Script " + std::to_string(s) + " member " + std::to_string(m);
      lines += "[\"AddMember\", \"" + name + "\"]\n[\"SaveMembers\"]\n";
      // check gathers one MemberExists line per member, forty in all, for the final run.
      check += "[\"MemberExists\", \"" + name + "\"]\n";
    }
    const fs::path in = dir_ / ("script" + std::to_string(s));
    std::ofstream(in) << lines;
    // Each command ends in "&", so the shell starts all four in the background; the closing "wait"
    // makes system return only after every one exits.
    all += registry_ + KELVANE_CALL " --app-path '" + (dir_ / "app").string() + "' < '" + in.string() + "' > '" +
           in.string() + ".out' 2>&1 & ";
  }
  ASSERT_EQ(std::system((all + "wait").c_str()), 0);
  for (int s = 0; s < kScripts; ++s) {
    std::ifstream out(dir_ / ("script" + std::to_string(s) + ".out"));
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    // No script's own output may hold an error.
    EXPECT_EQ(printed.find("error"), std::string::npos) << printed;
  }
  std::string want;
  for (int i = 0; i < kScripts * kMembers; ++i) want += "true\n";
  // The final run prints true for LoadAll and then one true per member, so "true\n" forty-one
  // times.
  EXPECT_EQ(Run("[\"LoadAll\"]\n" + check), "true\n" + want);
}

}  // namespace
