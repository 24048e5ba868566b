#pragma once
// The Qt application object the program (and the test main) makes first. It keeps C++
// exceptions away from Qt: whatever an event handler raises is caught here and handed to the
// current gui::TApplication. It also holds back tool tips while the application's ShowHint is
// off, and registers the font substitutes.
#include <QApplication>

namespace gui {

class TQtApplication : public QApplication {
  Q_OBJECT

 public:
  TQtApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace gui
