#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {
namespace {

// Port 0 makes bind pick a free port; port and address are put in network byte order.
sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

// The socket is bound but never put in listen state, so connects to its port are refused while the
// binding keeps the port taken. If bind or getsockname fails, port_ stays 0 and Url returns "".
RefusingPort::RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (socket_ < 0) return;
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingPort::Url() const { return port_ ? "http://127.0.0.1:" + std::to_string(port_) : ""; }

// The socket is bound and listening before Python starts and is handed to it: a port chosen,
// closed and then bound by Python could be taken in between by another test's server, and this
// test would then talk to that one. Python says when it serves.
constexpr char kServe[] = R"(
import functools, http.server, os, socket, sys
listener = socket.socket(fileno=int(sys.argv[1]))
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[2])
server = http.server.ThreadingHTTPServer(listener.getsockname(), handler, bind_and_activate=False)
server.socket.close()
server.socket = listener
server.server_name, server.server_port = listener.getsockname()
if len(sys.argv) > 3:
    import ssl
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[3])
    server.socket = context.wrap_socket(listener, server_side=True)
os.write(1, b"ready")  # one write: the test reads it and closes the pipe
os.dup2(2, 1)
server.serve_forever()
)";

// The order matters: bind, listen and read back the port before forking, so the child inherits a
// socket that already accepts, and make the pipe before the fork so both processes share it. Any
// failure before the fork closes the listener and leaves ready_ false.
LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder, bool secure) : secure_(secure) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return;
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  int ready[2] = {-1, -1};
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 || ::pipe2(ready, O_CLOEXEC) != 0) {
    ::close(listener);
    return;
  }
  port_ = ntohs(address.sin_port);
  // The descriptor number goes to Python as text, and Python wraps that same number with
  // socket(fileno=...), which works only because the child keeps it open across exec.
  const std::string socket_fd = std::to_string(listener);
  const std::string dir = folder.string();
  const std::string certificate = PITCHLOG_TEST_CERTIFICATE;
  // If fork fails, pid_ is -1: the parent still closes its descriptors, ready_ ends false and the
  // destructor does nothing.
  pid_ = ::fork();
  // In the child, stdout becomes the pipe's write end, so the script's "ready" arrives on
  // ready[0], and stderr goes to /dev/null; descriptors still marked close-on-exec, such as the
  // pipe's read end, disappear at exec.
  if (pid_ == 0) {
    ::fcntl(listener, F_SETFD, 0);  // the one descriptor Python inherits
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(ready[1], STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::execlp("python3", "python3", "-c", kServe, socket_fd.c_str(), dir.c_str(),
             secure ? certificate.c_str() : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(listener);
  ::close(ready[1]);
  // Python can take seconds to start while the machine is busy.
  pollfd answer{ready[0], POLLIN, 0};
  char first = 0;
  // The parent closed its write end first, so if Python exits or exec fails before writing, poll
  // reports hang-up and read returns 0 instead of blocking; either that or the 15000 ms timeout
  // leaves ready_ false.
  ready_ = pid_ > 0 && ::poll(&answer, 1, 15000) == 1 && ::read(ready[0], &first, 1) == 1;
  ::close(ready[0]);
}

LocalHttpServer::~LocalHttpServer() {
  // Only a started child is signalled; waitpid then blocks until it has exited, so it is reaped
  // before the object goes.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

// Listens with a backlog of 16 but never accepts.
SilentServer::SilentServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (listener_ < 0) return;
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  // The kernel completes each connection into the queue; nobody ever reads or replies.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener_, 16) == 0 &&
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
  if (listener_ >= 0) ::close(listener_);
}

std::string SilentServer::Url() const { return port_ ? "http://127.0.0.1:" + std::to_string(port_) : ""; }

CannedServer::CannedServer(std::string reply, After after)
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (listener_ < 0) return;
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return;
  port_ = ntohs(address.sin_port);
  // The thread uses listener_, stop_ and connections_ through this, so the destructor joins it
  // before closing anything. The 50 ms poll bounds how long the loop takes to see stop_; a timeout
  // or poll error just loops back to that check.
  thread_ = std::thread([this, after, reply = std::move(reply)] {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) != 1) continue;
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      if (after == After::kClose) {
        // The request is read first: closing on unread bytes would reset the connection, and the
        // reply with it.
        pollfd request{connection, POLLIN, 0};
        char bytes[4096];
        // Waits up to 2000 ms for the request and drains at most 4096 bytes in one recv; whatever
        // recv returns, the reply is sent next.
        if (::poll(&request, 1, 2000) == 1 && ::recv(connection, bytes, sizeof bytes, 0) < 0) {
        }
      }
      // MSG_NOSIGNAL keeps a client that already hung up from raising SIGPIPE in the test process;
      // a failed send is passed over.
      if (::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) {
      }
      if (after == After::kClose)
        ::close(connection);
      else
        connections_.push_back(connection);  // open and silent until the object goes
    }
  });
}

CannedServer::~CannedServer() {
  // stop_ is set before the join, so the loop ends within one poll; connections_ is only read
  // after the join, when nothing else touches it.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (const int connection : connections_) ::close(connection);
  if (listener_ >= 0) ::close(listener_);
}

std::string CannedServer::Url() const { return port_ ? "http://127.0.0.1:" + std::to_string(port_) : ""; }

std::string LocalHttpServer::Url() const {
  // Checks ready_, not port_ as the other Url methods do, because the port is known before Python
  // confirms it serves.
  return ready_ ? (secure_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) : "";
}

}  // namespace testing_support
