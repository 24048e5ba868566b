/*
 * Keeps the program-wide cursor as a single override in Qt and reads the primary screen's size.
 */
#include "platform/gui/screen.h"

#include <QGuiApplication>
#include <QCursor>
#include <QScreen>

namespace gui {

namespace {
TCursor current = crDefault;
}

TCursor ScreenCursor() { return current; }

void SetScreenCursor(TCursor cursor) {
  // Calls do not nest: setting crHourGlass twice pushes one override, so one crDefault is enough
  // to bring the normal cursors back.
  if (cursor == current) return;
  // The program keeps at most one override cursor on Qt's stack.
  if (current != crDefault) QGuiApplication::restoreOverrideCursor();
  if (cursor != crDefault)
    QGuiApplication::setOverrideCursor(QCursor(cursor == crHourGlass ? Qt::WaitCursor : Qt::BusyCursor));
  current = cursor;
}

int ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size().width() : 0;
}

int ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size().height() : 0;
}

}  // namespace gui
