#pragma once
// Where the news service lives and how its replies are recognised.
#include <string>

// The first line of every reply of the service, compared trimmed and ignoring case.
inline constexpr const char* DataServiceMarker = "<[Orvalune Direct - Data Service]>";

// The service's host ("name" or "name:port"): BREVANOR_DATA_SERVICE_HOST from the environment,
// else the host the program was built with.
std::string DataServiceHost();
// The news script; a request appends "?N=" and the number of items wanted.
std::string NewsScriptURL();
// The sites script, also asked by the presence probe.
std::string SitesScriptURL();

// True when Line, trimmed, is the marker in any letter case.
bool IsDataServiceMarker(const std::string& Line);

// The presence probe: one GET of the sites script through HttpGet, so under the limits of the
// news requests (no proxy, each wait at most 2500 ms, the reply at most 64 KiB). True when any
// reply came, whatever its status; False when the request failed (a reply over the limit, one
// that ended early, broke HTTP or came encoded is no reply). The reply is not kept.
bool IsOnline();
