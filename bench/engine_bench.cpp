// Timings of the engine's heavy paths on the shipped data and the real 2022 tournament.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/pool_files.h"
#include "engine/pitchlog.h"
#include "platform/money/money.h"
#include "tools/tournament_replay.h"

namespace {

namespace fs = std::filesystem;

// A private copy of the shipped program folder, so the runs never touch the real results.
class AppCopy {
 public:
  // The folder name carries the process id and the tag, so concurrent runs and one run's pool
  // folders get separate folders.
  explicit AppCopy(const std::string& tag = "")
      : path_(fs::temp_directory_path() / ("pitchlog-bench-" + std::to_string(::getpid()) + tag)) {
    // A folder left under the same name is removed first, so the copy meets no existing files.
    fs::remove_all(path_);
    fs::copy(PITCHLOG_DATA_DIR, path_, fs::copy_options::recursive);
  }
  ~AppCopy() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Not copyable, since two copies would delete the same folder.
  AppCopy(const AppCopy&) = delete;
  AppCopy& operator=(const AppCopy&) = delete;

  std::string Path() const { return path_.string(); }
  // Each call gives a fresh engine on the same folder: engines share the files on disk but nothing
  // in memory.
  std::unique_ptr<kelvane::Pitchlog> Engine() const {
    auto engine = std::make_unique<kelvane::Pitchlog>();
    engine->SetAppPath(path_.string());
    // A failed load throws rather than letting a benchmark time an empty engine.
    if (!engine->LoadAll().ToBool()) throw std::runtime_error("cannot load " + path_.string());
    return engine;
  }

 private:
  fs::path path_;
};

const AppCopy& App() {
  // Built on first use and removed at exit; shared by every benchmark that calls App().
  static const AppCopy app;
  return app;
}

// Every result entered as the dialogs enter it, each with the statistics counted again.
void BM_ReplayWithStatsAfterEachResult(benchmark::State& state) {
  auto engine = App().Engine();
  const nlohmann::json facts = kelvane::replay::LoadFacts(PITCHLOG_FACTS_FILE);
  for (auto _ : state) {
    // The engine reloads from the folder's files outside the timed part, before each replay.
    state.PauseTiming();
    engine->LoadAll();
    state.ResumeTiming();
    // The callback ignores each fact and its text, so only the replay itself is timed.
    kelvane::replay::PlayAll(*engine, facts, [](const nlohmann::json&, const std::string&) {});
  }
}
BENCHMARK(BM_ReplayWithStatsAfterEachResult)->Unit(benchmark::kMillisecond);

void BM_LoadStatsOfTheFinishedTournament(benchmark::State& state) {
  auto engine = App().Engine();
  // A missing result set skips the benchmark, and the state loop then runs no rounds.
  if (!engine->LoadResultsSet("Tournament 2022").ToBool()) state.SkipWithError("no Tournament 2022 result set");
  for (auto _ : state) engine->LoadStats();
}
BENCHMARK(BM_LoadStatsOfTheFinishedTournament)->Unit(benchmark::kMicrosecond);

// The floors: the same work written straight over libxml2's tree of the same file, with nothing
// but what the figures need. The engine's steps are measured against them.
struct FreeXmlDoc {
  // Lets XmlDoc free the whole tree with xmlFreeDoc when it goes out of scope.
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, FreeXmlDoc>;

XmlDoc FinishedTournament() {
  const std::string path = (fs::path(PITCHLOG_DATA_DIR) / "Results" / "Tournament 2022.xml").string();
  // NONET forbids network fetches while parsing; NOBLANKS drops whitespace-only text nodes.
  XmlDoc doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS));
  if (!doc) throw std::runtime_error("cannot read " + path);
  return doc;
}

bool Named(const xmlNode* node, const char* name) {
  // Text and comment nodes never match, whatever their name.
  return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

int Number(const xmlNode* element) {
  const xmlNode* text = element->children;
  // Reads the first child's text; an empty element or text without leading digits counts 0.
  return text && text->content ? std::atoi(reinterpret_cast<const char*>(text->content)) : 0;
}

const char* Attribute(const xmlNode* element, const char* name) {
  // A missing attribute, or one without a value node, gives "" rather than null, so callers may
  // index [0] and strcmp the result.
  for (const xmlAttr* attr = element->properties; attr; attr = attr->next)
    if (std::strcmp(reinterpret_cast<const char*>(attr->name), name) == 0 && attr->children)
      return reinterpret_cast<const char*>(attr->children->content);
  return "";
}

// One pass over every team record: its 14 figures by team and stage, and its goals by player.
struct OnePassCount {
  // Keyed by team id. Each team has three rows of 14 figures: row 0 is the whole tournament, rows
  // 1 and 2 are the stages that Record picks.
  std::map<std::string, std::array<std::array<int, 14>, 3>> teams;
  std::unordered_map<std::string, int> players;

  void Record(const xmlNode* record) {
    static constexpr const char* kKeys[] = {"p", "w", "d", "l", "f", "a", "etf", "eta", "pw", "pl",
                                            "pentakenf", "pentakena", "penscoredf", "penscoreda"};
    // The stage comes from the first character of the parent's gameid: below 'I' gives 1, anything
    // else 2. A game without an id reads "", whose terminator is below 'I', so it gives 1.
    const int stage = Attribute(record->parent, "gameid")[0] < 'I' ? 1 : 2;
    // operator[] makes an all-zero entry for a team seen for the first time.
    auto& figures = teams[Attribute(record, "teamid")];
    for (const xmlNode* child = record->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      if (Named(child, "goal")) {
        // Each playerid under a goal adds one to that player's count. Goal elements never reach
        // the figure keys.
        for (const xmlNode* field = child->children; field; field = field->next)
          if (Named(field, "playerid") && field->children) ++players[reinterpret_cast<const char*>(field->children->content)];
        continue;
      }
      // A key's position in kKeys is its figure index, and the first match ends the search.
      for (size_t k = 0; k < std::size(kKeys); ++k)
        if (Named(child, kKeys[k])) {
          // Each figure counts twice: once in the total row 0 and once in its stage's row.
          figures[0][k] += Number(child);
          figures[stage][k] += Number(child);
          break;
        }
    }
  }
  // Every team element at any depth is a record, and a record's own children are not searched for
  // more teams.
  void Walk(const xmlNode* node) {
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      if (Named(child, "team")) Record(child);
      else Walk(child);
    }
  }
};

void BM_LoadStatsFloor(benchmark::State& state) {
  const XmlDoc doc = FinishedTournament();
  for (auto _ : state) {
    OnePassCount count;
    count.Walk(xmlDocGetRootElement(doc.get()));
    // Uses a result so the compiler keeps the count.
    benchmark::DoNotOptimize(count.players.size());
  }
}
BENCHMARK(BM_LoadStatsFloor)->Unit(benchmark::kMicrosecond);

void BM_CalcGroupTablesOfTheFinishedTournament(benchmark::State& state) {
  auto engine = App().Engine();
  if (!engine->LoadResultsSet("Tournament 2022").ToBool()) state.SkipWithError("no Tournament 2022 result set");
  // The eight groups A to H, each table computed once per round.
  for (auto _ : state)
    for (const char group : std::string("ABCDEFGH")) engine->CalcGroupTable(std::string(1, group));
}
BENCHMARK(BM_CalcGroupTablesOfTheFinishedTournament)->Unit(benchmark::kMicrosecond);

// Sets the text of `parent`'s child `name`, made when missing.
void WriteChild(xmlNode* parent, const char* name, const std::string& text) {
  // Only the first child of that name is rewritten; a missing one is appended after the existing
  // children.
  xmlNode* field = parent->children;
  while (field && !Named(field, name)) field = field->next;
  if (!field) field = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
  xmlNodeSetContent(field, reinterpret_cast<const xmlChar*>(text.c_str()));
}

// Each group's four rows totalled from its games, scored with their deductions and lots, ordered,
// and every figure, score and place written back with the group's outcome.
void RankGroup(xmlNode* groups, xmlNode* games, char letter) {
  xmlNode* group = groups->children;
  while (group && !(Named(group, "group") && Attribute(group, "groupid")[0] == letter)) group = group->next;
  if (!group) return;
  struct Row {
    xmlNode* node;
    const char* team;
    int p = 0, w = 0, d = 0, l = 0, f = 0, a = 0;
    double score = 0;
  };
  std::vector<Row> rows;
  // Row keeps pointers into the tree's attribute text, valid while the document lives.
  for (xmlNode* row = group->children; row; row = row->next)
    if (Named(row, "groupteam")) rows.push_back({row, Attribute(row, "teamid")});
  for (const xmlNode* game = games->children; game; game = game->next) {
    // Only games whose id starts with the group's letter count toward its table.
    if (!Named(game, "game") || Attribute(game, "gameid")[0] != letter) continue;
    for (const xmlNode* record = game->children; record; record = record->next) {
      if (!Named(record, "team")) continue;
      const char* team = Attribute(record, "teamid");
      // Each record is matched against every row by team id; a team in no row adds nothing.
      for (Row& row : rows)
        if (std::strcmp(row.team, team) == 0)
          for (const xmlNode* field = record->children; field; field = field->next) {
            if (Named(field, "p")) row.p += Number(field);
            if (Named(field, "w")) row.w += Number(field);
            if (Named(field, "d")) row.d += Number(field);
            if (Named(field, "l")) row.l += Number(field);
            if (Named(field, "f")) row.f += Number(field);
            if (Named(field, "a")) row.a += Number(field);
          }
    }
  }
  for (Row& row : rows) {
    int lots = 0;
    for (const xmlNode* field = row.node->children; field; field = field->next)
      if (Named(field, "lots")) lots = Number(field);
    // Points are 3 per win and 1 per draw, less the groupteam's deduction; a missing deduction
    // reads "" and atoi gives 0.
    const int points = 3 * row.w + row.d - std::atoi(Attribute(row.node, "deduction"));
    // One number carries the whole order: points weigh most, then goal difference, then goals for,
    // and lots weigh least. Seven points with 5 for, 2 against and no lots give 2.07e9 + 0.03 +
    // 0.0005.
    row.score = 2e9 + 1e7 * points + 0.01 * (row.f - row.a) + 0.0001 * row.f - 0.00001 * lots;
  }
  std::vector<Row*> order;
  for (Row& row : rows) order.push_back(&row);
  // Highest score first; stable, so exact ties keep document order.
  std::stable_sort(order.begin(), order.end(), [](const Row* x, const Row* y) { return x->score > y->score; });
  for (size_t place = 0; place < order.size(); ++place) {
    Row& row = *order[place];
    const std::pair<const char*, int> figures[] = {{"p", row.p}, {"w", row.w}, {"d", row.d},
                                                   {"l", row.l}, {"f", row.f}, {"a", row.a}};
    for (const auto& [name, value] : figures) WriteChild(row.node, name, std::to_string(value));
    WriteChild(row.node, "rank", std::to_string(row.score));
    // Places count from 1.
    WriteChild(row.node, "pos", std::to_string(place + 1));
  }
  // A group is complete once its second row has played at least three games; with fewer than two
  // rows it never is.
  const bool complete = order.size() >= 2 && order[1]->p >= 3;
  WriteChild(group, "complete", complete ? "true" : "false");
  // Winner and runner-up are the team ids of the first two rows, blank while the group is
  // incomplete.
  WriteChild(group, "winner", complete ? order[0]->team : "");
  WriteChild(group, "runner-up", complete ? order[1]->team : "");
}

void BM_CalcGroupTablesFloor(benchmark::State& state) {
  const XmlDoc doc = FinishedTournament();
  xmlNode* groups = nullptr;
  xmlNode* games = nullptr;
  for (xmlNode* child = xmlDocGetRootElement(doc.get())->children; child; child = child->next) {
    if (Named(child, "groups")) groups = child;
    if (Named(child, "games")) games = child;
  }
  // Either section missing skips the benchmark, and the loop then runs no rounds.
  if (!groups || !games) state.SkipWithError("the finished tournament has no groups or games");
  for (auto _ : state)
    for (const char group : std::string("ABCDEFGH")) RankGroup(groups, games, group);
}
BENCHMARK(BM_CalcGroupTablesFloor)->Unit(benchmark::kMicrosecond);

void BM_LoadAll(benchmark::State& state) {
  auto engine = App().Engine();
  // The engine has already loaded once, so each round times a reload; the result is kept from the
  // optimizer.
  for (auto _ : state) benchmark::DoNotOptimize(engine->LoadAll());
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

// A pool of that many members over 40 number sweeps of the three types, saved in a folder of its
// own: each member guesses in one sweep, and every other member has paid something.
struct Pool {
  explicit Pool(int members);
  AppCopy folder;
  std::unique_ptr<kelvane::Pitchlog> engine;
};

// Members are initialised in declaration order, so folder exists before its Engine() is called.
Pool::Pool(int members) : folder("-pool-" + std::to_string(members)), engine(folder.Engine()) {
  constexpr int kSweeps = 40;
  const char* types[] = {"bid", "stake", "fun"};
  // Types cycle bid, stake, fun, so of 40 sweeps 14 are bid, 13 stake and 13 fun.
  for (int s = 0; s < kSweeps; ++s) engine->AddSweep("Sweep " + std::to_string(s), "total_goals", types[s % 3], 2);
  for (int m = 0; m < members; ++m) {
    const std::string name = "Member " + std::to_string(m);
    // Member m guesses his own number in sweep m mod 40, so 2000 members give each sweep 50
    // guesses.
    const std::string sweep = "Sweep " + std::to_string(m % kSweeps);
    const kelvane::Variant guess(std::to_string(m));
    engine->AddMember(name);
    engine->SetSweepMember(sweep, guess, name);
    engine->SetSweepBid(sweep, guess, 1.5);
    // Only even-numbered members are marked paid, each with 2.50 passed as text.
    if (m % 2 == 0) engine->SetMemberPaid(name, kelvane::Variant(std::string("2.50")));
  }
  // Saved so the folder's files hold the pool as well as the engine's memory.
  engine->SaveMembers();
  engine->SaveSweeps();
}

void BM_AccountsPage(benchmark::State& state) {
  // The pool is built outside the timed loop; range(0) is the member count, 2000 or 10000.
  const Pool pool(static_cast<int>(state.range(0)));
  kelvane::Pitchlog* engine = pool.engine.get();
  for (auto _ : state) {
    engine->GeneratePage("accounts.html");
    // Reads the script's upper bound so the generated page counts as used.
    benchmark::DoNotOptimize(engine->ScriptUBound());
  }
}
BENCHMARK(BM_AccountsPage)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the Accounts window asks of the engine to fill its list, over the pool of the windows
// benchmark (every member guessing in each number sweep): again after a payment, or with every
// total counted anew after a change of the sweeps, as after a start.
void BM_AccountsWindowData(benchmark::State& state) {
  const AppCopy folder("-window-pool");
  // The pool comes from WritePool and is then loaded by the engine that Engine() makes.
  pool_bench::WritePool(folder.Path(), static_cast<int>(state.range(0)));
  const auto engine = folder.Engine();
  const bool counted = state.range(1) != 0;
  const std::string bids = pool_bench::SweepName(pool_bench::kTeamSweeps + pool_bench::kPlayerSweeps + 2);
  int round = 0;
  for (auto _ : state) {
    // Each round alternates the value, so every call is a real change: with counted, the bid on
    // guess "100" switches between 1.5 and 2.5; without it, member 1's payment switches between
    // "1" and "2".
    if (counted)
      engine->SetSweepBid(bids, kelvane::Variant(std::string("100")), ++round % 2 ? 1.5 : 2.5);
    else
      engine->SetMemberPaid(pool_bench::MemberName(1), kelvane::Variant(++round % 2 ? "1" : "2"));
    const kelvane::Array& list = engine->MembersTotals().AsArray();
    double owed = 0;
    // Entry 1 is read as a number and entry 2 as a stored amount, with an unreadable amount
    // counting 0.
    for (int32_t i = 0; i <= list.UBound(2); ++i)
      owed += list.at(1, i).ToDouble() - kelvane::money::StoredAmount(list.at(2, i)).value_or(0);
    benchmark::DoNotOptimize(owed);
  }
}
BENCHMARK(BM_AccountsWindowData)
    ->ArgsProduct({{2000, 10000}, {0, 1}})
    ->ArgNames({"members", "counted"})
    ->Unit(benchmark::kMillisecond);

// Prints each figure as the console does, then each step that has a floor beside it, with the
// ratio of their medians.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Keeps each function's median, or its single run's time when there are no aggregates; later
    // entries replace earlier ones. Times are in each benchmark's own unit, and both sides of
    // every pair use microseconds.
    for (const Run& run : runs)
      if (run.aggregate_name == "median" || run.run_type == Run::RT_Iteration)
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    static constexpr std::pair<const char*, const char*> kFloors[] = {
        {"BM_LoadStatsOfTheFinishedTournament", "BM_LoadStatsFloor"},
        {"BM_CalcGroupTablesOfTheFinishedTournament", "BM_CalcGroupTablesFloor"},
    };
    std::printf("\n%-44s %12s %12s %7s\n", "step (median, us)", "figure", "floor", "ratio");
    for (const auto& [figure, floor] : kFloors) {
      const auto f = medians_.find(figure), b = medians_.find(floor);
      // A pair with either side missing, or a floor of zero, prints no row instead of dividing by
      // zero.
      if (f == medians_.end() || b == medians_.end() || b->second <= 0) continue;
      // figure + 3 skips the "BM_" prefix of the name.
      std::printf("%-44s %12.1f %12.1f %7.2f\n", figure + 3, f->second, b->second, f->second / b->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

// Medians of 15 rounds unless the command line asks otherwise.
int main(int argc, char** argv) {
  // A copy of argv, so flags can be appended; its pointers still point at the original strings.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=15", aggregates = "--benchmark_report_aggregates_only=true";
  // Any argument after the program name that mentions repetitions leaves both defaults out.
  const bool asked = std::any_of(args.begin() + 1, args.end(), [](const char* a) { return std::strstr(a, "repetitions"); });
  if (!asked) {
    // The strings live in main until the run ends, so their pointers stay valid for Initialize.
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  // Initialize takes out the flags it knows and lowers count.
  benchmark::Initialize(&count, args.data());
  // Leftover arguments are reported and end the program with 1.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  FloorReporter reporter;
  // Runs every benchmark the filter selects and reports through FloorReporter.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
