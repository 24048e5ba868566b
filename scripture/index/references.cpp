#include "scripture/index/references.h"

#include "library/files/filefingerprint.h"
#include "library/strings/stringroutines.h"
#include "platform/rtl/conversions.h"
#include "platform/rtl/trim.h"
#include "scripture/tables/famousversetable.h"

namespace {

constexpr char FullStop[] = ".";

// The value of a text that passed IsInteger, trimmed the same way, so it converts without error.
int32_t IntegerValue(const std::string& s) { return rtl::StrToInt(rtl::Trim(s)); }

}  // namespace

std::string FormatRef(TChapterNo Chapter, int32_t Verse) {
  return ZeroPad(Chapter, 3) + FullStop + ZeroPad(Verse, 3);
}

bool IsRefString(const std::string& S) {
  return IsInteger(TextBefore(S, FullStop)) && IsInteger(TextAfter(S, FullStop));
}

TVerseRef ParseRef(const std::string& S) {
  TVerseRef R;
  if (IsRefString(S)) {
    R.Chapter = IntegerValue(TextBefore(S, FullStop));
    R.Verse = IntegerValue(TextAfter(S, FullStop));
  }
  return R;
}

int32_t RefToNumber(const TVerseRef& R) {
  return rtl::StrToInt(RemoveAll(FormatRef(R.Chapter, R.Verse), FullStop));
}

TVerseRef NumberToRef(int32_t N) {
  // Put together from its two parts, not with std::string::insert: GCC 12 at -O3 reports a
  // false -Wrestrict inside that insert.
  const std::string t = ZeroPad(N, 6);
  return ParseRef(t.substr(0, 3) + FullStop + t.substr(3));
}

std::string FamousVerseTitle(const std::string& Ref) {
  for (int32_t row = TFamousVerseTable::LowRow; row <= TFamousVerseTable::HighRow; ++row) {
    if (FamousVerseTable.Cell(row, FamousColumns::Ref) == Ref) {
      return FamousVerseTable.Cell(row, FamousColumns::Title);
    }
  }
  return Ref;
}

std::string FamousVerseTitleOf(TChapterNo Chapter, int32_t Verse) {
  return FamousVerseTitle(FormatRef(Chapter, Verse));
}
