#include "reader/news/newslines.h"

#include "platform/rtl/conversions.h"
#include "platform/rtl/stringlist.h"
#include "library/files/filefingerprint.h"
#include "library/strings/stringroutines.h"

namespace {

const char* const FieldDelimiter = "<|>";

}  // namespace

void ParseNewsLine(const std::string& Line, TDirectNewsItem& Item) {
  rtl::TStringList parts;
  SplitToList(Line, FieldDelimiter, parts);
  // The parts are trimmed already, so the integer test and the conversion read the same text.
  Item.ID = IsInteger(parts.Strings(0)) ? rtl::StrToInt(parts.Strings(0)) : 0;
  Item.URL = parts.Strings(1);
  Item.Caption = parts.Strings(2);
}

void ParseSiteLine(const std::string& Line, TDirectSiteItem& Item) {
  Item.Caption = TextAfter(Line, FieldDelimiter);
  Item.Anchor = TextBefore(Line, FieldDelimiter);
}
