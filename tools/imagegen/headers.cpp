// The page headers: a band in the scheme's colour with a light cartouche in the middle, where
// the page writes its title in black, and rows of small stars towards both ends.
#include <QLinearGradient>
#include <QPainter>

#include "tools/imagegen/drawing.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/pictures.h"

namespace imagegen {

namespace {

constexpr int kWidth = 492;
constexpr int kHeight = 39;

QPainterPath Cartouche(const QRectF& r) {
  // A long panel whose ends come to a point, like a label on a book's spine.
  const double tip = r.height() / 2;
  QPainterPath path;
  path.moveTo(r.left(), r.center().y());
  path.lineTo(r.left() + tip, r.top());
  path.lineTo(r.right() - tip, r.top());
  path.lineTo(r.right(), r.center().y());
  path.lineTo(r.right() - tip, r.bottom());
  path.lineTo(r.left() + tip, r.bottom());
  path.closeSubpath();
  return path;
}

QImage Header(const Scheme& scheme) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);

  QLinearGradient field(0, 0, kWidth, 0);
  const QColor outer = Mix(kPage, scheme.base, 0.55);
  const QColor inner = Mix(kPage, scheme.base, 0.25);
  field.setColorAt(0.0, outer);
  field.setColorAt(0.3, inner);
  field.setColorAt(0.7, inner);
  field.setColorAt(1.0, outer);
  p.fillRect(image.rect(), field);

  // Borders along the top and the bottom.
  const QColor band = Mix(scheme.base, scheme.dark, 0.55);
  p.fillRect(QRect(0, 0, kWidth, 3), band);
  p.fillRect(QRect(0, kHeight - 3, kWidth, 3), band);
  p.fillRect(QRect(0, 4, kWidth, 1), Mix(inner, scheme.dark, 0.35));
  p.fillRect(QRect(0, kHeight - 5, kWidth, 1), Mix(inner, scheme.dark, 0.35));

  // Stars towards the ends, fading as they near the cartouche, strung on a fine line.
  const QRectF panel(128, 8, kWidth - 256, kHeight - 16);
  p.setPen(QPen(Mix(inner, scheme.dark, 0.3), 1.0));
  p.drawLine(QPointF(4, kHeight / 2.0), QPointF(kWidth - 4, kHeight / 2.0));
  for (int i = 0; i < 5; ++i) {
    const double x = 14 + i * 24;
    const double fade = 1.0 - i * 0.16;
    for (double cx : {x, kWidth - x}) {
      p.setPen(QPen(Mix(inner, scheme.dark, 0.8 * fade), 1.0));
      p.setBrush(Mix(inner, scheme.base, fade));
      p.drawPath(StarPath(QPointF(cx, kHeight / 2.0), 8.5));
      p.setPen(Qt::NoPen);
      p.setBrush(Mix(inner, kParchment, 0.8));
      p.drawEllipse(QPointF(cx, kHeight / 2.0), 2.2, 2.2);
    }
  }

  // The cartouche: light ground, a dark edge and a finer line inside it.
  p.setPen(QPen(Mix(scheme.dark, scheme.base, 0.2), 1.2));
  p.setBrush(Mix(kPage, Qt::white, 0.55));
  p.drawPath(Cartouche(panel));
  p.setPen(QPen(Mix(scheme.base, Qt::white, 0.25), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Cartouche(panel.adjusted(4, 3, -4, -3)));
  return image;
}

}  // namespace

std::vector<Picture> PageHeaders() {
  std::vector<Picture> pictures;
  for (const Scheme& scheme : kSchemes)
    pictures.push_back({QString("QIMG/HDR_%1.jpg").arg(scheme.upper), Header(scheme)});
  return pictures;
}

}  // namespace imagegen
