/*
 * Keeps a list of panels and paints the whole bar from it. AddPanel, SetPanelText and SetColor
 * change the stored state and ask for a repaint with update(), so the drawing itself happens
 * later, in paintEvent. Painting and callers both take a panel's place from PanelRect.
 */
#include "platform/gui/statusbar.h"

#include <QPainter>

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/frame3d.h"
#include "platform/rtl/exceptions.h"

namespace gui {

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  resize(parent ? parent->width() : 100, 19);
  SetAlign(this, alBottom);
}

int TStatusBar::AddPanel(int width, TStatusPanelStyle style) {
  panels_.push_back(TStatusPanel{width, {}, style});
  update();
  return PanelCount() - 1;
}

void TStatusBar::Check(int index) const {
  if (index < 0 || index >= PanelCount()) rtl::ListIndexError(index);
}

const TStatusPanel& TStatusBar::Panel(int index) const {
  Check(index);
  return panels_[static_cast<size_t>(index)];
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
  Check(index);
  panels_[static_cast<size_t>(index)].Text = text;
  update();
}

QRect TStatusBar::PanelRect(int index) const {
  Check(index);
  int left = 0;
  for (int i = 0; i < index; ++i) left += panels_[static_cast<size_t>(i)].Width + 2;
  // right is exclusive, but QRect's second corner is inclusive. In a bar 200 wide and 19 high with
  // panels of 50 and 80, the last panel has left 52 and right 200, so its inner part runs from
  // (53, 3) to (198, 17).
  const int right = index == PanelCount() - 1 ? width() : left + panels_[static_cast<size_t>(index)].Width;
  // The outer part less its one-pixel frame.
  return QRect(QPoint(left + 1, 3), QPoint(right - 2, height() - 2));
}

void TStatusBar::SetColor(TColor color) {
  color_ = color;
  update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(color_));
  p.setFont(font());
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect inner = PanelRect(i);
    QRect outer = inner.adjusted(-1, -1, 1, 1);
    Frame3D(p, outer, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
    const TStatusPanel& panel = panels_[static_cast<size_t>(i)];
    if (panel.Style == psOwnerDraw) {
      // The saved state keeps the handler's clip, pen and font from reaching the panels painted
      // after it.
      p.save();
      p.setClipRect(inner);
      CallHandled(this, [&] {
        if (OnDrawPanel) OnDrawPanel(this, i, p, inner);
      });
      p.restore();
    } else {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(inner.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(panel.Text));
    }
  }
}

}  // namespace gui
