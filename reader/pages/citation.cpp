/*
 * Composes a citation from the range, the start chapter's name and an optional title.
 */
#include "reader/pages/citation.h"

#include "platform/rtl/format.h"
#include "scripture/index/chapters.h"
#include "scripture/index/ranges.h"
#include "scripture/index/references.h"
#include "scripture/tables/scriptureconstants.h"

std::string MakeReferenceText(const TVerseRange& Range, bool WithAlias) {
  const std::string name = ChapterName(Range.StartChapter, 2);
  const std::string rangeText = FormatRange(Range, true);
  std::string alias;
  if (WithAlias && IsSingleVerse(Range)) {
    const std::string title = FamousVerseTitleOf(Range.StartChapter, Range.StartVerse);
    // A verse without a title gives its own reference back.
    if (!IsRefString(title)) alias = rtl::Format("Also referred to as \"%s\"", {title});
  }
  // The alias is passed even when empty, so the format gets its three arguments, in this order, in
  // both cases.
  return rtl::Format(CitationFormat, {rangeText, name, alias});
}
