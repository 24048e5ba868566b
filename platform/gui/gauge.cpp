/*
 * Keeps a progress value between two limits and paints it as a bar with a percentage. The setters
 * hold minimum <= progress <= maximum, which the clamp and the divisions depend on. The bar width
 * and percentage worked out from these decide both what is painted and whether a new progress
 * needs painting at all.
 */
#include "platform/gui/gauge.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"

namespace gui {

namespace {

[[noreturn]] void OutOfRange(int64_t low, int64_t high) {
  throw rtl::EInvalidOperation(rtl::Format("Value must be between %d and %d", {low, high}));
}

}  // namespace

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetMinValue(int32_t value) {
  if (value == min_) return;
  // Checked before anything is stored, so a refused limit leaves the gauge as it was; equal limits
  // are accepted.
  if (value > max_) OutOfRange(-static_cast<int64_t>(INT32_MAX), static_cast<int64_t>(max_) - 1);
  min_ = value;
  if (progress_ < value) progress_ = value;
  Refresh();
}

void TGauge::SetMaxValue(int32_t value) {
  if (value == max_) return;
  if (value < min_) OutOfRange(static_cast<int64_t>(min_) + 1, INT32_MAX);
  max_ = value;
  if (progress_ > value) progress_ = value;
  Refresh();
}

void TGauge::SetProgress(int32_t value) {
  value = std::clamp(value, min_, max_);
  if (value == progress_) return;
  const std::pair<int, int> shown(DoneWidth(), PercentDone());
  progress_ = value;
  // Painted at once only when the picture changes: a long run of small steps stays quick.
  if (std::pair<int, int>(DoneWidth(), PercentDone()) != shown) Refresh();
}

int TGauge::DoneWidth() const {
  const int64_t range = static_cast<int64_t>(max_) - min_;
  if (range == 0) return 0;
  // Multiplied in 64 bits and before the division, so it neither overflows nor loses the fraction
  // early: 42 of 0..100 in a 52-pixel widget gives 42 * 50 / 100 = 21.
  return static_cast<int>((static_cast<int64_t>(progress_) - min_) * std::max(0, width() - 2) / range);
}

int TGauge::PercentDone() const {
  const int64_t range = static_cast<int64_t>(max_) - min_;
  if (range == 0) return 0;
  return static_cast<int>((static_cast<int64_t>(progress_) - min_) * 100 / range);
}

void TGauge::SetForeColor(TColor color) {
  fore_ = color;
  update();
}

void TGauge::SetBackColor(TColor color) {
  back_ = color;
  update();
}

void TGauge::SetShowText(bool value) {
  showText_ = value;
  update();
}

void TGauge::Refresh() {
  // repaint draws before it returns, so progress shows even while a long task keeps the event loop
  // from running; a hidden gauge is painted when it is next shown.
  if (isVisible()) repaint();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect frame = rect();
  p.fillRect(frame, Qt::black);
  const QRect inside = frame.adjusted(1, 1, -1, -1);
  const int done = DoneWidth();
  const QRect bar(inside.left(), inside.top(), done, inside.height());
  const QRect rest(inside.left() + done, inside.top(), inside.width() - done, inside.height());
  p.fillRect(rest, ToQColor(back_));
  p.fillRect(bar, ToQColor(fore_));
  if (!showText_) return;
  const QString text = QString::number(PercentDone()) + "%";
  p.setFont(font());
  // The text is drawn twice in the same place, each time clipped to one part, so a digit crossing
  // the bar's edge changes colour at that pixel.
  p.setClipRect(rest);
  p.setPen(ToQColor(fore_));
  p.drawText(inside, Qt::AlignCenter, text);
  p.setClipRect(bar);
  p.setPen(ToQColor(back_));
  p.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace gui
