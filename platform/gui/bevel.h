#pragma once
// A bevel: a box, a frame or a line drawn in the 3-D colours, lowered or raised; it paints
// nothing else, so whatever lies under it shows through.
#include <QWidget>

namespace gui {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent);

  void SetShape(TBevelShape shape);  // box by default
  void SetStyle(TBevelStyle style);  // lowered by default

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

}  // namespace gui
