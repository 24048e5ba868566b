#pragma once
// The blocking HTTP client: one GET at a time, waiting on the calling thread while that thread
// goes on handling its messages (windows repaint, timers fire, input is handled).
#include <cstdint>
#include <string>

#include "platform/rtl/exceptions.h"

namespace inet {

// Raised for a request that got no complete reply (refused, unknown host, time-out, a reply cut
// short). An HTTP error status is a complete reply, never this error.
class EHttpError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
  const char* ClassName() const override { return "EHttpError"; }
};

// Each Get uses a network access of its own, so no connection, cookie or cache is carried over
// from one request to the next.
class TNMHTTP {
 public:
  // Proxy host; empty means a direct connection (the system's proxy settings are not used).
  // With a proxy host, a port outside 1..65535 makes Get raise EHttpError.
  const std::string& Proxy() const { return proxy_; }
  void SetProxy(const std::string& host) { proxy_ = host; }
  int32_t ProxyPort() const { return proxyPort_; }
  void SetProxyPort(int32_t port) { proxyPort_ = port; }

  // Longest wait in milliseconds for the connection and for each piece of the reply; a wait
  // that lasts longer ends the request with EHttpError (Qt's timer may end it up to 5% early).
  // 0 waits without limit.
  int32_t TimeOut() const { return timeOut_; }
  void SetTimeOut(int32_t ms) { timeOut_ = ms; }

  // GETs the address, following redirects, and returns once the reply of the last address has
  // been read completely. Raises EHttpError when no complete reply came; Body and Header are
  // then empty.
  void Get(const std::string& url);

  // The reply's body as received.
  const std::string& Body() const { return body_; }
  // The reply's header lines, each ending in CR LF, the status line ("HTTP/1.1 200 OK") first.
  const std::string& Header() const { return header_; }

 private:
  std::string proxy_;
  int32_t proxyPort_ = 0;
  int32_t timeOut_ = 0;
  std::string body_;
  std::string header_;
};

}  // namespace inet
