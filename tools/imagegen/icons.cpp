// The 16 x 16 images of the image lists: the chapter tree, the status bar and the news tree.
#include <QPainter>
#include <QRadialGradient>

#include "tools/imagegen/drawing.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/pictures.h"

namespace imagegen {

namespace {

// The fill is required, since a QImage built from a size and a format starts with undefined
// pixels. Whatever a drawing leaves untouched stays transparent.
QImage Blank() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Draw may be a plain function or a lambda, as long as it can be called with just the painter. It
// starts on a transparent cell with antialiasing on, and a drawing that needs hard pixel edges has
// to switch that off itself.
template <typename Draw>
QImage Icon(Draw draw) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw(p);
  return image;
}

// A shaded ball, the base of several status lights.
void Ball(QPainter& p, const QColor& colour, double r = 5.5) {
  // The highlight sits up and to the left of the ball's centre at (8, 8), which makes the light
  // seem to come from there. The two centres are 2.5 apart, so with r = 5.5 the far rim is 8.0
  // from the highlight while the gradient reaches 8.8. The darkest stop is therefore approached
  // but not quite met inside the ball.
  QRadialGradient shade(QPointF(6.5, 6), r * 1.6);
  shade.setColorAt(0.0, Mix(colour, Qt::white, 0.65));
  shade.setColorAt(0.5, colour);
  shade.setColorAt(1.0, Mix(colour, Qt::black, 0.45));
  p.setPen(QPen(Mix(colour, Qt::black, 0.55), 1.0));
  p.setBrush(shade);
  p.drawEllipse(QPointF(8, 8), r, r);
}

void ClosedBook(QPainter& p) {
  // Without antialiasing the whole-number rectangles fill whole pixels and the edges stay crisp.
  // It comes back on below for the star, whose slanted sides need it.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE9, 0xE1, 0xC4));  // the pages' edge
  p.drawRect(4, 3, 10, 11);
  p.setPen(Mix(kDeepGreen, Qt::black, 0.4));
  p.setBrush(kDeepGreen);
  // An outlined rectangle covers one pixel more each way than its size, here columns 2 to 12. The
  // pages behind fill columns 4 to 13, so just column 13 of them shows to the right of the cover.
  p.drawRect(2, 1, 10, 13);
  p.fillRect(QRect(3, 2, 2, 12), Mix(kDeepGreen, Qt::black, 0.3));  // the spine
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(StarPath(QPointF(8.5, 7.5), 3.2));
}

// The Holy Qur'an: an open book on its folding stand, drawn for 16 pixels.
void BookOnStand(QPainter& p) {
  // The boards go first so that the cover hides their upper ends. They cross at x = 8, y about
  // 12.1, just below the cover's lowest point at 11.6.
  p.setPen(QPen(kWood, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 9), QPointF(12, 14.8));
  p.drawLine(QPointF(12.5, 9), QPointF(4, 14.8));
  QPainterPath cover;
  cover.moveTo(0.8, 4.6);
  cover.quadTo(4.5, 3.4, 8, 5.2);
  cover.quadTo(11.5, 3.4, 15.2, 4.6);
  cover.lineTo(15.2, 10.6);
  cover.quadTo(11.5, 9.6, 8, 11.6);
  cover.quadTo(4.5, 9.6, 0.8, 10.6);
  cover.closeSubpath();
  p.setPen(QPen(Mix(kDeepGreen, Qt::black, 0.3), 0.8));
  p.setBrush(kDeepGreen);
  p.drawPath(cover);
  // Both leaves come from the same numbers, mirrored about the fold at x = 8: the outer edge lies
  // at 8 - 6.6 = 1.4 and 8 + 6.6 = 14.6. The cover runs from 0.8 to 15.2, which leaves a green
  // margin of 0.6 on each side.
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    leaf.moveTo(8, 4.6);
    leaf.quadTo(8 + side * 3.5, 2.2, 8 + side * 6.6, 3.2);
    leaf.lineTo(8 + side * 6.6, 9.0);
    leaf.quadTo(8 + side * 3.5, 8.2, 8, 10.4);
    leaf.closeSubpath();
    p.setPen(QPen(QColor(0x8C, 0x80, 0x5E), 0.7));
    p.setBrush(kParchment);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(0x6E, 0x8A, 0x6E), 0.9));
    for (double y : {5.4, 7.4}) p.drawLine(QPointF(8 + side * 1.8, y), QPointF(8 + side * 5.2, y - 0.5));
  }
}

void Hourglass(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWood);
  p.drawRoundedRect(QRectF(3, 1, 10, 2), 0.8, 0.8);
  p.drawRoundedRect(QRectF(3, 13, 10, 2), 0.8, 0.8);
  // The outline narrows to a neck 1.6 wide, from x = 7.2 to 8.8 at y = 8. It ends on its starting
  // point, so it needs no closing call.
  QPainterPath glass;
  glass.moveTo(4.5, 3);
  glass.lineTo(11.5, 3);
  glass.cubicTo(11.5, 7, 8.8, 7, 8.8, 8);
  glass.cubicTo(8.8, 9, 11.5, 9, 11.5, 13);
  glass.lineTo(4.5, 13);
  glass.cubicTo(4.5, 9, 7.2, 9, 7.2, 8);
  glass.cubicTo(7.2, 7, 4.5, 7, 4.5, 3);
  p.setBrush(QColor(0xEE, 0xF3, 0xF6));
  p.setPen(QPen(QColor(0x6E, 0x78, 0x80), 0.9));
  p.drawPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  QPainterPath top;  // the sand left above, and the pile below
  top.moveTo(5.9, 5.2);
  top.lineTo(10.1, 5.2);
  top.lineTo(8, 7.6);
  top.closeSubpath();
  p.drawPath(top);
  QPainterPath pile;
  pile.moveTo(5.0, 12.6);
  pile.quadTo(8, 8.8, 11.0, 12.6);
  pile.closeSubpath();
  p.drawPath(pile);
  // The falling sand overlaps both heaps so that no gap shows: it starts at 7.5, above the upper
  // heap's tip at 7.6, and ends at 11, below the pile's crest. That crest is at 10.7, halfway
  // between the curve's ends at 12.6 and its control point at 8.8.
  p.fillRect(QRectF(7.7, 7.5, 0.6, 3.5), kGold);
}

void PageAndPencil(QPainter& p) {
  DrawPageIcon(p, QColor(0xC0, 0x7A, 0x10));
  p.save();
  // The pencil is drawn upright around the origin with its point downwards, then turned clockwise.
  // The point at (0, 5.2) lands near (7.8, 15.2), at the bottom of the cell, and the blunt end
  // reaches the right edge.
  p.translate(11.5, 11.5);
  p.rotate(45);
  p.setPen(QPen(QColor(0x6B, 0x4A, 0x10), 0.8));
  p.setBrush(QColor(0xF2, 0xB8, 0x30));
  p.drawRect(QRectF(-1.6, -6.5, 3.2, 8.5));  // the body
  QPainterPath tip;
  tip.moveTo(-1.6, 2.0);
  tip.lineTo(1.6, 2.0);
  tip.lineTo(0, 5.2);
  tip.closeSubpath();
  p.setBrush(QColor(0xE8, 0xCF, 0xA0));
  p.drawPath(tip);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(0, 4.6), 0.7, 0.7);
  p.restore();
}

void Padlock(QPainter& p) {
  p.setPen(QPen(QColor(0x70, 0x74, 0x78), 1.8));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
  // the upper half of the ellipse. It ends at y = 5.5, where the two straight legs take over; the
  // body, drawn later, covers their lower ends.
  p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
  p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
  p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
  p.setPen(QPen(kDeepGold, 1.0));
  p.setBrush(kGold);
  p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(8, 10.3), 1.3, 1.3);
  p.drawRect(QRectF(7.5, 10.5, 1, 2.5));
}

void Information(QPainter& p) {
  Ball(p, QColor(0x3A, 0x6E, 0xB4), 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 4.8), 1.1, 1.1);
  p.drawRoundedRect(QRectF(7, 6.8, 2, 5.6), 0.5, 0.5);
}

void Warning(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(8, 1.5);
  triangle.lineTo(14.8, 14);
  triangle.lineTo(1.2, 14);
  triangle.closeSubpath();
  // The round join softens the three corners, which Qt's default bevel would cut off flat.
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
  p.setBrush(QColor(0xF5, 0xC0, 0x30));
  p.drawPath(triangle);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(7.1, 5.2, 1.8, 4.8), 0.6, 0.6);
  p.drawEllipse(QPointF(8, 11.9), 1.0, 1.0);
}

void Error(QPainter& p) {
  Ball(p, QColor(0xB8, 0x2E, 0x2A), 6.5);
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
  p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

// Flat grey without the shading of Ball, which sets it apart from the coloured lights.
void Offline(QPainter& p) {
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
  p.setBrush(QColor(0xD0, 0xD0, 0xD0));
  p.drawEllipse(QPointF(8, 8), 5, 5);
}

// Both states share the stick and the bowl and differ in colour; the unlit one returns before the
// flame.
void Torch(QPainter& p, bool lit) {
  const QColor handle = lit ? kWood : QColor(0x7C, 0x7C, 0x7C);
  const QColor cup = lit ? kGold : QColor(0xA8, 0xA8, 0xA8);
  QPainterPath stick;
  stick.moveTo(6.6, 8.5);
  stick.lineTo(9.4, 8.5);
  stick.lineTo(8.7, 15.5);
  stick.lineTo(7.3, 15.5);
  stick.closeSubpath();
  p.setPen(QPen(Mix(handle, Qt::black, 0.4), 0.8));
  p.setBrush(handle);
  p.drawPath(stick);
  QPainterPath bowl;
  bowl.moveTo(4.2, 6.3);
  bowl.lineTo(11.8, 6.3);
  bowl.quadTo(11.2, 9.2, 8, 9.2);
  bowl.quadTo(4.8, 9.2, 4.2, 6.3);
  p.setPen(QPen(Mix(cup, Qt::black, 0.45), 0.8));
  p.setBrush(cup);
  p.drawPath(bowl);
  if (!lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    p.drawEllipse(QRectF(5.5, 5.1, 5, 1.8));  // the burnt-out top
    return;
  }
  // The flame comes after the bowl because its foot at y = 6.9 reaches below the rim at 6.3 and
  // has to cover it.
  QPainterPath flame;
  flame.moveTo(8, 0.3);
  flame.cubicTo(9.5, 2.5, 11.6, 3.6, 10.6, 5.6);
  flame.quadTo(9.9, 6.9, 8, 6.9);
  flame.quadTo(6.1, 6.9, 5.4, 5.6);
  flame.cubicTo(4.6, 3.9, 6.8, 3.2, 8, 0.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0x8A, 0x1C));
  p.drawPath(flame);
  p.setBrush(QColor(0xFF, 0xE0, 0x3A));
  p.drawEllipse(QRectF(6.6, 3.4, 2.8, 3.4));
}

void Globe(QPainter& p) {
  QRadialGradient sea(QPointF(6, 5.5), 9);
  sea.setColorAt(0.0, QColor(0x8E, 0xC3, 0xE6));
  sea.setColorAt(1.0, QColor(0x2A, 0x5E, 0x9A));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
  // Land, kept inside the sphere.
  QPainterPath sphere;
  sphere.addEllipse(QPointF(8, 8), 6.6, 6.6);
  p.save();
  p.setClipPath(sphere);
  p.setBrush(QColor(0x4E, 0x8C, 0x3A));
  // Three separate pieces in one path. The default odd-even fill would turn any overlap between
  // them into a hole.
  QPainterPath land;
  land.moveTo(3, 4);
  land.cubicTo(6, 2.5, 7.5, 5, 6.5, 7);
  land.cubicTo(5.5, 9, 7, 11, 5.5, 13.5);
  land.cubicTo(3.5, 12, 2, 8, 3, 4);
  land.moveTo(9.5, 3);
  land.cubicTo(12, 2.8, 14, 5, 13.5, 7.5);
  land.cubicTo(12, 8, 11.5, 6, 10, 6.5);
  land.cubicTo(9, 5.5, 8.8, 4, 9.5, 3);
  land.addEllipse(QRectF(10, 10, 3, 2.4));
  p.drawPath(land);
  // This drops the clip, which would otherwise cut away the outer half of the rim drawn last. It
  // also brings back the sea brush, so the brush must be cleared before the grid's ellipses or
  // they would paint over the land.
  p.restore();
  // The lines of the grid.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
  p.drawEllipse(QPointF(8, 8), 2.8, 6.6);
  p.drawLine(QPointF(1.4, 8), QPointF(14.6, 8));
  p.drawLine(QPointF(8, 1.4), QPointF(8, 14.6));
  p.setPen(QPen(QColor(0x1E, 0x44, 0x70), 1.0));
  p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
}

// An image's position in the vector becomes its file name, counted from 0, as in
// images/imglMain/0.png. Inserting one anywhere but at the end renames all that follow.
std::vector<Picture> List(const QString& name, const std::vector<QImage>& images) {
  std::vector<Picture> pictures;
  for (size_t i = 0; i < images.size(); ++i)
    pictures.push_back({QString("images/%1/%2.png").arg(name).arg(i), images[i]});
  return pictures;
}

}  // namespace

std::vector<Picture> TreeImages() {
  return List("imglMain", {Icon(ClosedBook),
                           Icon(BookOnStand),
                           Icon([](QPainter& p) { DrawPageIcon(p, kDeepGreen); })});
}

// The order fixes the numbers, from the green ball as 0 to the grey disc as 7. The lambda supplies
// the colour, as Icon passes nothing but the painter.
std::vector<Picture> StatusImages() {
  return List("imglStatus",
              {Icon([](QPainter& p) { Ball(p, QColor(0x3C, 0xA0, 0x3C)); }), Icon(Hourglass),
               Icon(PageAndPencil), Icon(Padlock), Icon(Information), Icon(Warning), Icon(Error),
               Icon(Offline)});
}

std::vector<Picture> NewsImages() {
  return List("imlNews", {Icon([](QPainter& p) { Torch(p, true); }),
                          Icon([](QPainter& p) { DrawPageIcon(p, QColor(0x4E, 0x74, 0x9A)); }),
                          Icon(Globe), Icon([](QPainter& p) { Torch(p, false); })});
}

}  // namespace imagegen
