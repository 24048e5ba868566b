#pragma once
// A horizontal progress gauge: the part done in ForeColor over BackColor inside a one-pixel
// frame, with the percentage done ("42%") centred on it; the text takes the other colour where
// it lies over the bar. Setting the progress or a limit repaints the gauge at once.
#include <QWidget>
#include <cstdint>

#include "platform/gui/color.h"

namespace gui {

class TGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TGauge(QWidget* parent);

  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }
  int32_t Progress() const { return progress_; }
  // A maximum below the minimum raises EInvalidOperation "Value must be between <min+1> and
  // 2147483647"; a minimum above the maximum likewise. The progress is kept within them.
  void SetMinValue(int32_t value);
  void SetMaxValue(int32_t value);
  // Kept within MinValue..MaxValue.
  void SetProgress(int32_t value);
  // Whole percent done, rounded down; 0 when the limits are equal.
  int PercentDone() const;

  void SetForeColor(TColor color);  // black by default
  void SetBackColor(TColor color);  // white by default
  void SetShowText(bool value);     // on by default

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Refresh();
  // The width of the filled part inside the frame.
  int DoneWidth() const;

  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t progress_ = 0;
  TColor fore_ = clBlack;
  TColor back_ = clWhite;
  bool showText_ = true;
};

}  // namespace gui
