#pragma once
// The required-font checker: a list of font names, each reported through OnFontMissing when it
// is not among the installed screen fonts.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/stringlist.h"

class TAppReqFonts;
using TFontMissingEvent = std::function<void(TAppReqFonts* Sender, const std::string& FontName)>;

class TAppReqFonts {
 public:
  TAppReqFonts();
  ~TAppReqFonts();

  // Appends FONTNAME; a name added twice is checked (and reported) twice.
  void Add(const std::string& FontName);
  // Reports each listed name that is not installed, in list order, once per entry; the number
  // of entries is read once at the start. Nothing happens without a handler.
  void Check();

  const rtl::TStringList& FontNames() const { return *FontNames_; }
  TFontMissingEvent OnFontMissing;

 private:
  std::unique_ptr<rtl::TStringList> FontNames_;
};

// True when an installed screen font's name equals FONTNAME, both trimmed of blanks and with
// ASCII case ignored. A Windows font name counts as installed when its substitute is.
bool IsFontInstalled(const std::string& FontName);
