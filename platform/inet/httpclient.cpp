#include "platform/inet/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/gui/application.h"

namespace inet {

namespace {

// What the network layer may hold of a reply that has not been taken yet. Past it, it stops
// reading from the connection until the reply's data has been taken.
constexpr qint64 ReadBufferSize = 64 * 1024;

// Qt reports an HTTP error status as an error of the reply; those replies are complete.
// Everything else (transport, proxy, time-out, protocol breakdown) means no usable reply.
bool IsStatusError(QNetworkReply::NetworkError error) {
  if (error == QNetworkReply::NoError) return true;
  if (error == QNetworkReply::ContentReSendError) return false;
  const int code = static_cast<int>(error);
  return (code >= 201 && code <= 299) || error == QNetworkReply::ProtocolInvalidOperationError ||
         (code >= 401 && code <= 499);
}

std::string HeaderText(const QNetworkReply& reply, int status) {
  const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  // The status line as the server sent it: a missing reason phrase leaves no blank after the code.
  QByteArray text = "HTTP/1.1 " + QByteArray::number(status);
  if (!reason.isEmpty()) text += " " + reason;
  text += "\r\n";
  for (const auto& [name, value] : reply.rawHeaderPairs()) text += name + ": " + value + "\r\n";
  return text.toStdString();
}

}  // namespace

void TNMHTTP::Get(const std::string& url) {
  body_.clear();
  header_.clear();
  // The program is ending: nothing more is asked for, and the caller goes on at once.
  if (gui::Application().Terminated()) throw EHttpError("The request was not made: the program is ending");

  QNetworkAccessManager access;
  if (proxy_.empty()) {
    access.setProxy(QNetworkProxy::NoProxy);
  } else {
    if (proxyPort_ < 1 || proxyPort_ > 65535) {
      throw EHttpError("Invalid proxy port " + std::to_string(proxyPort_));
    }
    access.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(proxy_),
                                  static_cast<quint16>(proxyPort_)));
  }

  QNetworkRequest request(QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()))));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // HTTP/1.1 only, so every reply has a status line with its reason phrase.
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // The transfer time-out restarts whenever data moves, so it limits each single wait.
  request.setTransferTimeout(timeOut_ > 0 ? timeOut_ : 0);

  // The body is taken as it comes, so no more than the limit (and one buffer) is ever held.
  QByteArray body;
  // Why this client ended the request itself; empty while it has not.
  std::string failure;
  std::unique_ptr<QNetworkReply> reply(access.get(request));
  reply->setReadBufferSize(ReadBufferSize);
  const auto fail = [&](const std::string& why) {
    if (!failure.empty()) return;
    failure = why;
    reply->abort();
  };
  const auto take = [&] {
    // A failed reply is closed and has nothing to take.
    if (!failure.empty() || !reply->isOpen()) return;
    const qint64 available = reply->bytesAvailable();
    if (available <= 0) return;
    if (maxReplySize_ > 0 && body.size() + available > maxReplySize_) {
      fail("The reply is larger than " + std::to_string(maxReplySize_) + " bytes");
      return;
    }
    body += reply->read(available);
  };
  const auto taking = QObject::connect(reply.get(), &QNetworkReply::readyRead, take);
  // Only the last address's reply counts.
  const auto redirecting =
      QObject::connect(reply.get(), &QNetworkReply::redirected, [&] { body.clear(); });

  if (!reply->isFinished()) {
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
      fail("The request took longer than " + std::to_string(requestTimeOut_) + " ms");
    });
    if (requestTimeOut_ > 0) deadline.start(requestTimeOut_);
    // The wait ends early only when the program is told to end; the request then fails.
    if (!gui::Application().RunWait(wait) && !reply->isFinished()) {
      fail("The request was ended: the program is ending");
    }
  }
  // The handlers above refer to this call's locals: none of them may run once it has returned.
  QObject::disconnect(taking);
  QObject::disconnect(redirecting);
  take();
  if (!failure.empty()) throw EHttpError(failure);

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || !IsStatusError(reply->error())) {
    throw EHttpError(reply->errorString().toStdString());
  }
  body_.assign(body.constData(), static_cast<size_t>(body.size()));
  header_ = HeaderText(*reply, status.toInt());
}

}  // namespace inet
