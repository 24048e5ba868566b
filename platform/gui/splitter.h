#pragma once
// A splitter: a bar aligned to an edge of its parent, between the control aligned to the same
// edge just before it and the rest of the parent. Dragging the bar resizes that control; it
// keeps at least MinSize pixels, and the room left beyond the bar keeps at least MinSize
// pixels and the least width (or height) of the parent's client-aligned control (its
// MinConstraints).
#include <QWidget>

#include "platform/gui/color.h"

namespace gui {

class TSplitter : public QWidget {
  Q_OBJECT

 public:
  // Aligned to the left of PARENT, 3 pixels wide.
  explicit TSplitter(QWidget* parent);

  int MinSize() const { return minSize_; }
  void SetMinSize(int value) { minSize_ = value; }
  void SetColor(TColor color);

  // The control the bar resizes: the visible sibling of the same alignment whose edge
  // touches the bar; nullptr when there is none.
  QWidget* ResizedControl() const;
  // Moves the bar by DELTA pixels (towards the right or the bottom when positive), as far as
  // the limits allow.
  void MoveBy(int delta);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Horizontal() const;
  int Position(const QPoint& global) const;

  int minSize_ = 30;
  int dragFrom_ = -1;
};

}  // namespace gui
