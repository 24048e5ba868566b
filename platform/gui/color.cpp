/*
 * Converts between TColor and QColor, looking system colours up at each call.
 */
#include "platform/gui/color.h"

#include "platform/winapi/syscolors.h"

namespace gui {

TColor ColorToRGB(TColor color) {
  if (color < 0) return static_cast<TColor>(winapi::GetSysColor(color & 255));
  return color;
}

QColor ToQColor(TColor color) {
  // Tested first: clNone is positive, so ColorToRGB would pass it on and it would come out as
  // opaque white.
  if (color == clNone) return QColor(Qt::transparent);
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) {
  return RGB(color.red(), color.green(), color.blue());
}

}  // namespace gui
