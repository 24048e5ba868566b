/*
 * One table pairs the font names the program asks for with the families that render them.
 * RegisterFontSubstitutes feeds it to Qt's font matching, and ScreenFonts uses it to extend the
 * family list. Fonts themselves are built by name in pixels, point sizes being converted first.
 */
#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace gui {

const std::vector<TFontSubstitute>& FontSubstitutes() {
  static const std::vector<TFontSubstitute> table = {
      {"MS Sans Serif", "DejaVu Sans"},
      {"Verdana", "DejaVu Sans"},
      {"Traditional Arabic", "Amiri"},
      {"Orvalune Quran Symbols", "Amiri Quran"},
  };
  return table;
}

void RegisterFontSubstitutes() {
  for (const auto& s : FontSubstitutes())
    QFont::insertSubstitution(QString::fromUtf8(s.name), QString::fromUtf8(s.substitute));
}

namespace {
TFontFamiliesHook familiesHook;
}

void SetFontFamiliesHook(TFontFamiliesHook hook) { familiesHook = std::move(hook); }

rtl::TStringList ScreenFonts() {
  rtl::TStringList fonts;
  const QStringList families = familiesHook ? familiesHook() : QFontDatabase::families();
  for (const QString& family : families) fonts.Add(family.toStdString());
  // A name that is itself among the families is already in the list, so it is not added twice.
  for (const auto& s : FontSubstitutes())
    if (families.contains(QString::fromUtf8(s.substitute), Qt::CaseInsensitive) &&
        !families.contains(QString::fromUtf8(s.name), Qt::CaseInsensitive))
      fonts.Add(s.name);
  return fonts;
}

QFont FontOfHeight(const std::string& name, int pixels, unsigned styles) {
  QFont font(QString::fromStdString(name));
  // Qt does not accept a pixel size of zero or less.
  font.setPixelSize(std::max(1, pixels));
  font.setBold(styles & fsBold);
  font.setItalic(styles & fsItalic);
  font.setUnderline(styles & fsUnderline);
  font.setStrikeOut(styles & fsStrikeOut);
  return font;
}

QFont FontOfSize(const std::string& name, int points, unsigned styles) {
  // 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels.
  return FontOfHeight(name, static_cast<int>(std::lround(points * 96.0 / 72.0)), styles);
}

}  // namespace gui
