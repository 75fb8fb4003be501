#include "platform/net/fetch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "tests/support/local_http_server.h"
#include "tests/support/thread_clock.h"

namespace {

using kelvane::net::Fetch;

class FetchTest : public testing::Test {
 protected:
  void SetUp() override {
    site_ = std::filesystem::temp_directory_path() / ("pitchlog-fetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(site_ / "sub");
    Write("bytes.bin", std::string("a\0b\xff", 4));
    Write("sub/index.html", "inside");
    server_ = std::make_unique<testing_support::LocalHttpServer>(site_);
    ASSERT_FALSE(server_->Url().empty()) << "the local HTTP server did not start";
  }
  void TearDown() override {
    server_.reset();
    std::filesystem::remove_all(site_);
  }
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(site_ / name, std::ios::binary) << content;
  }
  std::string Url(const std::string& path) const { return server_->Url() + path; }

  std::filesystem::path site_;
  std::unique_ptr<testing_support::LocalHttpServer> server_;
};

TEST_F(FetchTest, ReturnsTheBodyBytesAndIgnoresTheQuery) {
  auto reply = Fetch(Url("/bytes.bin?Cache=12.5"));
  ASSERT_TRUE(reply.ok) << reply.reason;
  EXPECT_EQ(reply.body, std::string("a\0b\xff", 4));
  EXPECT_EQ(reply.reason, "");
}

TEST_F(FetchTest, FollowsARedirect) {
  // The server answers "/sub" with a redirect to "/sub/".
  auto reply = Fetch(Url("/sub"));
  ASSERT_TRUE(reply.ok) << reply.reason;
  EXPECT_EQ(reply.body, "inside");
}

TEST_F(FetchTest, AMissingFileIsAFailureWithItsStatus) {
  auto reply = Fetch(Url("/missing.xml"));
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, "");
  EXPECT_NE(reply.reason.find("404"), std::string::npos) << reply.reason;
}

TEST_F(FetchTest, AReplyOverTheSizeCapIsAFailure) {
  Write("big.bin", std::string(20u * 1024 * 1024 + 1, 'x'));
  auto reply = Fetch(Url("/big.bin"));
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.too_large);
  EXPECT_FALSE(reply.server_failed);
  EXPECT_EQ(reply.body, "");
}

TEST(Fetch, RefusesAddressesThatAreNotHttpOrHttps) {
  for (const std::string url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                                "127.0.0.1/x", "/Results.xml?Cache=1", " http://127.0.0.1/"}) {
    auto reply = Fetch(url);
    EXPECT_FALSE(reply.ok) << url;
    EXPECT_NE(reply.reason.find("http"), std::string::npos) << url << ": " << reply.reason;
  }
}

TEST(Fetch, AServerThatIsDownIsAFailure) {
  const testing_support::RefusingPort down;
  ASSERT_NE(down.Url(), "");
  auto reply = Fetch(down.Url() + "/Results.xml");
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.reason.empty());
  EXPECT_FALSE(reply.unanswered);  // nobody took the connection
}

}  // namespace

using testing_support::SilentServer;
using testing_support::ThreadClock;
using Clock = std::chrono::steady_clock;

// The bounds on how long a call took are on the thread's own clock, so a machine that keeps the
// test waiting for a CPU does not fail it; the silence a server keeps is on the wall clock.

// A server that takes the connection but never answers must not hold the caller forever.
TEST(Fetch, AServerThatHangsTimesOut) {
  SilentServer server;
  const ThreadClock clock;
  kelvane::net::FetchResult reply = kelvane::net::Fetch(server.Url(), {1, 2});
  EXPECT_LT(clock.Elapsed(), std::chrono::seconds(5));
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.reason.empty());
  EXPECT_TRUE(reply.server_failed);
  EXPECT_TRUE(reply.unanswered);
}

// Silence ends a transfer long before the total time-out.
TEST(Fetch, AServerThatStaysSilentHasFailed) {
  SilentServer server;
  const ThreadClock clock;
  const auto start = Clock::now();
  kelvane::net::FetchResult reply = kelvane::net::Fetch(server.Url(), {10, 60, 2});
  const auto took = Clock::now() - start;
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.server_failed);
  EXPECT_TRUE(reply.unanswered);
  EXPECT_GE(took, std::chrono::milliseconds(1500));
  EXPECT_LT(clock.Elapsed(), std::chrono::seconds(4));
}

// A server that sends part of the file and then nothing more did answer: the reason says how much
// came, not that the server was silent.
TEST(Fetch, AReplyCutShortByTheTimeAllowedSaysHowMuchCame) {
  testing_support::CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<results>");
  const kelvane::net::FetchResult reply = kelvane::net::Fetch(server.Url(), {10, 2, 1});
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.server_failed);
  EXPECT_FALSE(reply.unanswered);
  EXPECT_TRUE(reply.partial);
  EXPECT_EQ(reply.reason, "only 9 of 1000 bytes arrived in the time allowed");
}

// Every way a server can misbehave is told in the program's own words, naming the server, never
// in the transfer library's.
TEST(Fetch, EachFailureOfTheServerIsToldInTheProgramsWords) {
  using testing_support::CannedServer;
  constexpr auto kClose = CannedServer::After::kClose;
  const auto site = std::filesystem::temp_directory_path() / ("pitchlog-fetch-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(site);
  std::ofstream(site / "Results.xml") << "<results/>";
  const testing_support::LocalHttpServer untrusted(site, true);
  const CannedServer loop("HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n", kClose);
  const CannedServer to_ftp("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n", kClose);
  const CannedServer cut("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<results>", kClose);
  const CannedServer cut_chunks("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n<results>\r\n", kClose);
  const CannedServer bad_chunks("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n<results>\r\n", kClose);
  const CannedServer bad_packing(
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n9\r\n<results>\r\n0\r\n\r\n", kClose);
  const CannedServer not_web("SSH-2.0-OpenSSH\r\n\r\n", kClose);
  const testing_support::RefusingPort down;
  struct Case {
    const char* what;
    std::string url;
    const char* reason;  // "S" stands for the server
    bool server_failed;
  };
  const Case cases[] = {
      {"a redirect loop", loop.Url() + "/x",
       "the server S sent the download on to another address more than 5 times, round in a loop; check the download "
       "address",
       false},
      {"a redirect to another scheme", to_ftp.Url() + "/x",
       "the server S sent the download on to an address that is not http or https", false},
      {"a reply cut short", cut.Url() + "/x", "only 9 of 1000 bytes arrived before the server S closed the connection",
       true},
      {"a reply in chunks cut short", cut_chunks.Url() + "/x",
       "only 9 bytes arrived before the server S closed the connection", true},
      {"broken chunks", bad_chunks.Url() + "/x",
       "the connection to the server S broke off, or its reply could not be read", true},
      {"a packing that can't be undone", bad_packing.Url() + "/x",
       "the server S sent its reply packed in a form that can't be unpacked", false},
      {"a server that is no web server", not_web.Url() + "/x", "the server S did not answer as a web server does",
       false},
      {"https to a server without it", "https" + cut.Url().substr(4) + "/x",
       "no secure (https) connection could be made with the server S", true},
      {"a certificate nobody vouches for", untrusted.Url() + "/Results.xml",
       "the server S showed a certificate that can't be trusted, so no safe connection was made", false},
      {"a server that is down", down.Url() + "/x", "the server S could not be reached", true},
  };
  for (const Case& c : cases) {
    const kelvane::net::FetchResult reply = Fetch(c.url, {5, 10, 5});
    std::string reason = c.reason;
    if (const size_t s = reason.find("server S"); s != std::string::npos)
      reason.replace(s + 7, 1, kelvane::net::ServerOf(c.url));
    EXPECT_FALSE(reply.ok) << c.what;
    EXPECT_EQ(reply.reason, reason) << c.what;
    EXPECT_EQ(reply.server_failed, c.server_failed) << c.what;
    EXPECT_EQ(reply.server_fault.empty(), !c.server_failed) << c.what;
    // Only where nothing took the connection may the user's own connection be at fault.
    EXPECT_EQ(reply.unreached, c.url.starts_with(down.Url() + "/")) << c.what;
  }
  std::filesystem::remove_all(site);
}

// Records what the transfer tells, and stops it after `stop_after`.
struct Watcher : kelvane::net::TransferHook {
  bool begin = true;
  std::chrono::nanoseconds stop_after = std::chrono::hours(1);
  ThreadClock clock;
  std::chrono::nanoseconds last{}, longest_gap{};
  int progress_calls = 0, ends = 0;
  bool ended_ok = true;

  bool Begin(const std::string&) override {
    clock.Restart();
    last = {};
    return begin;
  }
  bool Progress(int64_t, int64_t) override {
    const auto now = clock.Elapsed();
    longest_gap = std::max(longest_gap, now - last);
    last = now;
    ++progress_calls;
    return now < stop_after;
  }
  void End(bool ok, const std::string&) override {
    ++ends;
    ended_ok = ok;
  }
};

TEST(Fetch, TheHookHearsOftenAndStopsATransferAtOnce) {
  SilentServer server;
  Watcher watcher;
  watcher.stop_after = std::chrono::milliseconds(500);
  const ThreadClock clock;
  kelvane::net::FetchResult reply = kelvane::net::Fetch(server.Url(), {}, &watcher);
  EXPECT_LT(clock.Elapsed(), std::chrono::seconds(1));
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.server_failed);
  EXPECT_NE(reply.reason.find("cancelled"), std::string::npos) << reply.reason;
  EXPECT_GE(watcher.progress_calls, 5);
  EXPECT_LT(watcher.longest_gap, std::chrono::milliseconds(400));  // idle libcurl calls back once a second
  EXPECT_EQ(watcher.ends, 1);
  EXPECT_FALSE(watcher.ended_ok);

  Watcher refusing;
  refusing.begin = false;
  reply = kelvane::net::Fetch(server.Url(), {}, &refusing);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(refusing.progress_calls, 0);
  EXPECT_EQ(refusing.ends, 0);
}

TEST(Fetch, ServerOfNamesSchemeHostAndPort) {
  EXPECT_EQ(kelvane::net::ServerOf("http://127.0.0.1:8080/a/b.xml?Cache=1"), "http://127.0.0.1:8080");
  EXPECT_EQ(kelvane::net::ServerOf("HTTPS://Example.org/x"), "https://example.org:443");
  EXPECT_EQ(kelvane::net::ServerOf("http://example.org/x"), "http://example.org:80");
  EXPECT_EQ(kelvane::net::ServerOf("not an address"), "");
}
