#pragma once
// Reading one pixel of an image as the program's canvas reads it.
#include <QImage>

#include "platform/gui/color.h"

namespace gui {

// The colour of the pixel at (x, y); -1, the no-colour value, for a point outside the image
// (every point of an empty image).
TColor BitmapPixel(const QImage& bitmap, int x, int y);

}  // namespace gui
