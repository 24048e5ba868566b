/*
 * Resolves a colour, then prints its bytes in red, green, blue order.
 */
#include "library/system/htmlcolor.h"

#include <cstdio>

std::string ColorToHTML(gui::TColor Color) {
  const gui::TColor rgb = gui::ColorToRGB(Color);
  // Seven characters and the closing zero: 255, 128, 0 gives "#FF8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", gui::GetRValue(rgb), gui::GetGValue(rgb),
                gui::GetBValue(rgb));
  return text;
}
