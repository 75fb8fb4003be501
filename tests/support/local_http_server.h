// A real HTTP server on 127.0.0.1 for download tests: serves a folder, on a free port, for
// the lifetime of the object.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  // With `secure`, it speaks https with a self-signed certificate that no client trusts.
  explicit LocalHttpServer(const std::filesystem::path& folder, bool secure = false);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT" ("https://" when secure), without a trailing "/"; "" when the server
  // did not start.
  std::string Url() const;

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  bool ready_ = false;
  bool secure_ = false;
};

// A loopback server that takes connections and never answers, for the lifetime of the object.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  // "http://127.0.0.1:PORT"; "" when it did not start.
  std::string Url() const;

 private:
  int listener_ = -1;
  int port_ = 0;
};

// A loopback port that refuses every connection for the lifetime of the object: bound, so no
// other test's server can take it meanwhile, and not listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  // "http://127.0.0.1:PORT"; "" when no port could be bound.
  std::string Url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A loopback server that answers every connection with `reply`, for the lifetime of the object:
// after it, the connection stays open and silent (kStall, for part of a file, say) or is closed
// (kClose, for a redirect or a reply cut short).
class CannedServer {
 public:
  enum class After { kStall, kClose };
  explicit CannedServer(std::string reply, After after = After::kStall);
  ~CannedServer();
  CannedServer(const CannedServer&) = delete;
  CannedServer& operator=(const CannedServer&) = delete;

  // "http://127.0.0.1:PORT"; "" when it did not start.
  std::string Url() const;

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> connections_;
  std::thread thread_;
};

}  // namespace testing_support
