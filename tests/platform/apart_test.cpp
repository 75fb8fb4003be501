#include "platform/threads/apart.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace {

// A thread's last step, held until the test lets it go (or a while has passed, so that a
// caller that waits for the thread's end still comes back and fails).
std::promise<void> let_go;
std::atomic<bool> ended{false};

struct HeldEnd {
  ~HeldEnd() {
    let_go.get_future().wait_for(std::chrono::seconds(5));
    ended = true;
  }
};

}  // namespace

TEST(RunApart, TheOutcomeComesWhileTheThreadHasNotEnded) {
  std::future<int> outcome = kelvane::threads::RunApart([] {
    thread_local HeldEnd held;
    (void)held;
    return 7;
  });
  EXPECT_EQ(outcome.get(), 7);
  EXPECT_FALSE(ended);
  let_go.set_value();
}

TEST(RunApart, TheWorksExceptionComesThrough) {
  std::future<void> outcome = kelvane::threads::RunApart([] { throw std::runtime_error("unreadable"); });
  EXPECT_THROW(outcome.get(), std::runtime_error);
}
