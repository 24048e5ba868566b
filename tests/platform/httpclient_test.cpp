#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <set>

#include <zlib.h>

#include "platform/gui/application.h"
#include "platform/inet/httpclient.h"
#include "tests/support/test_http_server.h"
#include "tests/support/test_support.h"

using inet::EHttpError;
using inet::TNMHTTP;
using testsupport::HttpReplyText;
using testsupport::TestHttpServer;
using namespace std::string_literals;

namespace {

TNMHTTP Client(int timeOutMs = 2000) {
  TNMHTTP http;
  http.SetTimeOut(timeOutMs);
  return http;
}

std::string Gzip(const std::string& data) {
  z_stream stream{};
  // 15 bits of window, +16 for the gzip wrapper.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  std::string packed(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END ? packed : "";
}

// Handles messages until the server has seen the client close a connection for Target (or the
// wait's guard has passed); the number of such closings.
int WaitForClientClose(const TestHttpServer& server, const std::string& target) {
  testsupport::WaitFor([&] { return server.ClosedByClient(target) > 0; });
  return server.ClosedByClient(target);
}

}  // namespace

TEST(HttpClient, CompletedRepliesGiveBodyAndHeaderWithTheStatusLineFirst) {
  TestHttpServer server;
  server.Reply("/ok?N=3", 200, "OK", "line one\r\nline two");
  server.Reply("/missing", 404, "Not Found", "<html>Server Busy</html>");
  server.Reply("/bare", "HTTP/1.0 200\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  server.Reply("/empty-reason", "HTTP/1.1 200 \r\nContent-Length: 2\r\n\r\nhi");
  server.Reply("/http10", "HTTP/1.0 200 OK\r\nServer:  Old/1 \r\n\r\nold");
  struct Case {
    const char* target;
    const char* statusLine;
    const char* body;
  } cases[] = {
      {"/ok?N=3", "HTTP/1.1 200 OK\r\n", "line one\r\nline two"},
      {"/missing", "HTTP/1.1 404 Not Found\r\n", "<html>Server Busy</html>"},
      // The status line and the header lines as they came, version and blanks included.
      {"/bare", "HTTP/1.0 200\r\nContent-Length: 2\r\nConnection: close\r\n", "hi"},
      {"/empty-reason", "HTTP/1.1 200 \r\nContent-Length: 2\r\n", "hi"},
      {"/http10", "HTTP/1.0 200 OK\r\nServer:  Old/1 \r\n", "old"},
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
  // Timers may fire a little early on some systems (and the clock reads whole milliseconds), so
  // only 90% is checked; the upper bound only guards against a hang.
  EXPECT_GE(clock.elapsed(), 540);
  EXPECT_LT(clock.elapsed(), 6000);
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

// The limit holds for the reply as it arrives: its header counts as much as its body.
TEST(HttpClient, AReplyUpToTheSizeLimitIsTakenOneByteMoreFails) {
  const std::string full = HttpReplyText(200, "OK", std::string(1000, 'a'));
  TestHttpServer server;
  server.Reply("/full", full);
  server.Reply("/over", HttpReplyText(200, "OK", std::string(1001, 'b')));
  server.Reply("/long-header", HttpReplyText(200, "OK", "", "X-Pad: " + std::string(1000, 'c') + "\r\n"));
  TNMHTTP http = Client();
  http.SetMaxReplySize(static_cast<int64_t>(full.size()));
  const std::string limit = "larger than " + std::to_string(full.size()) + " bytes";
  http.Get(server.Url("/full"));
  EXPECT_EQ(http.Body(), std::string(1000, 'a'));
  for (const char* target : {"/over", "/long-header"}) {
    try {
      http.Get(server.Url(target));
      FAIL() << target << ": a reply over the limit was taken";
    } catch (const EHttpError& e) {
      EXPECT_NE(e.Message().find(limit), std::string::npos) << e.Message();
    }
  }
  EXPECT_EQ(http.Body(), "");
  EXPECT_EQ(http.Header(), "");
}

// A server that sends far more than the limit, with a length, without one, or in chunks without
// end: the request fails as soon as the limit is passed, and the client has taken little more
// than the limit (it cannot hold more than the server could hand to the connection).
TEST(HttpClient, AFloodingServerFailsTheRequestOnceTheDefaultLimitIsPassed) {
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
    try {
      http.Get(server.Url(target));
      FAIL() << target << ": the flood was taken";
    } catch (const EHttpError& e) {
      EXPECT_NE(e.Message().find("larger than 1048576 bytes"), std::string::npos) << e.Message();
    }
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
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_GE(ticks, 10);
  EXPECT_GE(server.Sent("/drip"), 5);  // it did arrive, piece by piece
  EXPECT_EQ(http.Body(), "");
  // The limit holds from the start, for a server that never answers too.
  http.SetTimeOut(0);
  http.SetRequestTimeOut(500);
  clock.restart();
  EXPECT_THROW(http.Get(server.Url("/silent")), EHttpError);
  EXPECT_GE(clock.elapsed(), 490);
  EXPECT_LT(clock.elapsed(), 5000);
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
  // The terminate comes after 400 ms, the drip would go on for ever.
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_TRUE(innerFailed);
  EXPECT_EQ(outer.Body(), "");
  ASSERT_EQ(server.Requests().size(), 2u);
  // The next request is never made: the server hears nothing more.
  EXPECT_THROW(outer.Get(server.Url("/drip")), EHttpError);
  EXPECT_EQ(server.Requests().size(), 2u);
}

// Replies that break HTTP: each is a failed request, and the client closes its connection at
// once, so nothing goes on reading from it (the server sees the connection go while it still
// has more to send).
TEST(HttpClient, RepliesThatBreakHttpFailAndTheClientClosesTheirConnection) {
  constexpr int64_t MiB = 1024 * 1024;
  std::string lines;
  while (lines.size() < 64 * 1024) lines += "7<|>http://www.brevanor.example/n7.html<|>Version 1.6 is out\r\n";
  const std::string notGzip = "7<|>http://www.brevanor.example/n7.html<|>not packed at all\r\n";
  const std::string bomb = Gzip(std::string(8 * MiB, '0'));  // packs to a few KiB
  const std::string packed = Gzip(lines);
  ASSERT_FALSE(bomb.empty());
  ASSERT_FALSE(packed.empty());
  const auto gzipped = [](const std::string& body, size_t length) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Encoding: gzip\r\nContent-Length: " +
           std::to_string(length) + "\r\n\r\n" + body;
  };
  TestHttpServer server;
  // The gzip replies stay open after their bytes; the header floods stop by themselves after
  // 64 MiB, and earlier when the client goes.
  server.ReplyAndHold("/not-gzip", gzipped(notGzip, notGzip.size()));
  server.ReplyAndHold("/gzip-over-the-limit", gzipped(bomb, bomb.size()));
  server.ReplyAndHold("/truncated-gzip", gzipped(packed.substr(0, packed.size() / 2), packed.size()));
  server.Flood("/endless-header-line", "HTTP/1.1 200 OK\r\nX-Big: ", std::string(4096, 'a'), 64 * MiB);
  server.Flood("/endless-header-lines", "HTTP/1.1 200 OK\r\n", "X-Line: aaaaaaaaaaaaaaaaaaaaaaaa\r\n",
               64 * MiB);
  // Either length may be the one meant; a NUL would cut a name or value short.
  server.ReplyAndHold("/two-lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 12\r\n\r\nhello");
  server.ReplyAndHold("/nul-in-name", "HTTP/1.1 200 OK\r\nX-A\0B: 1\r\nContent-Length: 2\r\n\r\nhi"s);
  server.ReplyAndHold("/nul-in-value", "HTTP/1.1 200 OK\r\nX-A: 1\0\r\nContent-Length: 2\r\n\r\nhi"s);
  struct Case {
    const char* target;
    const char* why;
  } cases[] = {
      {"/not-gzip", "encoded (gzip)"},
      {"/gzip-over-the-limit", "encoded (gzip)"},
      {"/truncated-gzip", "encoded (gzip)"},
      {"/endless-header-line", "larger than 1048576 bytes"},
      {"/endless-header-lines", "larger than 1048576 bytes"},
      {"/two-lengths", "two lengths: 5 and 12"},
      {"/nul-in-name", "NUL byte"},
      {"/nul-in-value", "NUL byte"},
  };
  for (const auto& c : cases) {
    TNMHTTP http = Client();
    try {
      http.Get(server.Url(c.target));
      ADD_FAILURE() << c.target << ": taken as a reply";
    } catch (const EHttpError& e) {
      EXPECT_NE(e.Message().find(c.why), std::string::npos) << c.target << ": " << e.Message();
    }
    EXPECT_EQ(http.Body(), "") << c.target;
    EXPECT_EQ(http.Header(), "") << c.target;
    EXPECT_EQ(WaitForClientClose(server, c.target), 1) << c.target << ": the connection was left open";
    EXPECT_LT(server.Sent(c.target), 32 * MiB) << c.target;
  }
}

// A reply whose connection ends before the reply does is a failed request, not a shorter one.
TEST(HttpClient, RepliesThatEndEarlyFail) {
  TestHttpServer server;
  server.Reply("/short-length", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it");
  server.Reply("/short-chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
  server.Reply("/short-chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nhello");
  server.Reply("/short-header", "HTTP/1.1 200 OK\r\nContent-Le");
  server.Reply("/nothing", "");
  server.Reply("/not-http", "<html>hello</html>");
  server.Reply("/chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n"
                          "6\r\n world\r\n0\r\nX-Trailer: 1\r\n\r\n");
  for (const char* target : {"/short-length", "/short-chunks", "/short-chunk", "/short-header",
                             "/nothing", "/not-http"}) {
    TNMHTTP http = Client();
    EXPECT_THROW(http.Get(server.Url(target)), EHttpError) << target;
    EXPECT_EQ(http.Body(), "") << target;
  }
  // The same framing, complete, is taken.
  TNMHTTP http = Client();
  http.Get(server.Url("/chunks"));
  EXPECT_EQ(http.Body(), "hello world");
}
