/*
 * Turns a mouse drag on a narrow bar into a new size for the sibling the bar touches. A left press
 * stores the mouse position along the drag axis in dragFrom_, moves pass the distance from it to
 * MoveBy, and a release puts back -1, which stands for no drag. MoveBy looks the sibling up anew
 * through ResizedControl, limits its size and resizes it, but leaves placing the bar to Realign on
 * the parent.
 */
#include "platform/gui/splitter.h"

#include <QMouseEvent>
#include <algorithm>

#include "platform/gui/align.h"

namespace gui {

TSplitter::TSplitter(QWidget* parent) : QWidget(parent) {
  resize(3, height());
  SetAlign(this, alLeft);
  setAutoFillBackground(true);
}

void TSplitter::enterEvent(QEnterEvent*) { setCursor(Horizontal() ? Qt::SplitVCursor : Qt::SplitHCursor); }

void TSplitter::SetColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(color));
  setPalette(p);
}

bool TSplitter::Horizontal() const { return Align(this) == alTop || Align(this) == alBottom; }

int TSplitter::Position(const QPoint& global) const { return Horizontal() ? global.y() : global.x(); }

QWidget* TSplitter::ResizedControl() const {
  QWidget* parent = parentWidget();
  if (!parent) return nullptr;
  const TAlign align = Align(this);
  const QRect bar = geometry();
  for (QObject* o : parent->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    // isVisibleTo, unlike isVisible, also counts siblings while the parent itself is not shown
    // yet.
    if (!c || c == this || c->isWindow() || !c->isVisibleTo(parent) || Align(c) != align) continue;
    const QRect r = c->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a control at x 0 and 100 wide has right()
    // 99 and touches a bar whose left is 100.
    const bool touches = (align == alLeft && r.right() + 1 == bar.left()) ||
                         (align == alRight && r.left() == bar.right() + 1) ||
                         (align == alTop && r.bottom() + 1 == bar.top()) ||
                         (align == alBottom && r.top() == bar.bottom() + 1);
    if (touches) return c;
  }
  return nullptr;
}

void TSplitter::MoveBy(int delta) {
  QWidget* control = ResizedControl();
  QWidget* parent = parentWidget();
  if (!control || !parent || delta == 0) return;
  const TAlign align = Align(this);
  const bool horizontal = Horizontal();
  // The bar moves the far edge of a left or top control, the near edge of a right or bottom one.
  const int growth = (align == alLeft || align == alTop) ? delta : -delta;
  const int size = horizontal ? control->height() : control->width();

  // The room beyond the bar: what the client-aligned control has, less its own minimum.
  int beyondMin = minSize_;
  int beyond = 0;
  for (QObject* o : parent->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isWindow() || !c->isVisibleTo(parent) || Align(c) != alClient) continue;
    beyond = horizontal ? c->height() : c->width();
    const QSize least = MinConstraints(c);
    beyondMin = std::max(beyondMin, horizontal ? least.height() : least.width());
  }
  // With size 100, beyond 200 and beyondMin 30 the control can grow to 270. The inner max stops
  // growth when the room beyond is already below its minimum; the outer one keeps largest from
  // falling below minSize_, as std::clamp needs its bounds in order.
  const int largest = std::max(minSize_, size + std::max(0, beyond - beyondMin));
  const int newSize = std::clamp(size + growth, minSize_, largest);
  if (newSize == size) return;
  if (horizontal)
    control->resize(control->width(), newSize);
  else
    control->resize(newSize, control->height());
  Realign(parent);
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = Position(event->globalPosition().toPoint());
}

void TSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ < 0) return;
  const int at = Position(event->globalPosition().toPoint());
  QWidget* control = ResizedControl();
  if (!control) return;
  const int before = Horizontal() ? control->height() : control->width();
  MoveBy(at - dragFrom_);
  const int after = Horizontal() ? control->height() : control->width();
  // Only the distance the control really moved counts, so the bar stays under the mouse.
  const int moved = (Align(this) == alLeft || Align(this) == alTop) ? after - before : before - after;
  // Say a left control is 40 wide with a minimum of 30, and the mouse goes from 500 to 480: it
  // shrinks by 10 and dragFrom_ becomes 490. The control then grows again only once the mouse is
  // back past 490.
  dragFrom_ += moved;
}

void TSplitter::mouseReleaseEvent(QMouseEvent*) { dragFrom_ = -1; }

}  // namespace gui
