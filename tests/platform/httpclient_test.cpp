#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <set>

#include "platform/gui/application.h"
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
  // Qt's time-out timer is a coarse one, which may fire up to 5% early (and the clock reads
  // whole milliseconds), so only 90% is checked.
  EXPECT_GE(clock.elapsed(), 540);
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

TEST(HttpClient, LimitsDefaultToOneMebibyteAndThirtySeconds) {
  const TNMHTTP http;
  EXPECT_EQ(http.MaxReplySize(), 1024 * 1024);
  EXPECT_EQ(http.RequestTimeOut(), 30000);
}

TEST(HttpClient, AReplyUpToTheSizeLimitIsTakenOneByteMoreFails) {
  TestHttpServer server;
  server.Reply("/full", 200, "OK", std::string(1000, 'a'));
  server.Reply("/over", 200, "OK", std::string(1001, 'b'));
  TNMHTTP http = Client();
  http.SetMaxReplySize(1000);
  http.Get(server.Url("/full"));
  EXPECT_EQ(http.Body(), std::string(1000, 'a'));
  try {
    http.Get(server.Url("/over"));
    FAIL() << "a reply over the limit was taken";
  } catch (const EHttpError& e) {
    EXPECT_NE(e.Message().find("larger than 1000 bytes"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(http.Body(), "");
  EXPECT_EQ(http.Header(), "");
}

// A server that sends far more than the limit, with a length, without one, or in chunks without
// end: the request fails as soon as the limit is passed, and the client has taken little more
// than the limit (it cannot hold more than the server could hand to the connection).
TEST(HttpClient, AFloodingServerFailsTheRequestQuicklyWithTheDefaultLimit) {
  constexpr int64_t MiB = 1024 * 1024;
  const std::string line = "7<|>http://www.brevanor.example/n7.html<|>Version 1.6 is out\r\n";
  std::string piece;
  while (piece.size() < 64 * 1024) piece += line;
  std::string chunk = piece.substr(0, 4096);
  chunk = "1000\r\n" + chunk + "\r\n";  // 0x1000 bytes of data
  TestHttpServer server;
  server.Flood("/long", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(512 * MiB) + "\r\n\r\n",
               piece, 512 * MiB);
  server.Flood("/endless", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", piece);
  server.Flood("/chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk);
  for (const char* target : {"/long", "/endless", "/chunked"}) {
    TNMHTTP http = Client();
    QElapsedTimer clock;
    clock.start();
    try {
      http.Get(server.Url(target));
      FAIL() << target << ": the flood was taken";
    } catch (const EHttpError& e) {
      EXPECT_NE(e.Message().find("larger than 1048576 bytes"), std::string::npos) << e.Message();
    }
    EXPECT_LT(clock.elapsed(), 5000) << target;
    EXPECT_EQ(http.Body(), "") << target;
    EXPECT_GE(server.Sent(target), MiB) << target;
    // The system's socket buffers hold a few MiB at most on top of what the client took.
    EXPECT_LT(server.Sent(target), 32 * MiB) << target;

  }
}

// One byte every 100 ms: no single wait reaches the time-out, the whole request does.
TEST(HttpClient, AReplyThatTricklesPastTheWholeRequestLimitFails) {
  TestHttpServer server;
  server.Drip("/drip", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "x", 100);
  server.Stall("/silent");
  TNMHTTP http = Client(700);
  http.SetRequestTimeOut(1000);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(50);
  QElapsedTimer clock;
  clock.start();
  try {
    http.Get(server.Url("/drip"));
    FAIL() << "the trickle was waited for to its end";
  } catch (const EHttpError& e) {
    EXPECT_NE(e.Message().find("longer than 1000 ms"), std::string::npos) << e.Message();
  }
  EXPECT_GE(clock.elapsed(), 990);
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_GE(ticks, 10);
  EXPECT_GE(server.Sent("/drip"), 5);  // it did arrive, piece by piece
  EXPECT_EQ(http.Body(), "");
  // The limit holds from the start, for a server that never answers too.
  http.SetTimeOut(0);
  http.SetRequestTimeOut(500);
  clock.restart();
  EXPECT_THROW(http.Get(server.Url("/silent")), EHttpError);
  EXPECT_GE(clock.elapsed(), 490);
  EXPECT_LT(clock.elapsed(), 4000);
}

// Terminate ends the wait at once: the request fails and its caller goes on; a request begun
// after it fails without asking.
TEST(HttpClient, TerminateEndsEveryWaitingRequestAndLaterOnesFailAtOnce) {
  gui::TApplication app;
  TestHttpServer server;
  server.Drip("/drip", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "x", 100);
  server.Stall("/silent");
  // A request that waits inside another's wait: both end.
  bool innerFailed = false;
  QObject scope;  // the timers go with the test
  QTimer::singleShot(100, &scope, [&] {
    TNMHTTP inner = Client(0);
    try {
      inner.Get(server.Url("/silent"));
    } catch (const EHttpError&) {
      innerFailed = true;
    }
  });
  QTimer::singleShot(400, &scope, [&] { app.Terminate(); });
  TNMHTTP outer = Client(0);
  outer.SetRequestTimeOut(0);
  QElapsedTimer clock;
  clock.start();
  try {
    outer.Get(server.Url("/drip"));
    FAIL() << "the request outlived the terminate";
  } catch (const EHttpError& e) {
    EXPECT_NE(e.Message().find("the program is ending"), std::string::npos) << e.Message();
  }
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(innerFailed);
  EXPECT_EQ(outer.Body(), "");
  ASSERT_EQ(server.Requests().size(), 2u);
  clock.restart();
  EXPECT_THROW(outer.Get(server.Url("/drip")), EHttpError);
  EXPECT_LT(clock.elapsed(), 100);
  EXPECT_EQ(server.Requests().size(), 2u);
}
