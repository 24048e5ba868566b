/*
 * Checks how the data service's addresses are formed, how its marker line is recognised, when it
 * counts as online, and which addresses are opened on the desktop. A local test server plays the
 * service, and an environment variable leads the client to its port. That variable holds for the
 * whole process, so the tests that set it clear it at their end. The address test also clears it
 * first, to see the built-in default host.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>

#include "library/internet/httpget.h"
#include "reader/news/dataservice.h"
#include "reader/news/openurl.h"
#include "tests/support/test_http_server.h"
#include "tests/support/urlrecorder.h"

using testsupport::TestHttpServer;

namespace {

// The final 1 overwrites an earlier value, so one test can move the client from a live port to a
// closed one. This relies on the host being looked up afresh for each request.
void PointServiceAt(const std::string& host) {
  setenv("BREVANOR_DATA_SERVICE_HOST", host.c_str(), 1);
}
std::string LocalHost(uint16_t port) { return "127.0.0.1:" + std::to_string(port); }

}  // namespace

TEST(DataService, AddressesLieOnTheConfiguredHost) {
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
  EXPECT_EQ(DataServiceHost(), BREVANOR_DEFAULT_DATA_SERVICE_HOST);
  PointServiceAt("127.0.0.1:8123");
  EXPECT_EQ(NewsScriptURL(), "http://127.0.0.1:8123/cgi-bin/ZarvikNewsBlock.cgi");
  EXPECT_EQ(SitesScriptURL(), "http://127.0.0.1:8123/cgi-bin/ZarvikDirect.cgi");
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
}

// Only the ends are trimmed: a carriage return left from a line break does no harm, but a second
// blank inside the marker makes it another line.
TEST(DataService, MarkerIsComparedTrimmedAndIgnoringCase) {
  struct Case {
    const char* line;
    bool marker;
  } cases[] = {
      {"<[Orvalune Direct - Data Service]>", true},
      {"  <[Orvalune DIRECT - data service]>  ", true},
      {"\t<[orvalune direct - data service]>\r", true},
      {"<[Orvalune Direct -  Data Service]>", false},
      {"<[Orvalune Direct - Data Service]", false},
      {"<html><head><title>404 Not Found</title>", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDataServiceMarker(c.line), c.marker) << c.line;
}

// Even a 404 proves that a server answered, so the status does not matter here. A port on which
// nobody listens gives no reply at all.
TEST(DataService, IsOnlineWhenAnyReplyComes) {
  TestHttpServer server;
  server.Reply("/cgi-bin/ZarvikDirect.cgi", 404, "Not Found", "<html>gone</html>");
  PointServiceAt(LocalHost(server.Port()));
  EXPECT_TRUE(IsOnline());
  ASSERT_EQ(server.Requests().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests how the request
  // begins.
  EXPECT_EQ(server.Requests()[0].rfind("GET /cgi-bin/ZarvikDirect.cgi HTTP/1.1", 0), 0u);

  PointServiceAt(LocalHost(TestHttpServer::ClosedPort()));
  EXPECT_FALSE(IsOnline());
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
}

// A reply the client cannot take (a body said to be gzip that is not, one that ends early, one
// that breaks HTTP) is no reply: the service is offline.
TEST(DataService, IsOfflineWhenTheReplyCannotBeTaken) {
  // All the cases carry this same body, so what decides between offline and online is the reply's
  // framing, not its content.
  const std::string list = "<[Orvalune Direct - Data Service]>\r\nhttp://www.brevanor.example/\r\n";
  TestHttpServer server;
  PointServiceAt(LocalHost(server.Port()));
  struct Case {
    const char* name;
    std::string reply;
  } cases[] = {
      {"not gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                       std::to_string(list.size()) + "\r\nConnection: close\r\n\r\n" + list},
      {"ended early", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + list},
      {"not HTTP", list},
  };
  for (const auto& c : cases) {
    server.Reply("/cgi-bin/ZarvikDirect.cgi", c.reply);
    EXPECT_FALSE(IsOnline()) << c.name;
  }
  // The same list as a plain reply: online.
  server.Reply("/cgi-bin/ZarvikDirect.cgi", 200, "OK", list);
  EXPECT_TRUE(IsOnline());
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
}

// The probe takes what the news requests take, and no more: a reply the window could not show
// does not open it.
TEST(DataService, IsOnlineUnderTheLimitOfTheNewsRequests) {
  // The limit covers the whole reply, head and body together: 65536 bytes pass and 65537 fail.
  constexpr size_t Limit = 64 * 1024;
  const std::string target = "/cgi-bin/ZarvikDirect.cgi";
  // The status line and header lines of a reply with a five- to seven-digit length.
  const auto headSize = [](size_t body) {
    // Takes the body's length off a full reply, which leaves the head. The head grows with the
    // digits of the stated length, so callers must pass a size with as many digits as the real
    // body's.
    return testsupport::HttpReplyText(200, "OK", std::string(body, 'a')).size() - body;
  };
  TestHttpServer server;
  PointServiceAt(LocalHost(server.Port()));
  struct Case {
    const char* name;
    size_t replySize;
    bool online;
  } cases[] = {
      {"at the limit", Limit, true},
      {"one byte over it", Limit + 1, false},
      {"just under the client's own limit", 1024 * 1024 - 1, false},
  };
  for (const auto& c : cases) {
    // The head is measured for the full reply size although the body is a little shorter. That
    // works while both lengths have the same number of digits; the assertion below confirms the
    // total.
    const size_t body = c.replySize - headSize(c.replySize);
    server.Reply(target, 200, "OK", std::string(body, 'a'));
    ASSERT_EQ(testsupport::HttpReplyText(200, "OK", std::string(body, 'a')).size(), c.replySize) << c.name;
    std::string replyBody;
    std::string header;
    // The direct request and the probe must agree at each size, which ties the probe to the limit
    // that the news requests have.
    EXPECT_EQ(HttpGet(SitesScriptURL(), "", "", replyBody, header) != hcFailed, c.online) << c.name;
    EXPECT_EQ(IsOnline(), c.online) << c.name;
  }
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
}

// The timer is due after 100 ms, well within the wait, so it fires only if the probe keeps
// handling events. The wait must last at least two seconds, and the single request shows that the
// probe does not try again.
TEST(DataService, AServerThatNeverAnswersIsOfflineAfterTheTimeOut) {
  TestHttpServer server;
  server.Stall("/cgi-bin/ZarvikDirect.cgi");
  PointServiceAt(LocalHost(server.Port()));
  bool fired = false;
  QTimer::singleShot(100, [&] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(IsOnline());
  EXPECT_TRUE(fired) << "the thread handled no timer while it waited";
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_EQ(server.Requests().size(), 1u);
  unsetenv("BREVANOR_DATA_SERVICE_HOST");
}

TEST(OpenURL, OpensOnlyAbsoluteWebAddresses) {
  testsupport::UrlRecorder recorder;
  // Schemes the desktop would hand to other programs; recorded here so that none is opened.
  for (const char* scheme : {"javascript", "mailto"})
    QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
  struct Case {
    const char* address;
    const char* opened;  // nullptr: not opened
  } cases[] = {
      {"http://news.example/list.htm", "http://news.example/list.htm"},
      {"https://news.example/sites.htm#lib", "https://news.example/sites.htm#lib"},
      {"HTTP://News.Example/a b", "http://news.example/a%20b"},
      {"http://127.0.0.1:8080/x?y=1", "http://127.0.0.1:8080/x?y=1"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:someone@news.example", nullptr},
      {"ftp://news.example/file", nullptr},
      {"/etc/passwd", nullptr},
      {"www.news.example", nullptr},
      {"http:relative/page.htm", nullptr},
      {"http:///no-host", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    recorder.urls.clear();
    EXPECT_EQ(IsWebAddress(c.address), c.opened != nullptr) << c.address;
    OpenURL(c.address);
    if (c.opened == nullptr) {
      EXPECT_TRUE(recorder.urls.empty()) << c.address;
    } else {
      // Stops the test here if nothing was recorded, since the next line reads the first entry.
      ASSERT_EQ(recorder.urls.size(), 1u) << c.address;
      EXPECT_EQ(recorder.urls[0].toString(QUrl::FullyEncoded).toStdString(), c.opened) << c.address;
    }
  }
  // URL handlers are registered for the whole process, so they are removed while the recorder
  // still exists and later tests get the default handling back.
  for (const char* scheme : {"javascript", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
}
