#pragma once
// Line drawing with the pixel rules of the program's original canvas, so bevels and frames come
// out pixel for pixel as designed.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <initializer_list>

namespace gui {

// Draws straight (horizontal or vertical) segments through POINTS in COLOR, 1 pixel wide; each
// segment covers its start pixel and stops before its end pixel, so the last point is not drawn.
void PolyLine(QPainter& painter, const QColor& color, std::initializer_list<QPoint> points);

// Draws WIDTH nested 3-D rings inside RECT (outermost first) and shrinks RECT by WIDTH on every
// side. Each ring: TOP colour on the left column and the top row, BOTTOM colour on the right
// column and the bottom row; the top-right and bottom-left corners belong to the bottom colour.
void Frame3D(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, int width);

}  // namespace gui
