#include "platform/gui/qtapplication.h"

#include <QEvent>

#include "platform/gui/application.h"
#include "platform/gui/fonts.h"

namespace gui {

TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The main form's close ends the program through Terminate, not through Qt.
  setQuitOnLastWindowClosed(false);
  RegisterFontSubstitutes();
}

bool TQtApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !Application().ShowHint()) return true;
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Application().HandleException(receiver);
    return false;
  }
}

}  // namespace gui
