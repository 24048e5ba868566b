#pragma once
// A small HTTP server on 127.0.0.1 for the network tests. It runs on the test's own thread, so it
// answers only while the code under test handles messages (which the blocking client must do).
#include <QTcpServer>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

class TestHttpServer {
 public:
  // Listens on 127.0.0.1 at Port (0: any free port); see Listening.
  explicit TestHttpServer(uint16_t port = 0);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;
  bool Listening() const { return server_.isListening(); }

  // Answers requests for Target (the request line's target, "/path?query", or the full address
  // when the request came through a proxy) with the raw reply text, written in one piece.
  void Reply(const std::string& target, const std::string& raw);
  // A reply of Status with a body, Content-Length filled in and the connection closed after it.
  void Reply(const std::string& target, int status, const std::string& reason,
             const std::string& body, const std::string& extraHeaders = "");
  // Writes the pieces one after the other, IntervalMs apart (the first at once).
  void Trickle(const std::string& target, std::vector<std::string> pieces, int intervalMs);
  // Accepts the request and never answers it.
  void Stall(const std::string& target);
  // Writes the raw reply text in one piece and keeps the connection open until the client goes.
  void ReplyAndHold(const std::string& target, const std::string& raw);
  // Writes Head at once, then Piece every IntervalMs without end, until the client goes.
  void Drip(const std::string& target, const std::string& head, const std::string& piece,
            int intervalMs);
  // Writes Head, then Piece over and over as fast as the client takes it (only a little is
  // ever held in the server's own buffer), until Bytes bytes of pieces have gone, then closes;
  // Bytes 0 goes on until the client goes.
  void Flood(const std::string& target, const std::string& head, const std::string& piece,
             int64_t bytes = 0);

  uint16_t Port() const { return server_.serverPort(); }
  std::string Url(const std::string& target) const;
  // Request lines received so far, in order.
  const std::vector<std::string>& Requests() const { return requests_; }
  // Bytes handed to the connections (to the system) so far for requests of Target.
  int64_t Sent(const std::string& target) const;
  // Connections for requests of Target that the client has closed (not the server) so far.
  int ClosedByClient(const std::string& target) const;

  // A port on 127.0.0.1 that nothing listens on. The port stays held (bound, not listening)
  // until the process ends, so no other test process can start a server on it meanwhile.
  static uint16_t ClosedPort();

 private:
  struct Route {
    std::vector<std::string> pieces;
    int intervalMs = 0;
    // Drip: the last piece again and again, IntervalMs apart, without end.
    bool repeatLast = false;
    // After the last piece the connection stays open until the client goes.
    bool hold = false;
    // Flood: the last piece as fast as it goes, FloodBytes of it (0: without end).
    bool flood = false;
    int64_t floodBytes = 0;
  };
  void Serve(class QTcpSocket* socket, const std::string& requestLine);
  void ServeFlood(class QTcpSocket* socket, const Route& route);

  QTcpServer server_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int64_t> sent_;
  std::map<std::string, int> closedByClient_;
  std::vector<std::string> requests_;
};

// Builds a complete reply text (status line, headers, Content-Length, Connection: close, body).
std::string HttpReplyText(int status, const std::string& reason, const std::string& body,
                          const std::string& extraHeaders = "");

}  // namespace testsupport
