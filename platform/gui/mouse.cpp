#include "platform/gui/mouse.h"

#include <QMouseEvent>

namespace gui {

TMouseButton MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TShiftState ShiftStateOf(const QMouseEvent& event) {
  TShiftState s = 0;
  if (event.modifiers() & Qt::ShiftModifier) s |= ssShift;
  if (event.modifiers() & Qt::AltModifier) s |= ssAlt;
  if (event.modifiers() & Qt::ControlModifier) s |= ssCtrl;
  return s;
}

}  // namespace gui
