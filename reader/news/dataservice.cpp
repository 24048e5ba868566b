#include "reader/news/dataservice.h"

#include <cstdlib>

#include "library/internet/httpget.h"
#include "library/strings/stringroutines.h"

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
  // The same request as the news requests', under the same limits: a reply the window could not
  // take does not open it.
  std::string body;
  std::string header;
  return HttpGet(SitesScriptURL(), "", "", body, header) != hcFailed;
}
