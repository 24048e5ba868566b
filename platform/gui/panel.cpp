/*
 * Paints a bevelled panel from the outside in and keeps its contents margins equal to the
 * thickness of that frame. Setters that change the thickness go through UpdateMargins, which also
 * realigns the children; colour and caption setters only repaint.
 */
#include "platform/gui/panel.h"

#include <QPainter>

#include "platform/gui/align.h"
#include "platform/gui/frame3d.h"

namespace gui {

namespace {

// Every cut other than bvLowered gets the raised colours, so callers test for bvNone first.
void BevelColours(TBevelCut cut, QColor& top, QColor& bottom) {
  top = ToQColor(cut == bvLowered ? clBtnShadow : clBtnHighlight);
  bottom = ToQColor(cut == bvLowered ? clBtnHighlight : clBtnShadow);
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) { UpdateMargins(); }

void TPanel::SetColor(TColor color) {
  color_ = color;
  update();
}

void TPanel::SetFontColor(TColor color) {
  fontColor_ = color;
  update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  outer_ = cut;
  UpdateMargins();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  inner_ = cut;
  UpdateMargins();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = std::max(1, width);
  UpdateMargins();
}

void TPanel::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  UpdateMargins();
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

void TPanel::UpdateMargins() {
  // With both bevels on, bevel width 2 and border width 3, m is 3 + 2 + 2 = 7.
  const int m = borderWidth_ + (outer_ != bvNone ? bevelWidth_ : 0) + (inner_ != bvNone ? bevelWidth_ : 0);
  setContentsMargins(m, m, m, m);
  Realign(this);
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  QColor top, bottom;
  if (outer_ != bvNone) {
    BevelColours(outer_, top, bottom);
    Frame3D(p, r, top, bottom, bevelWidth_);
  }
  const QColor fill = ToQColor(color_);
  Frame3D(p, r, fill, fill, borderWidth_);
  if (inner_ != bvNone) {
    BevelColours(inner_, top, bottom);
    Frame3D(p, r, top, bottom, bevelWidth_);
  }
  // This relies on r having shrunk past each frame; otherwise the fill would cover the bevels.
  p.fillRect(r, fill);
  if (!caption_.empty()) {
    p.setPen(ToQColor(fontColor_));
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(caption_));
  }
}

}  // namespace gui
