/*
 * Collects font names and, on Check, reports through OnFontMissing those that the screen's font
 * list lacks, ignoring ASCII case and outer blanks.
 */
#include "library/system/appreqfonts.h"

#include "library/strings/stringroutines.h"
#include "platform/gui/fonts.h"

TAppReqFonts::TAppReqFonts() : FontNames_(std::make_unique<rtl::TStringList>()) {}

TAppReqFonts::~TAppReqFonts() = default;

void TAppReqFonts::Add(const std::string& FontName) { FontNames_->Add(FontName); }

void TAppReqFonts::Check() {
  // The count is taken once, so names a handler adds wait for the next Check.
  const int n = FontNames_->Count();
  for (int i = 0; i < n; ++i) {
    const std::string name = FontNames_->Strings(i);
    if (!IsFontInstalled(name) && OnFontMissing) OnFontMissing(this, name);
  }
}

bool IsFontInstalled(const std::string& FontName) {
  return IndexOfSameText(gui::ScreenFonts(), FontName) != -1;
}
