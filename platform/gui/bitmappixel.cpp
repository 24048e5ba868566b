/*
 * Reads one image pixel as a TColor, checking the bounds first.
 */
#include "platform/gui/bitmappixel.h"

namespace gui {

TColor BitmapPixel(const QImage& bitmap, int x, int y) {
  if (!bitmap.valid(x, y)) return -1;
  return FromQColor(bitmap.pixelColor(x, y));
}

}  // namespace gui
