/*
 * Stores images at one common size and hands them out by index as copies, icons or direct drawing,
 * with an index outside the list giving an empty result instead of an error.
 */
#include "platform/gui/imagelist.h"

#include <QPainter>
#include <QPixmap>

namespace gui {

TImageList::TImageList(QObject* owner, int width, int height)
    : QObject(owner), width_(width), height_(height) {}

int TImageList::Add(const QImage& image) {
  // Scaling ignores proportions: a 32 x 16 image in a 16 x 16 list is squeezed to half its width.
  images_.push_back(image.size() == QSize(width_, height_)
                        ? image
                        : image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return Count() - 1;
}

bool TImageList::GetBitmap(int index, QImage& bitmap) const {
  if (index < 0 || index >= Count()) {
    bitmap = QImage();
    return false;
  }
  bitmap = images_[static_cast<size_t>(index)].copy();
  return true;
}

void TImageList::Draw(QPainter& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  canvas.drawImage(x, y, images_[static_cast<size_t>(index)]);
}

QIcon TImageList::Icon(int index) const {
  if (index < 0 || index >= Count()) return QIcon();
  return QIcon(QPixmap::fromImage(images_[static_cast<size_t>(index)]));
}

}  // namespace gui
