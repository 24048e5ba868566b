/*
 * Draws one-pixel lines and bevel rings as filled rectangles, so no pen or antialiasing rule
 * decides which pixels are touched. Frame3D builds each ring from two PolyLine calls, with the
 * bottom colour last so that it takes over the corner both calls cover.
 */
#include "platform/gui/frame3d.h"

#include <algorithm>

namespace gui {

void PolyLine(QPainter& painter, const QColor& color, std::initializer_list<QPoint> points) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPoint* previous = nullptr;
  for (const QPoint& p : points) {
    if (previous && *previous != p) {
      // The step is the sign of each difference, so going back by it leaves out the end pixel:
      // from (0, 9) to (0, 0) the fill covers rows 9 to 1.
      const QPoint d((p.x() > previous->x()) - (p.x() < previous->x()),
                     (p.y() > previous->y()) - (p.y() < previous->y()));
      const QPoint last = p - d;
      const int left = std::min(previous->x(), last.x()), right = std::max(previous->x(), last.x());
      const int top = std::min(previous->y(), last.y()), bottom = std::max(previous->y(), last.y());
      painter.fillRect(left, top, right - left + 1, bottom - top + 1, color);
    }
    previous = &p;
  }
  painter.restore();
}

void Frame3D(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, int width) {
  // Inclusive corners of the current ring.
  int left = rect.left(), topY = rect.top(), right = rect.right(), bottomY = rect.bottom();
  for (int i = 0; i < width; ++i) {
    PolyLine(painter, top, {{left, bottomY}, {left, topY}, {right, topY}});
    // Ending at left - 1 brings the bottom-left pixel in, as an end point is not drawn.
    PolyLine(painter, bottom, {{right, topY}, {right, bottomY}, {left - 1, bottomY}});
    ++left, ++topY, --right, --bottomY;
  }
  rect = QRect(QPoint(left, topY), QPoint(right, bottomY));
}

}  // namespace gui
