#include "reader/news/dataservice.h"

#include <cstdlib>

#include "platform/inet/httpclient.h"
#include "library/strings/stringroutines.h"

namespace {

constexpr int ProbeTimeOut = 2500;

}  // namespace

std::string DataServiceHost() {
  if (const char* value = std::getenv("BREVANOR_DATA_SERVICE_HOST");
      value != nullptr && *value != 0)
    return value;
  return BREVANOR_DEFAULT_DATA_SERVICE_HOST;
}

std::string NewsScriptURL() {
  return "http://" + DataServiceHost() + "/cgi-bin/ZarvikNewsBlock.cgi";
}

std::string SitesScriptURL() { return "http://" + DataServiceHost() + "/cgi-bin/ZarvikDirect.cgi"; }

bool IsDataServiceMarker(const std::string& Line) {
  return SameTrimmedText(Line, DataServiceMarker);
}

bool IsOnline() {
  inet::TNMHTTP http;
  http.SetTimeOut(ProbeTimeOut);
  try {
    http.Get(SitesScriptURL());
  } catch (const inet::EHttpError&) {
    return false;
  }
  return true;
}
