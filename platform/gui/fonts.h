#pragma once
// Fonts: the Windows font names the program asks for are rendered with installed substitutes,
// and the installed screen font names include each such name whose substitute is installed.
#include <QFont>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/stringlist.h"

namespace gui {

struct TFontSubstitute {
  const char* name;        // the name the program uses
  const char* substitute;  // the installed family that renders it
};

// "MS Sans Serif" and "Verdana" -> DejaVu Sans, "Traditional Arabic" -> Amiri, the program's
// symbol font "Orvalune Quran Symbols" -> Amiri Quran.
const std::vector<TFontSubstitute>& FontSubstitutes();

// Registers the substitutes with Qt's font matching (done by TQtApplication; calling it again
// does no harm).
void RegisterFontSubstitutes();

// The installed screen font names: every family the font database lists, then each name of
// the substitution table whose substitute is among them (the program's view of the installed
// fonts, like the screen's font list).
rtl::TStringList ScreenFonts();

// While set, the families the font database lists come from HOOK instead (an empty function
// restores the database): a test can run the program as on a machine that lacks fonts.
using TFontFamiliesHook = std::function<QStringList()>;
void SetFontFamiliesHook(TFontFamiliesHook hook);

// Font styles, combined with |.
enum : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font by name and character height in pixels (the em height, as stored layouts give it).
QFont FontOfHeight(const std::string& name, int pixels, unsigned styles = 0);
// A font by name and size in points on the program's 96-dots-per-inch layouts.
QFont FontOfSize(const std::string& name, int points, unsigned styles = 0);

}  // namespace gui
