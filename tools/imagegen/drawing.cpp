#include "tools/imagegen/drawing.h"

#include <QPainter>
#include <cmath>

#include "tools/imagegen/palette.h"

namespace imagegen {

QColor Mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QPainterPath StarPath(QPointF centre, double r) {
  // Points at every 45 degrees, the notches between them where the two squares cross.
  const double inner = r * std::cos(M_PI / 4) / std::cos(M_PI / 8);
  QPainterPath path;
  for (int i = 0; i < 16; ++i) {
    const double angle = M_PI / 8 * i - M_PI / 2;
    const double radius = i % 2 == 0 ? r : inner;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

void DrawPageIcon(QPainter& p, const QColor& accent) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor edge(0x7A, 0x76, 0x68);
  // The sheet, its top right corner folded down.
  const QPoint sheet[] = {{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}};
  p.setPen(edge);
  p.setBrush(kParchment);
  p.drawPolygon(sheet, 5);
  p.setBrush(QColor(0xDD, 0xD6, 0xBC));
  const QPoint fold[] = {{10, 1}, {10, 4}, {13, 4}};
  p.drawPolygon(fold, 3);
  // A heading mark and the lines of text.
  p.fillRect(QRect(5, 4, 4, 2), accent);
  p.setPen(QColor(0x9A, 0x96, 0x88));
  for (int y = 7; y <= 12; y += 2) p.drawLine(5, y, y == 12 ? 9 : 11, y);
  p.restore();
}

}  // namespace imagegen
