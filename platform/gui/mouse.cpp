/*
 * Maps the button reported by a Qt mouse event to TMouseButton, defaulting to mbLeft.
 */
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

}  // namespace gui
