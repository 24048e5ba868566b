#pragma once
// A panel: a coloured area with an outer and an inner bevel and an optional centred caption.
// Its children are laid out inside the border and the bevels (see align.h).
#include <QWidget>
#include <string>

#include "platform/gui/color.h"

namespace gui {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  void SetFontColor(TColor color);
  void SetBevelOuter(TBevelCut cut);  // raised by default
  void SetBevelInner(TBevelCut cut);  // none by default
  void SetBevelWidth(int width);      // 1 by default
  void SetBorderWidth(int width);     // 0 by default: the panel's colour between the bevels
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateMargins();

  TColor color_ = clBtnFace;
  TColor fontColor_ = clWindowText;
  TBevelCut outer_ = bvRaised;
  TBevelCut inner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  std::string caption_;
};

}  // namespace gui
