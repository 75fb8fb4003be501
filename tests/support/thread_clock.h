// A clock for how long a thread takes, leaving out the time the thread stood ready to run while
// the machine gave every CPU to other work. What it counts is the thread's own doing: running
// its code, or waiting on what it asked for (a read, a lock, a timer). A test's bound on how
// long the program went without handling its events then holds on a loaded machine as well, and
// still catches a thread that computes or blocks when it should not.
#pragma once

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace testing_support {

class ThreadClock {
 public:
  using Clock = std::chrono::steady_clock;

  // Measures the calling thread from now on; Elapsed() may be read on any thread.
  ThreadClock() : path_("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat") { Restart(); }

  void Restart() {
    start_ = Clock::now();
    waited_at_start_ = Waited();
  }

  std::chrono::nanoseconds Elapsed() const {
    const std::chrono::nanoseconds waited(Waited() - waited_at_start_);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_) - waited;
  }
  int64_t ElapsedMs() const { return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count(); }

  // The time the thread has stood ready without a CPU since it began, in ns: the second figure
  // of the kernel's scheduler statistics. Without them (no /proc), none, and the clock is the
  // wall clock.
  int64_t Waited() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[128] = {};
    const ssize_t read = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    unsigned long long running = 0, waiting = 0;
    if (read <= 0 || std::sscanf(text, "%llu %llu", &running, &waiting) != 2) return 0;
    return static_cast<int64_t>(waiting);
  }

 private:
  std::string path_;
  Clock::time_point start_;
  int64_t waited_at_start_ = 0;
};

}  // namespace testing_support
