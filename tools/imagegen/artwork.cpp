// The larger pictures: the splash window's emblem, the about box's banner and the
// calligraphic opening formula of the main window's top strip.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "tools/imagegen/drawing.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/pictures.h"

namespace imagegen {

namespace {

const Scheme& Green = kSchemes[0];
const QColor kLightGold(0xD8, 0xC0, 0x78);

// An open book on a folding stand, scaled to fit Width around its centre.
void DrawBookOnStand(QPainter& p, QPointF c, double w, const QColor& cover) {
  p.save();
  p.translate(c);
  p.scale(w / 100.0, w / 100.0);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The stand: two boards crossing below the book.
  QPen wood(kWood, 7, Qt::SolidLine, Qt::RoundCap);
  p.setPen(wood);
  p.drawLine(QPointF(-34, 4), QPointF(30, 40));
  p.drawLine(QPointF(34, 4), QPointF(-30, 40));
  // The open book: the cover behind, then two gently curved leaves.
  p.setPen(Qt::NoPen);
  p.setBrush(cover);
  QPainterPath back;
  back.moveTo(-50, -8);
  back.quadTo(-25, -20, 0, -6);
  back.quadTo(25, -20, 50, -8);
  back.lineTo(50, 10);
  back.quadTo(25, -2, 0, 12);
  back.quadTo(-25, -2, -50, 10);
  back.closeSubpath();
  p.drawPath(back);
  p.setBrush(kParchment);
  p.setPen(QPen(QColor(0xB9, 0xAE, 0x8A), 1.2));
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    leaf.moveTo(0, -10);
    leaf.quadTo(side * 22, -24, side * 46, -14);
    leaf.lineTo(side * 46, 5);
    leaf.quadTo(side * 22, -6, 0, 8);
    leaf.closeSubpath();
    p.drawPath(leaf);
    // Lines of script on the leaf.
    p.save();
    p.setPen(QPen(Mix(cover, kParchment, 0.35), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
      const double y = -12 + i * 4.5;
      QPainterPath line;
      line.moveTo(side * 8, y + 1);
      line.quadTo(side * 24, y - 8, side * 40, y - 3);
      p.drawPath(line);
    }
    p.restore();
  }
  p.restore();
}

// A pointed arch standing on the rectangle's bottom edge.
QPainterPath Arch(const QRectF& r) {
  const double spring = r.top() + r.width() * 0.55;  // where the sides start to curve inwards
  QPainterPath path;
  path.moveTo(r.left(), r.bottom());
  path.lineTo(r.left(), spring);
  path.cubicTo(r.left(), r.top() + r.width() * 0.2, r.center().x() - r.width() * 0.12,
               r.top() + r.width() * 0.08, r.center().x(), r.top());
  path.cubicTo(r.center().x() + r.width() * 0.12, r.top() + r.width() * 0.08, r.right(),
               r.top() + r.width() * 0.2, r.right(), spring);
  path.lineTo(r.right(), r.bottom());
  path.closeSubpath();
  return path;
}

// Text as a filled outline, centred in Box and shrunk to fit it.
void FitText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
             const QColor& colour) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  const double scale = std::min({1.0, box.width() / bounds.width(), box.height() / bounds.height()});
  p.save();
  p.translate(box.center());
  p.scale(scale, scale);
  p.translate(-bounds.center());
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

QImage Splash() {
  QImage image(170, 153, QImage::Format_RGB32);
  image.fill(kPage);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF outer(14.5, 6.5, 141, 140);
  QLinearGradient glow(0, outer.top(), 0, outer.bottom());
  glow.setColorAt(0.0, Mix(kPage, Green.base, 0.45));
  glow.setColorAt(1.0, Mix(kPage, Green.base, 0.12));
  p.setPen(QPen(Green.dark, 2.0));
  p.setBrush(glow);
  p.drawPath(Arch(outer));
  p.setPen(QPen(kGold, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Arch(outer.adjusted(5, 6, -5, 0)));
  // A star above the book, with a smaller one set inside it.
  const QPointF star(85, 52);
  p.setPen(QPen(kDeepGold, 1.2));
  p.setBrush(kGold);
  p.drawPath(StarPath(star, 19));
  p.setPen(QPen(kDeepGold, 1.0));
  p.setBrush(Mix(kPage, Qt::white, 0.4));
  p.drawPath(StarPath(star, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(Green.dark);
  p.drawEllipse(star, 3, 3);
  DrawBookOnStand(p, QPointF(85, 106), 96, Green.dark);
  // The floor line the arch stands on.
  p.setPen(QPen(Green.dark, 2.0));
  p.drawLine(QPointF(6, 146.5), QPointF(164, 146.5));
  return image;
}

QImage About() {
  QImage image(353, 81, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient ground(0, 0, 353, 0);
  ground.setColorAt(0.0, QColor(0x10, 0x24, 0x14));
  ground.setColorAt(0.7, QColor(0x05, 0x0C, 0x06));
  ground.setColorAt(1.0, Qt::black);
  p.fillRect(image.rect(), ground);
  // The emblem: a gold star on a green disc.
  const QPointF centre(40, 40.5);
  QRadialGradient disc(centre - QPointF(6, 6), 34);
  disc.setColorAt(0.0, Mix(Green.base, Qt::white, 0.2));
  disc.setColorAt(1.0, Green.dark);
  p.setPen(QPen(kLightGold, 1.2));
  p.setBrush(disc);
  p.drawEllipse(centre, 31, 31);
  p.setPen(QPen(kDeepGold, 1.0));
  p.setBrush(kGold);
  p.drawPath(StarPath(centre, 25));
  p.setBrush(Green.dark);
  p.drawPath(StarPath(centre, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(kLightGold);
  p.drawEllipse(centre, 3.5, 3.5);
  // The name, a rule and what the program holds.
  QFont title("DejaVu Serif");
  title.setPixelSize(27);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(title);
  p.setPen(kLightGold);
  p.drawText(QPointF(86, 38), "Holy Brevanor");
  p.fillRect(QRectF(87, 46, 250, 1), Mix(kGold, Qt::black, 0.3));
  QFont line("DejaVu Sans");
  line.setPixelSize(11);
  p.setFont(line);
  p.setPen(QColor(0xC0, 0xC0, 0xB8));
  p.drawText(QPointF(87, 63), "The Holy Qur'an with an English translation");
  return image;
}

QImage Bismillah() {
  QImage image(121, 24, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont font("Amiri");
  font.setPixelSize(40);
  FitText(p, QString::fromUtf8("بسم الله الرحمن الرحيم"), font, QRectF(2, 1, 117, 22), kLightGold);
  return image;
}

}  // namespace

std::vector<Picture> Artwork() {
  return {{"images/Splash.png", Splash()},
          {"images/About.png", About()},
          {"images/imgBismillah2.png", Bismillah()}};
}

}  // namespace imagegen
