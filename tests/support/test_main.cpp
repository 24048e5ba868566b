// Test main: one Qt application for the whole program, offscreen, and settings kept off the
// user's files. It is the program's own Qt application class, which keeps exceptions from Qt.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/gui/qtapplication.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  gui::TQtApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
