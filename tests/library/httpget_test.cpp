#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "library/internet/httpget.h"
#include "tests/support/test_http_server.h"

using testsupport::TestHttpServer;

TEST(HttpResultCode, ReadsTheNumberBetweenTheFirstTwoBlanks) {
  struct Case {
    const char* header;
    THttpCode code;
  } cases[] = {
      {"HTTP/1.0 200 OK", hcOK},
      {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", hcOK},
      {"HTTP/1.0 400 Bad Request", hcBadRequest},
      {"HTTP/1.0 401 Unauthorized", hcUnauthorized},
      {"HTTP/1.0 403 Forbidden", hcForbidden},
      {"HTTP/1.0 404 Not Found", hcNotFound},
      {"HTTP/1.0 500 Internal Server Error", hcServerError},
      {"HTTP/1.0 201 Created", hcOther},
      {"HTTP/1.0 503 Service Unavailable", hcOther},
      // No blank after the number: the text runs into the next line, or there is none.
      {"HTTP/1.0 200\r\nServer: x\r\n", hcOther},
      {"HTTP/1.0 200", hcOther},
      {"HTTP/1.0 200\r\n", hcOther},
      {"", hcOther},
      {"HTTP/1.0", hcOther},
      {"HTTP/1.0  200 OK", hcOther},  // two blanks: the text between them is empty
      {"HTTP/1.0 abc OK", hcOther},
      {"HTTP/1.0 $C8 OK", hcOK},  // the runtime's integer forms count: $C8 is 200
  };
  for (const auto& c : cases) EXPECT_EQ(HttpResultCode(c.header), c.code) << c.header;
}

class HttpGetTest : public ::testing::Test {
 protected:
  THttpCode Get(const std::string& url, const std::string& proxyHost = "",
                const std::string& proxyPort = "") {
    body = "stale body";
    header = "stale header";
    return HttpGet(url, proxyHost, proxyPort, body, header);
  }
  TestHttpServer server;
  std::string body;
  std::string header;
};

TEST_F(HttpGetTest, CompletedRequestsGiveBodyHeaderAndTheStatusCode) {
  server.Reply("/list.php?N=3", 200, "OK", "<[marker]>\r\nhttp://page\r\n");
  server.Reply("/gone", 404, "Not Found", "<html>Server Busy/Unavailable</html>");
  server.Reply("/busy", 503, "Service Unavailable", "try later");
  server.Reply("/bare", "HTTP/1.0 200\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  // An empty reason phrase keeps its blank, so the code is read (what a server sends for a
  // status it has no phrase for).
  server.Reply("/empty-reason", "HTTP/1.1 200 \r\nContent-Length: 2\r\n\r\nhi");
  server.Reply("/http10", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  server.Reply("/old", 302, "Found", "", "Location: /list.php?N=3\r\n");
  struct Case {
    const char* target;
    THttpCode code;
    const char* body;
    const char* statusLine;
  } cases[] = {
      {"/list.php?N=3", hcOK, "<[marker]>\r\nhttp://page\r\n", "HTTP/1.1 200 OK\r\n"},
      {"/gone", hcNotFound, "<html>Server Busy/Unavailable</html>", "HTTP/1.1 404 Not Found\r\n"},
      {"/busy", hcOther, "try later", "HTTP/1.1 503 Service Unavailable\r\n"},
      {"/bare", hcOther, "hi", "HTTP/1.0 200\r\n"},
      {"/empty-reason", hcOK, "hi", "HTTP/1.1 200 \r\n"},
      {"/http10", hcOK, "hi", "HTTP/1.0 200 OK\r\n"},
      {"/old", hcOK, "<[marker]>\r\nhttp://page\r\n", "HTTP/1.1 200 OK\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Get(server.Url(c.target)), c.code) << c.target;
    EXPECT_EQ(body, c.body) << c.target;
    EXPECT_EQ(header.rfind(c.statusLine, 0), 0u) << c.target << ": " << header;
  }
}

TEST_F(HttpGetTest, NoServerListeningFailsWithEmptyBodyAndHeader) {
  EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/list.php"),
            hcFailed);
  EXPECT_EQ(body, "");
  EXPECT_EQ(header, "");
  EXPECT_EQ(Get("not an address"), hcFailed);
  EXPECT_EQ(body, "");
}

TEST_F(HttpGetTest, SilentServerFailsAfterTheTimeOutWhileTimersFire) {
  server.Stall("/list.php");
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(100);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(Get(server.Url("/list.php")), hcFailed);
  // The time-out ends the wait, not the timer of the test; the lower bound allows for timer
  // slack, the upper one only guards against a hang.
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_LT(clock.elapsed(), 25000);
  EXPECT_GE(ticks, 15);
  EXPECT_EQ(body, "");
  EXPECT_EQ(header, "");
}

// A reply over 64 KiB, header and body together, is no reply.
TEST_F(HttpGetTest, AReplyOverTheSizeLimitFailsWithEmptyBodyAndHeader) {
  // The status line and header lines of a reply with a five-digit length.
  const size_t head = testsupport::HttpReplyText(200, "OK", std::string(10000, 'a')).size() - 10000;
  server.Reply("/big", 200, "OK", std::string(64 * 1024 - head + 1, 'a'));
  server.Reply("/full", 200, "OK", std::string(64 * 1024 - head, 'a'));
  EXPECT_EQ(Get(server.Url("/big")), hcFailed);
  EXPECT_EQ(body, "");
  EXPECT_EQ(header, "");
  EXPECT_EQ(Get(server.Url("/full")), hcOK);
  EXPECT_EQ(body.size(), 64u * 1024u - head);
}

TEST_F(HttpGetTest, ProxyPortIsTheIntegerGivenElse8080) {
  server.Reply("http://news.brevanor.example/sites.php", 200, "OK", "through the proxy");
  const std::string port = std::to_string(server.Port());
  const std::string url = "http://news.brevanor.example/sites.php";
  for (const std::string& text : {port, " " + port + " ", "\t" + port}) {
    EXPECT_EQ(Get(url, "127.0.0.1", text), hcOK) << "'" << text << "'";
    EXPECT_EQ(body, "through the proxy");
  }
  // Without a proxy host the port text is not looked at.
  server.Reply("/direct", 200, "OK", "direct");
  EXPECT_EQ(Get(server.Url("/direct"), "", "abc"), hcOK);
  EXPECT_EQ(body, "direct");

  TestHttpServer proxy8080(8080);
  if (!proxy8080.Listening()) GTEST_SKIP() << "port 8080 is taken on this machine";
  proxy8080.Reply(url, 200, "OK", "on 8080");
  for (const char* text : {"", "abc", "80 80", "4.2"}) {
    EXPECT_EQ(Get(url, "127.0.0.1", text), hcOK) << "'" << text << "'";
    EXPECT_EQ(body, "on 8080") << "'" << text << "'";
  }
}
