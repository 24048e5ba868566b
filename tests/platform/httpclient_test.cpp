#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <set>

#include "platform/inet/httpclient.h"
#include "tests/support/test_http_server.h"

using inet::EHttpError;
using inet::TNMHTTP;
using testsupport::HttpReplyText;
using testsupport::TestHttpServer;

namespace {

TNMHTTP Client(int timeOutMs = 2000) {
  TNMHTTP http;
  http.SetTimeOut(timeOutMs);
  return http;
}

}  // namespace

TEST(HttpClient, CompletedRepliesGiveBodyAndHeaderWithTheStatusLineFirst) {
  TestHttpServer server;
  server.Reply("/ok?N=3", 200, "OK", "line one\r\nline two");
  server.Reply("/missing", 404, "Not Found", "<html>Server Busy</html>");
  server.Reply("/bare", "HTTP/1.0 200\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  struct Case {
    const char* target;
    const char* statusLine;
    const char* body;
  } cases[] = {
      {"/ok?N=3", "HTTP/1.1 200 OK\r\n", "line one\r\nline two"},
      {"/missing", "HTTP/1.1 404 Not Found\r\n", "<html>Server Busy</html>"},
      // No reason phrase on the wire: none after the code either.
      {"/bare", "HTTP/1.1 200\r\n", "hi"},
  };
  for (const auto& c : cases) {
    TNMHTTP http = Client();
    ASSERT_NO_THROW(http.Get(server.Url(c.target))) << c.target;
    EXPECT_EQ(http.Body(), c.body) << c.target;
    EXPECT_EQ(http.Header().rfind(c.statusLine, 0), 0u) << http.Header();
  }
  TNMHTTP http = Client();
  http.Get(server.Url("/ok?N=3"));
  EXPECT_NE(http.Header().find("\r\nContent-Type: text/html\r\n"), std::string::npos) << http.Header();
}

TEST(HttpClient, FollowsRedirectsAndReportsTheLastReply) {
  TestHttpServer server;
  server.Reply("/old", 302, "Found", "moved", "Location: /middle\r\n");
  server.Reply("/middle", 301, "Moved Permanently", "moved", "Location: " + server.Url("/new") + "\r\n");
  server.Reply("/new", 200, "OK", "the new page");
  TNMHTTP http = Client();
  http.Get(server.Url("/old"));
  EXPECT_EQ(http.Body(), "the new page");
  EXPECT_EQ(http.Header().rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  // Each address of the chain was asked for (a request may be repeated on a fresh connection).
  const std::set<std::string> asked(server.Requests().begin(), server.Requests().end());
  EXPECT_EQ(asked, (std::set<std::string>{"GET /old HTTP/1.1", "GET /middle HTTP/1.1",
                                          "GET /new HTTP/1.1"}));
}

TEST(HttpClient, RefusedConnectionRaisesAndLeavesNoReplyBehind) {
  TestHttpServer server;
  server.Reply("/ok", 200, "OK", "earlier reply");
  TNMHTTP http = Client();
  http.Get(server.Url("/ok"));
  ASSERT_EQ(http.Body(), "earlier reply");
  EXPECT_THROW(http.Get("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/"),
               EHttpError);
  EXPECT_EQ(http.Body(), "");
  EXPECT_EQ(http.Header(), "");
  // The error is one of the runtime's, so the program's error handling shows it.
  try {
    http.Get("no-scheme-at-all");
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_FALSE(e.Message().empty());
  }
}

// A server that accepts and says nothing: the request fails after the time-out, and the thread
// handles its timers meanwhile.
TEST(HttpClient, SilentServerEndsTheRequestAfterTheTimeOutWhileTimersFire) {
  TestHttpServer server;
  server.Stall("/silent");
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(50);
  TNMHTTP http = Client(600);
  QElapsedTimer clock;
  clock.start();
  EXPECT_THROW(http.Get(server.Url("/silent")), EHttpError);
  EXPECT_GE(clock.elapsed(), 570);  // the time-out timer may fire up to 5% early
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_GE(ticks, 5);
  EXPECT_EQ(server.Requests().size(), 1u);
}

// The time-out limits each wait, not the whole request.
TEST(HttpClient, TimeOutAppliesToEachPieceOfTheReply) {
  const std::string body = "aaaabbbbccccdddd";
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 16\r\nConnection: close\r\n\r\n";
  TestHttpServer server;
  server.Trickle("/slow", {head, "aaaa", "bbbb", "cccc", "dddd"}, 250);
  server.Trickle("/cut", {head + "aaaa", "bbbbccccdddd"}, 1500);

  TNMHTTP http = Client(700);
  QElapsedTimer clock;
  clock.start();
  http.Get(server.Url("/slow"));  // 1 s in all, no gap longer than the time-out
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_EQ(http.Body(), body);

  EXPECT_THROW(http.Get(server.Url("/cut")), EHttpError);
  EXPECT_EQ(http.Body(), "");
}

TEST(HttpClient, ProxyReceivesTheFullAddress) {
  TestHttpServer proxy;
  proxy.Reply("http://news.brevanor.example/list.php", 200, "OK", "via proxy");
  TNMHTTP http = Client();
  http.SetProxy("127.0.0.1");
  http.SetProxyPort(proxy.Port());
  http.Get("http://news.brevanor.example/list.php");
  EXPECT_EQ(http.Body(), "via proxy");
  ASSERT_EQ(proxy.Requests().size(), 1u);
  EXPECT_EQ(proxy.Requests()[0], "GET http://news.brevanor.example/list.php HTTP/1.1");
  // A port no socket can have is refused, not wrapped round to another port.
  http.SetProxyPort(65536 + proxy.Port());
  EXPECT_THROW(http.Get("http://news.brevanor.example/list.php"), EHttpError);
  EXPECT_EQ(proxy.Requests().size(), 1u);
}

// A handler that runs during a wait may start a request of its own.
TEST(HttpClient, RequestStartedWhileAnotherWaitsCompletes) {
  TestHttpServer server;
  server.Stall("/silent");
  server.Reply("/ok", 200, "OK", "inner");
  std::string inner;
  QTimer::singleShot(100, [&] {
    TNMHTTP nested = Client();
    nested.Get(server.Url("/ok"));
    inner = nested.Body();
  });
  TNMHTTP outer = Client(800);
  EXPECT_THROW(outer.Get(server.Url("/silent")), EHttpError);
  EXPECT_EQ(inner, "inner");
}
