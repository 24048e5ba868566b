#include "library/internet/httpget.h"

#include "platform/inet/httpclient.h"
#include "platform/rtl/conversions.h"
#include "library/files/filefingerprint.h"
#include "library/strings/stringroutines.h"

namespace {

constexpr int32_t DefaultProxyPort = 8080;
constexpr int32_t WaitTimeOut = 2500;
// The service's replies are a few hundred bytes, and every line of one can become an entry of
// the news window: a reply far larger than any real one is taken as no reply at all.
constexpr int64_t MaxReplySize = 64 * 1024;

// The integer of a text that IsInteger accepted, read after the same trimming.
int32_t IntegerOf(const std::string& S) {
  size_t first = 0;
  size_t last = S.size();
  while (first < last && static_cast<unsigned char>(S[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(S[last - 1]) <= 32) --last;
  return rtl::StrToInt(S.substr(first, last - first));
}

}  // namespace

THttpCode HttpGet(const std::string& URL, const std::string& ProxyHost,
                  const std::string& ProxyPort, std::string& Body, std::string& Header) {
  Body.clear();
  Header.clear();
  inet::TNMHTTP http;
  if (!ProxyHost.empty()) {
    http.SetProxy(ProxyHost);
    http.SetProxyPort(DefaultProxyPort);
    if (!ProxyPort.empty() && IsInteger(ProxyPort)) http.SetProxyPort(IntegerOf(ProxyPort));
  }
  http.SetTimeOut(WaitTimeOut);
  http.SetMaxReplySize(MaxReplySize);
  try {
    http.Get(URL);
  } catch (const std::exception&) {
    // Whatever ended the request, the caller sees one outcome: no reply.
    return hcFailed;
  }
  Body = http.Body();
  Header = http.Header();
  return HttpResultCode(Header);
}

THttpCode HttpResultCode(const std::string& Header) {
  const std::string S = TextBefore(TextAfter(Header, " "), " ");
  if (!IsInteger(S)) return hcOther;
  switch (IntegerOf(S)) {
    case 200: return hcOK;
    case 400: return hcBadRequest;
    case 401: return hcUnauthorized;
    case 403: return hcForbidden;
    case 404: return hcNotFound;
    case 500: return hcServerError;
    default: return hcOther;
  }
}
