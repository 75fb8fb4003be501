// How long a download may take before it is given up. Header only, so the engine's interface
// can name it without the web client.
#pragma once

#include <cstddef>

namespace kelvane::net {

// The largest reply taken, in bytes.
inline constexpr size_t kMaxReplyBytes = 20u * 1024 * 1024;

// In seconds.
struct Limits {
  long connect_seconds = 10;
  long total_seconds = 60;
  // A server that sends nothing for this long has failed.
  long silent_seconds = 15;
};

}  // namespace kelvane::net
