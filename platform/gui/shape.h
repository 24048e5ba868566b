#pragma once
// A filled figure with an outline: the pen's line runs along the inside of the control's
// bounds, the brush fills what lies within it (a shape 3 pixels high with a 1-pixel pen is a
// 1-pixel line of the brush colour between two lines of the pen colour).
#include <QWidget>

#include "platform/gui/color.h"
#include "platform/gui/mouse.h"

namespace gui {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public QWidget {
  Q_OBJECT

 public:
  explicit TShape(QWidget* parent);

  void SetShape(TShapeType shape);
  // Fill: white by default; clNone leaves the inside clear.
  void SetBrushColor(TColor color);
  // Outline: black, 1 pixel by default; width 0 draws no outline.
  void SetPenColor(TColor color);
  void SetPenWidth(int width);

  TMouseEvent OnMouseDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TShapeType shape_ = stRectangle;
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
  int penWidth_ = 1;
};

}  // namespace gui
