#include "tests/support/test_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

std::string HttpReplyText(int status, const std::string& reason, const std::string& body,
                          const std::string& extraHeaders) {
  std::string text = "HTTP/1.1 " + std::to_string(status);
  if (!reason.empty()) text += " " + reason;
  text += "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  return text;
}

TestHttpServer::TestHttpServer(uint16_t port) {
  server_.listen(QHostAddress::LocalHost, port);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      auto received = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray line = received->left(received->indexOf("\r\n"));
        received->clear();
        Serve(socket, line.toStdString());
      });
    }
  });
}

TestHttpServer::~TestHttpServer() {
  // The connections go with the server; none may report to this object while it goes.
  for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) socket->disconnect();
}

void TestHttpServer::Reply(const std::string& target, const std::string& raw) {
  routes_[target] = Route{{raw}, 0};
}

void TestHttpServer::Reply(const std::string& target, int status, const std::string& reason,
                           const std::string& body, const std::string& extraHeaders) {
  Reply(target, HttpReplyText(status, reason, body, extraHeaders));
}

void TestHttpServer::Trickle(const std::string& target, std::vector<std::string> pieces,
                             int intervalMs) {
  routes_[target] = Route{std::move(pieces), intervalMs};
}

void TestHttpServer::Stall(const std::string& target) { routes_[target] = Route{}; }

void TestHttpServer::ReplyAndHold(const std::string& target, const std::string& raw) {
  Route route{{raw}, 0};
  route.hold = true;
  routes_[target] = std::move(route);
}

void TestHttpServer::Drip(const std::string& target, const std::string& head,
                          const std::string& piece, int intervalMs) {
  Route route{{head, piece}, intervalMs};
  route.repeatLast = true;
  routes_[target] = std::move(route);
}

void TestHttpServer::Flood(const std::string& target, const std::string& head,
                           const std::string& piece, int64_t bytes) {
  Route route{{head, piece}, 0};
  route.flood = true;
  route.floodBytes = bytes;
  routes_[target] = std::move(route);
}

int64_t TestHttpServer::Sent(const std::string& target) const {
  const auto found = sent_.find(target);
  return found == sent_.end() ? 0 : found->second;
}

int TestHttpServer::ClosedByClient(const std::string& target) const {
  const auto found = closedByClient_.find(target);
  return found == closedByClient_.end() ? 0 : found->second;
}

std::string TestHttpServer::Url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + target;
}

uint16_t TestHttpServer::ClosedPort() {
  // A port found free and let go again can be taken at once by a server of another test process
  // (ctest runs many at a time), which then answers. A socket that is bound but does not listen
  // keeps the port: connections to it are refused, and no one else can bind it. The socket is
  // left open on purpose; it closes with the process.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return 0;
  }
  return ntohs(address.sin_port);
}

void TestHttpServer::Serve(QTcpSocket* socket, const std::string& requestLine) {
  requests_.push_back(requestLine);
  // "GET <target> HTTP/1.1"
  const size_t first = requestLine.find(' ');
  const size_t last = requestLine.rfind(' ');
  const std::string target =
      first == std::string::npos || last <= first ? "" : requestLine.substr(first + 1, last - first - 1);
  const auto found = routes_.find(target);
  if (found == routes_.end()) {
    socket->write(QByteArray::fromStdString(HttpReplyText(404, "Not Found", "no such page")));
    socket->disconnectFromHost();
    return;
  }
  const Route route = found->second;
  // A connection the server ends itself has no error; one the client ends has one (closed by
  // the other side, or reset).
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, target] {
    if (socket->error() != QAbstractSocket::UnknownSocketError) ++closedByClient_[target];
  });
  if (route.pieces.empty()) return;  // stalls: keeps the connection open and says nothing
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                   [this, target](qint64 written) { sent_[target] += written; });
  if (route.flood) {
    ServeFlood(socket, route);
    return;
  }
  // Writes piece I, then schedules the next one; the last one closes the connection unless it
  // is repeated without end.
  auto step = std::make_shared<std::function<void(size_t)>>();
  QPointer<QTcpSocket> guarded(socket);
  *step = [guarded, route, self = std::weak_ptr(step)](size_t i) {
    if (!guarded || guarded->state() != QAbstractSocket::ConnectedState) return;
    guarded->write(QByteArray::fromStdString(route.pieces[i]));
    const bool last = i + 1 == route.pieces.size();
    if (last && route.hold) return;
    if (last && !route.repeatLast) {
      guarded->disconnectFromHost();
      return;
    }
    const size_t next = last ? i : i + 1;
    QTimer::singleShot(route.intervalMs, guarded, [again = self.lock(), next] { (*again)(next); });
  };
  (*step)(0);
}

void TestHttpServer::ServeFlood(QTcpSocket* socket, const Route& route) {
  // Only this much waits in the socket's own buffer; more is written as the system takes it.
  constexpr qint64 Queue = 256 * 1024;
  const QByteArray piece = QByteArray::fromStdString(route.pieces[1]);
  auto left = std::make_shared<int64_t>(route.floodBytes);
  const bool endless = route.floodBytes <= 0;
  QPointer<QTcpSocket> guarded(socket);
  auto fill = [guarded, piece, left, endless] {
    if (!guarded || guarded->state() != QAbstractSocket::ConnectedState) return;
    while (guarded->bytesToWrite() < Queue && (endless || *left > 0)) {
      const QByteArray part = endless || *left >= piece.size() ? piece : piece.left(*left);
      guarded->write(part);
      if (!endless) *left -= part.size();
    }
    if (!endless && *left <= 0) guarded->disconnectFromHost();
  };
  socket->write(QByteArray::fromStdString(route.pieces[0]));
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, fill);
  fill();
}

}  // namespace testsupport
