#pragma once
// TMavButton: the program's push button. Black face, one-pixel frame that is flat while the
// mouse is elsewhere, raised under the mouse and sunken while held down; silver caption that
// takes the highlight colour under the mouse and turns grey when disabled. The button paints
// itself completely; clicking and keyboard handling are the push button's own.
// The hover look shows only while the mouse is over the button: hiding the button or its window
// drops it, and showing it again gives it only when the mouse is over the button then.
#include <memory>

#include "platform/gui/button.h"
#include "platform/gui/color.h"
#include "platform/gui/events.h"

class QPainter;
class QRect;

enum TDragMode { dmManual, dmAutomatic };

class TMavButton : public gui::TButton {
  Q_OBJECT

 public:
  explicit TMavButton(QWidget* owner);
  ~TMavButton() override;

  // Frame colours: stored only, they show at the next repaint.
  gui::TColor BorderColor() const { return border_color_; }
  void SetBorderColor(gui::TColor value) { border_color_ = value; }
  gui::TColor BorderColorHighl() const { return border_color_highl_; }
  void SetBorderColorHighl(gui::TColor value) { border_color_highl_ = value; }
  gui::TColor BorderColorShadw() const { return border_color_shadw_; }
  void SetBorderColorShadw(gui::TColor value) { border_color_shadw_ = value; }

  // These repaint at once when they change.
  bool Down() const { return down_; }
  void SetDown(bool value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  gui::TColor HighlightColor() const { return highlight_color_; }
  void SetHighlightColor(gui::TColor value);
  bool HotTrack() const { return hot_track_; }
  void SetHotTrack(bool value);

  // Raised when the hover look switches on and off.
  gui::TNotifyEvent OnMouseEnter;
  gui::TNotifyEvent OnMouseExit;

  bool MouseInside() const { return mouse_inside_; }
  bool IsDefault() const { return is_default_; }
  // Told when the button becomes or stops being the one that Enter presses.
  void SetButtonStyle(bool ADefault);

  // Dragging: in automatic mode a left press starts a drag instead of pressing the button.
  TDragMode DragMode() const { return drag_mode_; }
  void SetDragMode(TDragMode value) { drag_mode_ = value; }
  void BeginDrag();
  void EndDrag();
  bool Dragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawItem(bool pressed);
  void DrawFlatFrame(gui::TColor border);
  void SetStoredAndRepaint(bool& field, bool value);
  // The mouse-enter rule: the hover look switches on unless the button is disabled, set to
  // drag automatically or another control holds the mouse.
  void MouseEntered();
  // The hover look switches off (the conditions of a leave are the caller's).
  void MouseLeft();
  bool CursorOver() const;

  // Attached to the widget for each paint, detached afterwards.
  std::unique_ptr<QPainter> canvas_;
  bool mouse_inside_ = false;
  bool is_default_ = false;
  bool down_ = false;
  bool flat_ = false;
  gui::TColor highlight_color_ = gui::clWhite;
  gui::TColor border_color_ = gui::clSilver;
  gui::TColor border_color_highl_ = gui::clWhite;
  gui::TColor border_color_shadw_ = gui::clGray;
  bool hot_track_ = true;
  TDragMode drag_mode_ = dmManual;
  bool dragging_ = false;
};

// Draws a one-pixel two-coloured frame inside r (whose right and bottom edges are taken as
// exclusive, i.e. x+width and y+height): first the right column and the bottom row in
// bottomRight, then the top row and the left column in topLeft, so topLeft owns the top-right
// and bottom-left corners.
void DrawFrame(QPainter& canvas, const QRect& r, gui::TColor topLeft, gui::TColor bottomRight);
