// The pool's site and one load of the pool at 2,000 and 10,000 members, each beside its floor:
// a page of the site against one load of every data file, which each page once did.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/pool_files.h"
#include "engine/pitchlog.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program folder of its own, with the finished tournament as its results.
class PoolFolder {
 public:
  explicit PoolFolder(int members)
      : path_(fs::temp_directory_path() / ("pitchlog-pool-bench-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(members))) {
    fs::remove_all(path_);
    fs::copy(PITCHLOG_DATA_DIR, path_, fs::copy_options::recursive);
    fs::copy_file(path_ / "Results" / "Tournament 2022.xml", path_ / "Results" / "Results.xml",
                  fs::copy_options::overwrite_existing);
    pool_bench::WritePool(path_.string(), members);
  }
  ~PoolFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  PoolFolder(const PoolFolder&) = delete;
  PoolFolder& operator=(const PoolFolder&) = delete;

  std::unique_ptr<kelvane::Pitchlog> Engine() const {
    auto engine = std::make_unique<kelvane::Pitchlog>();
    engine->SetAppPath(path_.string());
    return engine;
  }

 private:
  fs::path path_;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The median of `rounds` runs, in seconds.
double Median(int rounds, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    run();
    times.push_back(Seconds(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Every page of the site as the page tool asks for it, each page read back line by line.
size_t WriteSite(kelvane::Pitchlog& engine, int members, size_t& bytes) {
  std::vector<std::pair<std::string, std::string>> pages = {{"index.html", ""}, {"accounts.html", ""}};
  for (int s = 0; s < pool_bench::kSweeps; ++s) pages.emplace_back("sweep.html", pool_bench::SweepName(s));
  for (int m = 0; m < members; ++m) pages.emplace_back("member.html", pool_bench::MemberName(m));
  for (const auto& [page, about] : pages) {
    engine.GeneratePage(page, about);
    const int16_t last = engine.ScriptUBound();
    for (int16_t i = 0; i <= last; ++i) bytes += engine.ScriptLine(kelvane::Variant(i)).size();
  }
  return pages.size();
}

void Row(const char* what, double figure, const char* unit, const char* floor_name, double floor) {
  std::printf("  %-34s %10.2f %-3s  floor (%s) %9.2f %-3s  ratio %6.3f\n", what, figure, unit, floor_name, floor, unit,
              figure / floor);
}

void Measure(int members) {
  const PoolFolder folder(members);
  std::printf("Pool of %d members in %d sweeps\n", members, pool_bench::kSweeps);
  // The floor: every data file parsed, as a fresh engine does.
  const double load = Median(5, [&] { folder.Engine()->LoadAll(); });
  auto engine = folder.Engine();
  engine->LoadAll();
  const double reload = Median(9, [&] { engine->LoadAll(); });
  Row("LoadAll again, files unchanged", reload * 1e3, "ms", "one load", load * 1e3);

  size_t bytes = 0;
  const auto start = Clock::now();
  const size_t pages = WriteSite(*engine, members, bytes);
  const double site = Seconds(Clock::now() - start);
  std::printf("  whole site: %zu pages, %.1f MB, %.2f s\n", pages, bytes / 1e6, site);
  Row("a page of the site", site / static_cast<double>(pages) * 1e3, "ms", "one load", load * 1e3);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {2000, 10000};
  if (argc > 1) sizes.assign(1, std::atoi(argv[1]));
  for (const int members : sizes) Measure(members);
  return 0;
}
