#include "tests/fuzz/fuzz_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

void Ignore(int) {}

// libFuzzer's timer interrupts the harness's calls as this one does, without SA_RESTART.
class SignalStorm {
 public:
  SignalStorm() {
    struct sigaction act {};
    act.sa_handler = Ignore;
    ::sigaction(SIGALRM, &act, &old_action_);
    const itimerval every_50_us{{0, 50}, {0, 50}};
    ::setitimer(ITIMER_REAL, &every_50_us, nullptr);
  }
  ~SignalStorm() {
    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &old_action_, nullptr);
  }

 private:
  struct sigaction old_action_ {};
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzSupport, CopyFileGoesOnThroughSignals) {
  const fs::path folder = fs::temp_directory_path() / ("fuzz_support_test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string bytes(4 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  std::ofstream(folder / "from", std::ios::binary) << bytes;
  {
    SignalStorm storm;
    for (int copy = 0; copy < 50; ++copy) fuzzing::CopyFile(folder / "from", folder / "to");
  }
  EXPECT_EQ(Read(folder / "to"), bytes);
  fs::remove_all(folder);
}

}  // namespace
