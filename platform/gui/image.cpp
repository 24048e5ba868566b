/*
 * Shows a pixmap and turns a left press followed by a left release inside the widget into one
 * OnClick.
 */
#include "platform/gui/image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/application.h"

namespace gui {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(QPoint(0, 0), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  // Pressing another button in between clears the flag, so the left release that follows is no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (!click) return;
  CallHandled(this, [this] {
    if (OnClick) OnClick(this);
  });
}

}  // namespace gui
