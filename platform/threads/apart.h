// Work on a thread of its own, for a caller that keeps its events flowing while it waits.
#pragma once

#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace kelvane::threads {

// Starts `work` on a thread of its own and gives its outcome, value or exception. The thread is
// let go rather than joined (as std::async's future does): the caller waits for the work alone,
// never for a busy machine to let the finished thread end. `work` is destroyed on that thread
// after its outcome is given, so it should hold references or what may end there.
template <typename Work>
std::future<std::invoke_result_t<std::decay_t<Work>>> RunApart(Work&& work) {
  std::packaged_task<std::invoke_result_t<std::decay_t<Work>>()> task(std::forward<Work>(work));
  auto outcome = task.get_future();
  std::thread(std::move(task)).detach();
  return outcome;
}

}  // namespace kelvane::threads
