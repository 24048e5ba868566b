#include "platform/inet/httpclient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

namespace inet {

namespace {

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

  std::unique_ptr<QNetworkReply> reply(access.get(request));
  if (!reply->isFinished()) {
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
  }

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || !IsStatusError(reply->error())) {
    throw EHttpError(reply->errorString().toStdString());
  }
  const QByteArray body = reply->readAll();
  body_.assign(body.constData(), static_cast<size_t>(body.size()));
  header_ = HeaderText(*reply, status.toInt());
}

}  // namespace inet
