/*
 * Downloads one http or https address into memory and turns libcurl's outcome into the program's
 * own words. Fetch rejects other schemes, asks the hook's Begin, then Transfer sets up one easy
 * handle whose OnData writes into a size-capped Sink. A Driver runs that handle through a multi
 * handle, asking the hook's Progress between short polls. A failed code is sorted into the
 * FetchResult flags, and FaultOf builds the reason and the server's words from them. ServerOf and
 * the messages both read the address through PartOf.
 */
#include "platform/net/fetch.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <optional>
#include <tuple>

namespace kelvane::net {
namespace {

// Used both as CURLOPT_MAXREDIRS and in the too-many-redirects message, so the two always agree.
constexpr long kMaxRedirects = 5;
// How often the hook hears of a transfer while nothing arrives.
constexpr int kPollMilliseconds = 40;

struct FreeCurl {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct FreeUrl {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One easy handle driven by a multi handle, so the transfer can be watched and stopped
// between short waits instead of blocking inside libcurl.
class Driver {
 public:
  // The easy handle is borrowed, not owned. If it cannot be added, the multi handle is dropped and
  // set to null, so Run reports CURLE_OUT_OF_MEMORY and the destructor does nothing.
  explicit Driver(CURL* easy) : easy_(easy), multi_(curl_multi_init()) {
    if (multi_ && curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      curl_multi_cleanup(multi_);
      multi_ = nullptr;
    }
  }
  // Removes the easy handle before the multi handle is cleaned up; the easy handle must still be
  // alive here, which Transfer ensures by declaring its owner before the Driver.
  ~Driver() {
    if (!multi_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_multi_cleanup(multi_);
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs to the end; `keep_going` is asked between waits and stops the transfer when false.
  template <typename KeepGoing>
  CURLcode Run(const KeepGoing& keep_going) {
    if (!multi_) return CURLE_OUT_OF_MEMORY;
    for (;;) {
      int running = 0;
      // A failure of the multi handle itself is reported as CURLE_RECV_ERROR, which
      // IsServerFailure counts as the server failing.
      if (curl_multi_perform(multi_, &running) != CURLM_OK) return CURLE_RECV_ERROR;
      if (running == 0) break;
      // Asked only after a perform leaves the transfer running, so one that finishes in the first
      // perform never asks the hook.
      if (!keep_going()) return CURLE_ABORTED_BY_CALLBACK;
      // Returns on activity or after 40 ms, so a silent transfer still asks keep_going about 25
      // times a second.
      if (curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) return CURLE_RECV_ERROR;
    }
    CURLcode result = CURLE_OK;
    int left = 0;
    // Drains every message; only a DONE message for this easy handle sets the result, and CURLE_OK
    // stands if none comes.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) result = message->data.result;
    return result;
  }

 private:
  CURL* easy_;
  CURLM* multi_;
};

// Parses the whole address, then copies one part out and frees libcurl's string; nullopt when the
// address does not parse or lacks that part.
std::optional<std::string> PartOf(const std::string& url, CURLUPart part, unsigned flags) {
  std::unique_ptr<CURLU, FreeUrl> parsed(curl_url());
  char* text = nullptr;
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, flags) != CURLUE_OK)
    return std::nullopt;
  std::string part_text = text;
  curl_free(text);
  return part_text;
}

bool IsServerFailure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_SSL_CONNECT_ERROR:
      return true;
    default:
      return false;
  }
}

struct Sink {
  std::string body;
  bool too_large = false;
};

// The cap is checked before appending, so the body never exceeds kMaxReplyBytes. Returning 0 makes
// libcurl end with a write error, and too_large tells that apart from other write errors.
size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * count;
  if (sink->body.size() + bytes > kMaxReplyBytes) {
    sink->too_large = true;
    return 0;  // makes libcurl stop with a write error
  }
  sink->body.append(data, bytes);
  return bytes;
}

bool HasWebScheme(const std::string& url) {
  auto starts = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// A failed transfer in the program's own words: the library's English never reaches the user.
struct Fault {
  std::string reason;  // to follow "Could not download Results.xml: "
  std::string server;  // what the server did, to follow "the server http://...:80 "
};

bool IsCertificateFailure(CURLcode code) {
  return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_ISSUER_ERROR ||
         code == CURLE_SSL_INVALIDCERTSTATUS || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
}

bool IsSecureConnectionFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return true;
    default:
      return false;
  }
}

// "9 of 1000 bytes", or "9 bytes" when the server did not say how many it would send.
std::string Received(CURL* h, size_t received) {
  // Stays -1 when the length is unknown; a length of 0 is also left out. For example, 9 received
  // of an announced 1000 gives "9 of 1000 bytes".
  curl_off_t expected = -1;
  curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  return std::to_string(received) + (expected > 0 ? " of " + std::to_string(expected) : std::string()) + " bytes";
}

// Order matters: partial and unanswered are decided before the code is looked at, so a time-out
// after some data reads as slow sending. Certificate failures are tested before other
// secure-connection failures, and both before the switch.
Fault FaultOf(CURLcode code, CURL* h, const std::string& asked, size_t received, bool partial, bool unanswered) {
  // Named where the transfer ended, which a redirect may have moved; a redirect to another
  // scheme names the address asked for.
  char* effective = nullptr;
  curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective);
  const std::string url = effective && HasWebScheme(effective) ? effective : asked;
  const std::string the_server = "the server " + ServerOf(url) + " ";
  if (partial) return {"only " + Received(h, received) + " arrived in the time allowed", "sent too slowly"};
  if (unanswered) return {the_server + "did not answer", "did not answer"};
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (IsCertificateFailure(code))
    return {the_server + "showed a certificate that can't be trusted, so no safe connection was made",
            "showed a certificate that can't be trusted"};
  if (IsSecureConnectionFailure(code))
    return {"no secure (https) connection could be made with " + the_server.substr(0, the_server.size() - 1),
            "made no secure connection"};
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return {"no server named \"" + PartOf(url, CURLUPART_HOST, 0).value_or("") +
                  "\" was found; check the download address and your connection to the Internet",
              "could not be found"};
    case CURLE_COULDNT_RESOLVE_PROXY:
      return {"the proxy server's name was not found; check the system's proxy setting", "could not be reached"};
    case CURLE_COULDNT_CONNECT:
      return {the_server + "could not be reached", "could not be reached"};
    case CURLE_OPERATION_TIMEDOUT:
      return {the_server + "could not be reached in the time allowed", "could not be reached"};
    case CURLE_GOT_NOTHING:
      return {the_server + "closed the connection without an answer", "did not answer"};
    case CURLE_PARTIAL_FILE:
      return {"only " + Received(h, received) + " arrived before " + the_server + "closed the connection",
              "cut its reply short"};
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return {"the connection to " + the_server + "broke off, or its reply could not be read",
              "broke off the connection"};
    case CURLE_TOO_MANY_REDIRECTS:
      return {the_server + "sent the download on to another address more than " + std::to_string(kMaxRedirects) +
                  " times, round in a loop; check the download address",
              {}};
    case CURLE_BAD_CONTENT_ENCODING:
      return {the_server + "sent its reply packed in a form that can't be unpacked", {}};
    case CURLE_UNSUPPORTED_PROTOCOL:
      // A 3xx status means the redirect pointed at a scheme that CURLOPT_REDIR_PROTOCOLS_STR
      // refused.
      if (status >= 300 && status <= 399)
        return {the_server + "sent the download on to an address that is not http or https", {}};
      return {the_server + "did not answer as a web server does", {}};
    case CURLE_WEIRD_SERVER_REPLY:
      return {the_server + "did not answer as a web server does", {}};
    default:
      return {"the download failed (error " + std::to_string(static_cast<int>(code)) + " of the web client)",
              "could not be reached"};
  }
}

FetchResult Failure(std::string reason, bool server_failed = false) {
  return FetchResult{false, {}, std::move(reason), server_failed};
}

FetchResult Transfer(const std::string& url, const Limits& limits, TransferHook* hook);

}  // namespace

// The scheme is checked before Begin, so a rejected address never reaches the hook. End is called
// only after Begin has returned true.
FetchResult Fetch(const std::string& url, const Limits& limits, TransferHook* hook) {
  if (!HasWebScheme(url)) return Failure("only http and https addresses can be downloaded: " + url);
  if (hook && !hook->Begin(url)) return Failure("the download was not started");
  FetchResult result = Transfer(url, limits, hook);
  if (hook) hook->End(result.ok, result.reason);
  return result;
}

std::string ServerOf(const std::string& url) {
  std::string server;
  for (const auto& [part, flags, prefix] : {std::tuple{CURLUPART_SCHEME, 0u, ""},
                                            std::tuple{CURLUPART_HOST, 0u, "://"},
                                            std::tuple{CURLUPART_PORT, unsigned(CURLU_DEFAULT_PORT), ":"}}) {
    const std::optional<std::string> text = PartOf(url, part, flags);
    if (!text) return {};
    server += prefix + *text;
  }
  for (char& c : server) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return server;
}

namespace {

FetchResult Transfer(const std::string& url, const Limits& limits, TransferHook* hook) {
  // A function-local static, so global initialisation runs once; a failure is remembered for the
  // rest of the process.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return Failure("cannot start the web client");
  std::unique_ptr<CURL, FreeCurl> curl(curl_easy_init());
  if (!curl) return Failure("cannot start the web client");

  Sink sink;
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  // Restricts both the first request and every redirect to http and https.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.total_seconds);
  // A rate below 1 byte a second that lasts silent_seconds ends the transfer as a time-out.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.silent_seconds);
  // Stops a reply whose announced length is too big; OnData catches replies that announce none.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

  // Declared after curl, so it is destroyed first and removes the easy handle while it still
  // exists.
  Driver driver(h);
  const CURLcode code = driver.Run([&] {
    if (!hook) return true;
    curl_off_t expected = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    return hook->Progress(static_cast<int64_t>(sink.body.size()), static_cast<int64_t>(expected));
  });
  // Tested first because OnData's stop surfaces as a write error, not a size error.
  if (sink.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    FetchResult result = Failure("the reply is larger than " + std::to_string(kMaxReplyBytes) + " bytes");
    result.too_large = true;
    return result;
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) return Failure("the download was cancelled");
  if (code != CURLE_OK) {
    FetchResult result = Failure({}, IsServerFailure(code));
    curl_off_t connected = 0;
    // Stays 0 when no connection was made, which separates unreached from unanswered.
    curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connected);
    // For example, a time-out with 500 bytes received is partial only. A time-out after connecting
    // with nothing received is unanswered. A time-out with no connection is unreached.
    result.partial = code == CURLE_OPERATION_TIMEDOUT && !sink.body.empty();
    result.unanswered = (code == CURLE_OPERATION_TIMEDOUT || code == CURLE_GOT_NOTHING) && connected > 0 && !result.partial;
    result.unreached = code == CURLE_COULDNT_CONNECT || (code == CURLE_OPERATION_TIMEDOUT && connected == 0);
    const Fault fault = FaultOf(code, h, url, sink.body.size(), result.partial, result.unanswered);
    result.reason = fault.reason;
    // server_fault stays empty unless server_failed, as FetchResult promises.
    if (result.server_failed) result.server_fault = fault.server;
    return result;
  }
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // Checked only after the transfer itself succeeded; this is the status after any redirects. A
  // 404 here fails without server_failed.
  if (status < 200 || status > 299) return Failure("the server answered with status " + std::to_string(status));
  return FetchResult{true, std::move(sink.body), {}, false};
}

}  // namespace
}  // namespace kelvane::net
