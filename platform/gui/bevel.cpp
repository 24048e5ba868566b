/*
 * Paints the bevel from two stored values. The setters only store a value and ask for a repaint.
 * On each paint the style is turned into a pair of colours and the shape into outlines or
 * one-pixel strips.
 */
#include "platform/gui/bevel.h"

#include <QPainter>

#include "platform/gui/color.h"
#include "platform/gui/frame3d.h"

namespace gui {

namespace {

// The outline of R (inclusive corners): C1 on the left and top, C2 on the right and bottom.
void BevelRect(QPainter& p, const QColor& c1, const QColor& c2, int l, int t, int r, int b) {
  PolyLine(p, c1, {{l, b}, {l, t}, {r, t}});
  PolyLine(p, c2, {{r, t}, {r, b}, {l, b}});
}

}  // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
  // The widget covers its whole rectangle, so without this it would take clicks meant for what
  // lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  update();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor shadow = ToQColor(clBtnShadow), light = ToQColor(clBtnHighlight);
  const QColor c1 = style_ == bsLowered ? shadow : light;
  const QColor c2 = style_ == bsLowered ? light : shadow;
  const int w = width(), h = height();
  switch (shape_) {
    case bsBox:
      BevelRect(p, c1, c2, 0, 0, w - 1, h - 1);
      break;
    case bsFrame:
      // Two outlines a pixel apart give the etched look.
      BevelRect(p, c2, c2, 1, 1, w - 1, h - 1);
      // Drawn second, so C1 wins where the outlines cross: at 10 by 10 they span 0 to 8 and 1 to 9
      // and meet at (8, 1) and (1, 8).
      BevelRect(p, c1, c1, 0, 0, w - 2, h - 2);
      break;
    case bsTopLine:
      p.fillRect(0, 0, w, 1, c1);
      p.fillRect(0, 1, w, 1, c2);
      break;
    case bsBottomLine:
      p.fillRect(0, h - 2, w, 1, c1);
      p.fillRect(0, h - 1, w, 1, c2);
      break;
    case bsLeftLine:
      p.fillRect(0, 0, 1, h, c1);
      p.fillRect(1, 0, 1, h, c2);
      break;
    case bsRightLine:
      p.fillRect(w - 2, 0, 1, h, c1);
      p.fillRect(w - 1, 0, 1, h, c2);
      break;
    case bsSpacer:
      break;
  }
}

}  // namespace gui
