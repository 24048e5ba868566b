#include "tests/support/test_support.h"

#include <QDir>
#include <QWidget>
#include <QPixmap>

namespace testsupport {

std::string ScratchDir(const std::string& name) {
  QDir dir(QString::fromUtf8(BREVANOR_BINARY_DIR) + "/scratch/" + QString::fromStdString(name));
  dir.removeRecursively();
  dir.mkpath(".");
  return dir.absolutePath().toStdString();
}

std::string SaveScreenshot(QWidget* widget, const std::string& name) {
  QDir dir(QString::fromUtf8(BREVANOR_BINARY_DIR) + "/screenshots");
  dir.mkpath(".");
  const QString path = dir.absoluteFilePath(QString::fromStdString(name) + ".png");
  widget->grab().save(path);
  return path.toStdString();
}

}  // namespace testsupport
