#pragma once
// A picture on a form: drawn at the top-left corner at its own size; a click on it (press and release over it with the left button) raises
// OnClick.
#include <QPixmap>
#include <QWidget>

#include "platform/gui/events.h"

namespace gui {

class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace gui
