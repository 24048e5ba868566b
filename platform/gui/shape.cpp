/*
 * Paints one of six figures fitted to the widget's size and reports mouse presses through
 * OnMouseDown. Each setter stores its value and schedules a repaint, and paintEvent works out the
 * geometry afresh from the stored values.
 */
#include "platform/gui/shape.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/application.h"

namespace gui {

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  update();
}

void TShape::SetBrushColor(TColor color) {
  brush_ = color;
  update();
}

void TShape::SetPenColor(TColor color) {
  pen_ = color;
  update();
}

void TShape::SetPenWidth(int width) {
  penWidth_ = std::max(0, width);
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The outline's pixels lie inside the bounds: a pen of width w starts w/2 in.
  const int inset = penWidth_ / 2;
  // Qt's outline reaches half a pen width beyond the rectangle on each side, so a widget 10 wide
  // with a 1-pixel pen needs w = 9.
  int w = width() - penWidth_;
  int h = height() - penWidth_;
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    const int side = std::min(w, h);
    w = h = side;
  }
  // Equal-sided figures are centred along the longer side: in a 20 by 10 widget with a 1-pixel
  // pen, w is 9 and left is (20 - 1 - 9) / 2 = 5.
  const int left = shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle
                       ? inset + (width() - penWidth_ - w) / 2
                       : inset;
  const int top = shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle
                      ? inset + (height() - penWidth_ - h) / 2
                      : inset;
  if (penWidth_ > 0) {
    QPen pen(ToQColor(pen_), penWidth_);
    // Qt's default bevel join would cut the corners off a thick rectangular outline.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
    w += 1;
    h += 1;
  }
  p.setBrush(brush_ == clNone ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_)));
  const QRect r(left, top, w, h);
  switch (shape_) {
    case stRoundRect:
    case stRoundSquare:
      p.setRenderHint(QPainter::Antialiasing);
      p.drawRoundedRect(r, std::min(w, h) / 4.0, std::min(w, h) / 4.0);
      break;
    case stEllipse:
    case stCircle:
      p.setRenderHint(QPainter::Antialiasing);
      p.drawEllipse(r);
      break;
    default:
      p.drawRect(r);
      break;
  }
}

void TShape::mousePressEvent(QMouseEvent* event) {
  // The base handler leaves the event ignored, so the press also goes on to the parent.
  QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const TMouseButton button = MouseButtonOf(*event);
  const TShiftState shift = ShiftStateOf(*event);
  CallHandled(this, [&] {
    if (OnMouseDown) OnMouseDown(this, button, shift, at.x(), at.y());
  });
}

}  // namespace gui
