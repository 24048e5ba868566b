/*
 * Strips an address of its scheme, then the program's path, giving up at the first mismatch, and
 * reads the resource that the remaining type and name select.
 */
#include "platform/browser/resaddress.h"

#include <QFile>

#include "platform/winapi/programpath.h"

namespace browser {

std::optional<QByteArray> LoadResAddress(const QString& address) {
  const QString scheme = "res://";
  if (!address.startsWith(scheme, Qt::CaseInsensitive)) return std::nullopt;
  const QString program = QString::fromStdString(winapi::ProgramFilePath()) + "/";
  const QString path = address.mid(scheme.size());
  if (program.size() == 1 || !path.startsWith(program)) return std::nullopt;
  const QStringList parts = path.mid(program.size()).split('/');
  // "html/a/b" splits into three and is refused.
  if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty()) return std::nullopt;
  QFile file(":/" + parts[0].toUpper() + "/" + parts[1].toUpper());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace browser
