#pragma once
// The six colour schemes: each gives a frame wallpaper, a page header image and a highlight
// colour. A scheme value outside 0..5 falls back to the default of the setting that selects
// it: the wallpaper to Green, the header image and the highlight colour to Gold.
#include <QPixmap>
#include <string>

#include "platform/gui/color.h"
#include "reader/settings.h"

// The frame wallpaper of the scheme, 64 x 64; a copy the caller may keep.
QPixmap SchemeWallpaper(TSchemeColor Scheme);

// The highlight colour of the scheme (verse links, Juz notes, hot tree entries).
gui::TColor SchemeHighlightColor(TSchemeColor Scheme);

// The page header image of the scheme, 492 x 39; Green for a value outside 0..5.
QPixmap SchemeHeaderBitmap(TSchemeColor Scheme);

// The HTML fragment that heads a page: the title on the scheme's header image, and below it
// Sub, unless Sub holds nothing but blanks and control characters.
std::string BuildHeaderHTML(TSchemeColor Scheme, const std::string& Title, const std::string& Sub);
