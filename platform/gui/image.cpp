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

void TImage::SetCenter(bool value) {
  center_ = value;
  update();
}

void TImage::SetStretch(bool value) {
  stretch_ = value;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  if (stretch_) {
    p.drawPixmap(rect(), picture_);
    return;
  }
  QPoint at(0, 0);
  if (center_) at = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
  p.drawPixmap(at, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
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
