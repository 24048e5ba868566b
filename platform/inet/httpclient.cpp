#include "platform/inet/httpclient.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include "platform/gui/application.h"
#include "platform/inet/httpreplyreader.h"

namespace inet {

// The client speaks HTTP/1.1 on a socket of its own in the calling thread, so every byte of a
// reply passes through THttpReplyReader and its limit, and a failed request closes its
// connection at once: no other thread goes on reading from it.

namespace {

// Most bytes read from the connection at a time; the socket holds no more than this either.
constexpr qint64 ReadPiece = 64 * 1024;
constexpr int MaxRedirects = 50;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray RequestText(QUrl address, bool absoluteTarget) {
  if (address.path().isEmpty()) address.setPath("/");
  address = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
  // A proxy is given the whole address, a server the path and query.
  const QByteArray target =
      absoluteTarget ? address.toEncoded() : address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
  return "GET " + target + " HTTP/1.1\r\nHost: " + address.authority(QUrl::FullyEncoded).toLatin1() +
         "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// One GET of Address on a connection of its own, read into Reply until it is complete; raises
// EHttpError when it is not. The connection is closed when this returns, however it ends.
void Exchange(const QUrl& address, const TNMHTTP& http, const QDeadlineTimer& end,
              THttpReplyReader& reply) {
  const bool secure = address.scheme() == QLatin1String("https");
  const bool viaProxy = !http.Proxy().empty();
  const QString proxyHost = QString::fromStdString(http.Proxy());
  const auto proxyPort = static_cast<quint16>(http.ProxyPort());
  std::unique_ptr<QTcpSocket> socket;
#if QT_CONFIG(ssl)
  if (secure) socket = std::make_unique<QSslSocket>();
#endif
  if (secure && !socket) throw EHttpError("Secure addresses cannot be reached: " + address.toString().toStdString());
  if (!socket) socket = std::make_unique<QTcpSocket>();
  socket->setReadBufferSize(ReadPiece);
  // A secure connection goes through the proxy as a tunnel; a plain one asks the proxy itself.
  socket->setProxy(secure && viaProxy ? QNetworkProxy(QNetworkProxy::HttpProxy, proxyHost, proxyPort)
                                      : QNetworkProxy(QNetworkProxy::NoProxy));

  QEventLoop wait;
  bool ended = false;
  std::string failure;
  const auto finish = [&](const std::string& why) {
    if (ended) return;
    ended = true;
    failure = why;
    wait.quit();
  };
  // Each wait for the connection or the reply is limited; any progress starts a new one.
  QTimer pause;
  pause.setSingleShot(true);
  pause.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pause, &QTimer::timeout, [&] {
    finish("Nothing came for " + std::to_string(http.TimeOut()) + " ms");
  });
  const auto progress = [&] {
    if (http.TimeOut() > 0) pause.start(http.TimeOut());
  };
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  const std::string tooLong = "The request took longer than " + std::to_string(http.RequestTimeOut()) + " ms";
  QObject::connect(&deadline, &QTimer::timeout, [&] { finish(tooLong); });
  if (!end.isForever()) {
    if (end.hasExpired()) throw EHttpError(tooLong);
    deadline.start(static_cast<int>(end.remainingTime()));
  }

  // Reply handlers must not let an error through to Qt: it ends the request instead.
  const auto guarded = [&](const auto& step) {
    try {
      step();
    } catch (const rtl::Exception& e) {
      finish(e.Message());
    }
  };
  const auto take = [&] {
    guarded([&] {
      while (!ended && socket->bytesAvailable() > 0) {
        const QByteArray piece = socket->read(ReadPiece);
        reply.Feed(piece.constData(), static_cast<size_t>(piece.size()));
        if (reply.Complete()) finish("");
      }
    });
  };
  const auto closed = [&] {
    take();
    guarded([&] {
      reply.Close();
      finish("");
    });
  };
  const QByteArray request = RequestText(address, viaProxy && !secure);
  const auto send = [&] {
    progress();
    socket->write(request);
  };
  QObject::connect(socket.get(), &QTcpSocket::readyRead, [&] {
    progress();
    take();
  });
  QObject::connect(socket.get(), &QTcpSocket::bytesWritten, progress);
  QObject::connect(socket.get(), &QTcpSocket::disconnected, closed);
  QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) {
      closed();
    } else {
      finish(socket->errorString().toStdString());
    }
  });
  progress();
#if QT_CONFIG(ssl)
  if (secure) {
    auto* ssl = static_cast<QSslSocket*>(socket.get());
    QObject::connect(ssl, &QSslSocket::encrypted, send);
    ssl->connectToHostEncrypted(address.host(), static_cast<quint16>(address.port(443)));
  }
#endif
  if (!secure) {
    QObject::connect(socket.get(), &QTcpSocket::connected, send);
    if (viaProxy) {
      socket->connectToHost(proxyHost, proxyPort);
    } else {
      socket->connectToHost(address.host(), static_cast<quint16>(address.port(80)));
    }
  }
  // The wait ends early only when the program is told to end; the request then fails.
  if (!ended && !gui::Application().RunWait(wait)) finish("The request was ended: the program is ending");
  // The handlers above refer to this call's locals: none may run once it has returned.
  socket->disconnect();
  socket->abort();
  if (!failure.empty()) throw EHttpError(failure);
}

}  // namespace

void TNMHTTP::Get(const std::string& url) {
  body_.clear();
  header_.clear();
  // The program is ending: nothing more is asked for, and the caller goes on at once.
  if (gui::Application().Terminated()) throw EHttpError("The request was not made: the program is ending");
  if (!proxy_.empty() && (proxyPort_ < 1 || proxyPort_ > 65535)) {
    throw EHttpError("Invalid proxy port " + std::to_string(proxyPort_));
  }
  const QDeadlineTimer end = requestTimeOut_ > 0
                                 ? QDeadlineTimer(requestTimeOut_, Qt::PreciseTimer)
                                 : QDeadlineTimer(QDeadlineTimer::Forever);
  QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
  for (int redirects = 0;; ++redirects) {
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
      throw EHttpError("Not a web address: " + address.toString().toStdString());
    }
    THttpReplyReader reply(maxReplySize_);
    Exchange(address, *this, end, reply);
    const std::string location = reply.Field("Location");
    // Only the last address's reply counts.
    if (!IsRedirect(reply.Status()) || location.empty()) {
      body_ = reply.Body();
      header_ = reply.Header();
      return;
    }
    if (redirects == MaxRedirects) throw EHttpError("More than " + std::to_string(MaxRedirects) + " redirects");
    const QUrl next = address.resolved(QUrl(QString::fromUtf8(location.data(), static_cast<qsizetype>(location.size()))));
    if (scheme == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
      throw EHttpError("A secure address redirects to an insecure one");
    }
    address = next;
  }
}

}  // namespace inet
