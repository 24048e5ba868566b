// The frame wallpapers: a quiet lattice of eight-pointed stars in the scheme's colour. Every
// shape is drawn at its place and shifted by the tile's size, so the tile repeats seamlessly.
#include <QPainter>

#include "tools/imagegen/drawing.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/pictures.h"

namespace imagegen {

namespace {

constexpr int kTile = 64;

QImage Wallpaper(const Scheme& scheme) {
  QImage image(kTile, kTile, QImage::Format_RGB32);
  const QColor ground = Mix(scheme.base, scheme.dark, 0.45);
  image.fill(ground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor star = Mix(ground, scheme.base, 0.55);
  const QColor line = Mix(ground, Qt::white, 0.22);
  const QColor gem = Mix(ground, Qt::white, 0.35);
  for (int dx = -kTile; dx <= kTile; dx += kTile) {
    for (int dy = -kTile; dy <= kTile; dy += kTile) {
      // Large stars on the corners and in the middle, small ones between them.
      for (QPointF c : {QPointF(0, 0), QPointF(32, 32)}) {
        c += QPointF(dx, dy);
        p.setPen(QPen(line, 1.0));
        p.setBrush(star);
        p.drawPath(StarPath(c, 15));
        p.setBrush(ground);
        p.drawPath(StarPath(c, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(gem);
        p.drawEllipse(c, 1.6, 1.6);
      }
      for (QPointF c : {QPointF(32, 0), QPointF(0, 32)}) {
        c += QPointF(dx, dy);
        p.setPen(QPen(line, 1.0));
        p.setBrush(Qt::NoBrush);
        QPolygonF diamond({c + QPointF(0, -6), c + QPointF(6, 0), c + QPointF(0, 6), c + QPointF(-6, 0)});
        p.drawPolygon(diamond);
      }
      // Threads joining each star's points to the diamonds.
      p.setPen(QPen(Mix(ground, Qt::white, 0.12), 1.0));
      for (QPointF c : {QPointF(0, 0), QPointF(32, 32)}) {
        c += QPointF(dx, dy);
        for (int sx : {-1, 1})
          for (int sy : {-1, 1})
            p.drawLine(c + QPointF(sx * 10.6, sy * 10.6), c + QPointF(sx * 16, sy * 16));
      }
    }
  }
  return image;
}

}  // namespace

std::vector<Picture> Wallpapers() {
  std::vector<Picture> pictures;
  for (const Scheme& scheme : kSchemes)
    pictures.push_back({QString("images/imgSchm%1.png").arg(scheme.name), Wallpaper(scheme)});
  return pictures;
}

}  // namespace imagegen
