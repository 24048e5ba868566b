#pragma once
// The blocking HTTP client: one GET at a time, waiting on the calling thread while that thread
// goes on handling its messages (windows repaint, timers fire, input is handled).
#include <cstdint>
#include <string>

#include "platform/rtl/exceptions.h"

namespace inet {

// Raised for a request that got no complete reply (refused, unknown host, time-out, a reply cut
// short, a reply over the size limit, the program ending). An HTTP error status is a complete
// reply, never this error.
class EHttpError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
  const char* ClassName() const override { return "EHttpError"; }
};

// Each Get uses connections of its own (one per address, closed when the request ends), so
// nothing is carried over from one request to the next, and nothing reads from a connection
// once its request has ended. The request asks for the body as it is: a reply in a content
// encoding is not taken.
class TNMHTTP {
 public:
  static constexpr int64_t DefaultMaxReplySize = 1024 * 1024;  // 1 MiB
  static constexpr int32_t DefaultRequestTimeOut = 30000;      // 30 s

  // Proxy host; empty means a direct connection (the system's proxy settings are not used).
  // With a proxy host, a port outside 1..65535 makes Get raise EHttpError.
  const std::string& Proxy() const { return proxy_; }
  void SetProxy(const std::string& host) { proxy_ = host; }
  int32_t ProxyPort() const { return proxyPort_; }
  void SetProxyPort(int32_t port) { proxyPort_ = port; }

  // Longest wait in milliseconds for the connection and for each piece of the reply; a wait
  // that lasts longer ends the request with EHttpError.
  // 0 waits without limit.
  int32_t TimeOut() const { return timeOut_; }
  void SetTimeOut(int32_t ms) { timeOut_ = ms; }

  // Longest time in milliseconds for the whole request, from its start to the last byte of the
  // reply, redirects included, however steadily the reply arrives; a request that lasts longer
  // ends with EHttpError. 0 gives no such limit.
  int32_t RequestTimeOut() const { return requestTimeOut_; }
  void SetRequestTimeOut(int32_t ms) { requestTimeOut_ = ms; }

  // Most bytes of a reply as they arrive (status line, header lines and body) that Get takes;
  // the reading stops as soon as a reply holds more, in its header or its body, and the request
  // ends with EHttpError. The client never holds much more than this, however much the server
  // sends. 0 gives no limit.
  int64_t MaxReplySize() const { return maxReplySize_; }
  void SetMaxReplySize(int64_t bytes) { maxReplySize_ = bytes; }

  // GETs the address (http or https), following redirects, and returns once the reply of the
  // last address has been read completely. Raises EHttpError when no complete reply came (one
  // that ended early, broke HTTP or came encoded included, and one whose header holds a NUL byte
  // or two different lengths); Body and Header are then empty.
  // While it waits the calling thread handles its messages; when the application is told to
  // terminate (gui::TApplication::Terminate) the wait ends at once and the request fails, and a
  // Get begun after that fails without asking anything.
  void Get(const std::string& url);

  // The reply's body as received.
  const std::string& Body() const { return body_; }
  // The reply's status line ("HTTP/1.0 200 OK") and header lines as they came, each with its
  // line end (CR LF, or a bare LF where the server sent one).
  const std::string& Header() const { return header_; }

 private:
  std::string proxy_;
  int32_t proxyPort_ = 0;
  int32_t timeOut_ = 0;
  int32_t requestTimeOut_ = DefaultRequestTimeOut;
  int64_t maxReplySize_ = DefaultMaxReplySize;
  std::string body_;
  std::string header_;
};

}  // namespace inet
