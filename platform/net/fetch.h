// Synchronous download of one web address: the only place that talks to libcurl.
#pragma once

#include <string>

#include "platform/net/limits.h"
#include "platform/net/transfer_hook.h"

namespace kelvane::net {

struct FetchResult {
  bool ok = false;
  std::string body;    // the reply's bytes when ok
  // Why it failed, in the program's own words to follow "Could not download Results.xml: ";
  // "" when ok.
  std::string reason;
  // The server could not be reached, or went silent: asking it again would only wait again.
  bool server_failed = false;
  // What the server did, to name it for the files after it ("could not be reached"); "" unless
  // server_failed.
  std::string server_fault{};
  // The reply was larger than the size cap: the server sent it, but it is not taken.
  bool too_large = false;
  // The server took the connection but sent no answer before the time allowed ran out: the
  // connection was there, the server did not answer.
  bool unanswered = false;
  // Nothing took the connection at the server's address: the connection to the Internet, or the
  // server, is down.
  bool unreached = false;
  // Part of the reply came before the time allowed ran out: the server answered, then sent too
  // slowly or stopped.
  bool partial = false;
};

// http and https only, following a few redirects; any final status outside 2xx, a time-out, a
// silent server, a reply larger than the size cap or a stop by the hook is a failure. The hook,
// when given, hears of the transfer while it runs.
FetchResult Fetch(const std::string& url, const Limits& limits = {}, TransferHook* hook = nullptr);

// "scheme://host:port" of a web address, for telling one server from another; "" when the
// address can't be read.
std::string ServerOf(const std::string& url);

}  // namespace kelvane::net
