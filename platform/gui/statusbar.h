#pragma once
// A status bar along the bottom of its parent, divided into panels of fixed widths (the last
// one reaches the right edge). A text panel shows its text; an owner-drawn panel is painted by
// OnDrawPanel, which gets the panel's inner rectangle (inside its lowered frame) and the
// painter of the bar. Each panel's outer part starts 2 pixels after the previous one ends and
// 2 pixels below the bar's top.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/color.h"

class QPainter;

namespace gui {

enum TStatusPanelStyle { psText, psOwnerDraw };

struct TStatusPanel {
  int Width = 50;
  std::string Text;
  TStatusPanelStyle Style = psText;
};

class TStatusBar;
using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, int Panel, QPainter& Canvas,
                                           const QRect& Rect)>;

class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  // Aligned to the bottom of PARENT, 19 pixels high.
  explicit TStatusBar(QWidget* parent);

  // Appends a panel; returns its index.
  int AddPanel(int width, TStatusPanelStyle style = psText);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // A panel by index; an index outside the list raises EListError.
  const TStatusPanel& Panel(int index) const;
  void SetPanelText(int index, const std::string& text);
  // The rectangle OnDrawPanel gets for panel INDEX.
  QRect PanelRect(int index) const;

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  TDrawPanelEvent OnDrawPanel;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Check(int index) const;
  std::vector<TStatusPanel> panels_;
  TColor color_ = clBtnFace;
};

}  // namespace gui
