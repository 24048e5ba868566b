#pragma once
// One blocking HTTP GET, summed up in a one-byte code. The call returns once the request has
// ended; meanwhile the calling thread goes on handling its messages.
#include <cstdint>
#include <string>

// The order and values are fixed: callers store the code and compare it with hcOK and hcFailed.
enum THttpCode : uint8_t {
  hcOK,            // status 200
  hcFailed,        // no reply at all (no connection, unknown host, refused, time-out, ...)
  hcBadRequest,    // 400
  hcUnauthorized,  // 401
  hcForbidden,     // 403
  hcNotFound,      // 404
  hcServerError,   // 500
  hcOther,         // any other status, or a header without a readable status number
};

// GETs URL through ProxyHost (empty: a direct connection) on ProxyPort (8080 unless the text is
// an integer), each wait of the request limited to 2500 ms and the reply (header and body) to
// 64 KiB; the client's limit on the whole request (30 s) holds too, and a request still waiting
// when the application is told to terminate ends then. Body and Header receive the reply's body
// and header lines (status line first); both are empty for hcFailed, which is also what a reply
// over a limit and a request ended by the terminate give. Never raises for a failed request.
THttpCode HttpGet(const std::string& URL, const std::string& ProxyHost,
                  const std::string& ProxyPort, std::string& Body, std::string& Header);

// The code for a reply header: the status number is the text between the first and the second
// blank, so a status line without a reason phrase gives hcOther.
THttpCode HttpResultCode(const std::string& Header);
