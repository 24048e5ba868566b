#pragma once
// Shapes shared by several images.
#include <QPainterPath>
#include <QPointF>

class QPainter;
class QColor;

namespace imagegen {

// The eight-pointed star of two squares turned 45 degrees against each other; R is the
// distance of its points from the centre.
QPainterPath StarPath(QPointF centre, double r);

// A page of text with a folded corner and a coloured heading mark, filling a 16 x 16 cell.
void DrawPageIcon(QPainter& p, const QColor& accent);

}  // namespace imagegen
