/*
 * Recolours a control by changing one role in a copy of its palette and setting that copy back, so
 * other roles keep their colours.
 */
#include "platform/gui/widgetcolors.h"

#include <QWidget>

namespace gui {

void SetBackgroundColor(QWidget* control, TColor color) {
  QPalette p = control->palette();
  p.setColor(QPalette::Window, ToQColor(color));
  control->setPalette(p);
  control->setAutoFillBackground(color != clNone);
}

void SetWindowTextColor(QWidget* control, TColor color) {
  QPalette p = control->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  control->setPalette(p);
}

}  // namespace gui
