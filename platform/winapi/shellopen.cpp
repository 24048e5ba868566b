/*
 * Rewrites a network share path as an smb address, then lets Qt interpret the text and pass it to
 * the desktop.
 */
#include "platform/winapi/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace winapi {

bool ShellOpen(const std::string& Target) {
  QString target = QString::fromStdString(Target);
  if (target.startsWith("\\\\")) target = "smb:" + QString(target).replace('\\', '/');
  const QUrl url = QUrl::fromUserInput(target);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace winapi
