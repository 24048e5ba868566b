#pragma once
// A list of images of one size (16 x 16 by default) that controls draw from by index, with a
// free integer Tag.
#include <QIcon>
#include <QImage>
#include <QObject>
#include <vector>

class QPainter;

namespace gui {

class TImageList : public QObject {
  Q_OBJECT

 public:
  explicit TImageList(QObject* owner, int width = 16, int height = 16);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  // Appends IMAGE, scaled to the list's size when it differs; returns its index.
  int Add(const QImage& image);
  void Clear() { images_.clear(); }

  // Copies image INDEX into BITMAP (made the list's size); an index outside the list leaves
  // BITMAP empty and returns false.
  bool GetBitmap(int index, QImage& bitmap) const;
  // Draws image INDEX with its top-left corner at (x, y); nothing for an index outside.
  void Draw(QPainter& canvas, int x, int y, int index) const;
  QIcon Icon(int index) const;

  int Tag = 0;

 private:
  int width_;
  int height_;
  std::vector<QImage> images_;
};

}  // namespace gui
