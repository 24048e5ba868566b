#include "library/controls/mavbutton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include "platform/gui/application.h"

TMavButton::TMavButton(QWidget* owner) : gui::TButton(owner), canvas_(std::make_unique<QPainter>()) {
  // The face is painted whole on every paint, so nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, gui::ToQColor(gui::clSilver));
  setPalette(pal);
}

TMavButton::~TMavButton() = default;

void TMavButton::SetStoredAndRepaint(bool& field, bool value) {
  if (field == value) return;
  field = value;
  repaint();
}

void TMavButton::SetDown(bool value) { SetStoredAndRepaint(down_, value); }

void TMavButton::SetFlat(bool value) { SetStoredAndRepaint(flat_, value); }

void TMavButton::SetHotTrack(bool value) { SetStoredAndRepaint(hot_track_, value); }

void TMavButton::SetHighlightColor(gui::TColor value) {
  if (highlight_color_ == value) return;
  highlight_color_ = value;
  repaint();
}

void TMavButton::SetButtonStyle(bool ADefault) {
  if (ADefault == is_default_) return;
  is_default_ = ADefault;
  update();
}

void TMavButton::BeginDrag() { dragging_ = true; }

void TMavButton::EndDrag() { dragging_ = false; }

void DrawFrame(QPainter& canvas, const QRect& r, gui::TColor topLeft, gui::TColor bottomRight) {
  const int left = r.x(), top = r.y();
  const int right = r.x() + r.width(), bottom = r.y() + r.height();  // exclusive
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) return;
  const QColor br = gui::ToQColor(bottomRight), tl = gui::ToQColor(topLeft);
  canvas.fillRect(QRect(right - 1, top, 1, h), br);   // right column
  canvas.fillRect(QRect(left, bottom - 1, w, 1), br);  // bottom row
  canvas.fillRect(QRect(left, top, w, 1), tl);         // top row
  canvas.fillRect(QRect(left, top, 1, h), tl);         // left column
}

// Black face with a one-pixel outline in one colour.
void TMavButton::DrawFlatFrame(gui::TColor border) {
  canvas_->fillRect(rect(), Qt::black);
  DrawFrame(*canvas_, rect(), border, border);
}

void TMavButton::DrawItem(bool pressed) {
  const QRect r = rect();
  if (mouse_inside_) {
    canvas_->fillRect(r, Qt::black);
    DrawFrame(*canvas_, r, border_color_highl_, border_color_shadw_);
    if (pressed) DrawFrame(*canvas_, r, border_color_shadw_, border_color_highl_);
  } else {
    DrawFlatFrame(border_color_);
  }
  gui::TColor caption = gui::clSilver;
  if (isEnabled()) {
    if (mouse_inside_ && hot_track_) caption = highlight_color_;
  } else {
    caption = gui::clGray;
    DrawFlatFrame(border_color_);
  }
  canvas_->setFont(font());
  canvas_->setPen(gui::ToQColor(caption));
  canvas_->drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void TMavButton::paintEvent(QPaintEvent*) {
  canvas_->begin(this);
  DrawItem(isDown());
  canvas_->end();
}

void TMavButton::changeEvent(QEvent* event) {
  gui::TButton::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) update();
}

// Qt tells a control that the mouse has left it when the control itself is hidden, but not
// when its window is: a button that closes its dialog would keep the hover look, and show it
// when the dialog opens again with the mouse elsewhere. So a hidden button drops the look
// (both the button's own hide and its window's come here), and a shown one takes it only when
// the mouse is over it then.
void TMavButton::showEvent(QShowEvent* event) {
  gui::TButton::showEvent(event);
  // Looked at once the show is over: a window places itself after its controls are told, and
  // is on the screen only then.
  QMetaObject::invokeMethod(
      this, [this] {
        if (isVisible() && CursorOver()) MouseEntered();
      },
      Qt::QueuedConnection);
  update();
}

void TMavButton::hideEvent(QHideEvent* event) {
  gui::TButton::hideEvent(event);
  MouseLeft();
  update();
}

// Another control holds the mouse while it has grabbed it or a mouse button is held down.
static bool MouseCaptured() {
  return QWidget::mouseGrabber() != nullptr || QApplication::mouseButtons() != Qt::NoButton;
}

// The mouse pointer is over the button, and no other window of the program lies over it there.
bool TMavButton::CursorOver() const {
  const QPoint at = QCursor::pos();
  if (!rect().contains(mapFromGlobal(at))) return false;
  const QWidget* top = QApplication::widgetAt(at);
  return top == this || isAncestorOf(top);
}

void TMavButton::MouseEntered() {
  if (mouse_inside_ || !isEnabled() || drag_mode_ == dmAutomatic || MouseCaptured()) return;
  mouse_inside_ = true;
  if (OnMouseEnter) gui::CallHandled(this, [this] { OnMouseEnter(this); });
  repaint();
}

void TMavButton::MouseLeft() {
  if (!mouse_inside_) return;
  mouse_inside_ = false;
  if (OnMouseExit) gui::CallHandled(this, [this] { OnMouseExit(this); });
}

void TMavButton::enterEvent(QEnterEvent* event) {
  gui::TButton::enterEvent(event);
  MouseEntered();
}

void TMavButton::leaveEvent(QEvent* event) {
  gui::TButton::leaveEvent(event);
  if (!isEnabled() || Dragging()) return;
  const bool was = mouse_inside_;
  MouseLeft();
  if (was) update();
}

void TMavButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && drag_mode_ == dmAutomatic) {
    BeginDrag();
    return;
  }
  gui::TButton::mousePressEvent(event);
}

void TMavButton::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    EndDrag();
    return;
  }
  gui::TButton::mouseReleaseEvent(event);
}

// A quick second click presses the button again, so it gives a second click.
void TMavButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    gui::TButton::mouseDoubleClickEvent(event);
    return;
  }
  QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                    event->globalPosition(), event->button(), event->buttons(),
                    event->modifiers(), event->pointingDevice());
  mousePressEvent(&press);
}

void TMavButton::focusInEvent(QFocusEvent* event) {
  gui::TButton::focusInEvent(event);
  SetButtonStyle(true);
}

void TMavButton::focusOutEvent(QFocusEvent* event) {
  gui::TButton::focusOutEvent(event);
  SetButtonStyle(false);
}
