/*
 * Parses an address once, checks it and passes that same parsed address to the desktop. A local
 * path fails for lack of a web scheme, and an address with a scheme but no host fails too.
 */
#include "reader/news/openurl.h"

#include <QUrl>

#include "platform/winapi/shellopen.h"

namespace {

QUrl ParsedUrl(const std::string& URL) {
  return QUrl(QString::fromUtf8(URL.data(), static_cast<qsizetype>(URL.size())));
}

bool IsWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

}  // namespace

bool IsWebAddress(const std::string& URL) { return IsWebUrl(ParsedUrl(URL)); }

void OpenURL(const std::string& URL) {
  const QUrl url = ParsedUrl(URL);
  if (!IsWebUrl(url)) return;
  // The shell gets the address exactly as it was checked.
  winapi::ShellOpen(url.toString(QUrl::FullyEncoded).toStdString());
}
