/*
 * Turns a chapter and verse into one running number by adding up the verse counts of the chapters
 * before it, with overflow checks.
 */
#include "scripture/index/verseindex.h"

#include "platform/rtl/checked.h"
#include "scripture/index/chapters.h"
#include "scripture/index/references.h"

TVerseIndex GlobalVerseIndex(TChapterNo Chapter, int32_t Verse) {
  int32_t index = 0;
  // For 2:5 the loop adds chapter 1's 7 verses, giving 7 + 5 - 1 = 11. For chapter 1 or lower it
  // does not run, so the (0, 0) of an unreadable reference ends as -1.
  const int32_t lastWholeChapter = rtl::CheckedSub(Chapter, 1);
  for (int32_t c = 1; c <= lastWholeChapter; ++c) index = rtl::CheckedAdd(index, VerseCount(c));
  return rtl::CheckedSub(rtl::CheckedAdd(index, Verse), 1);
}

TVerseIndex GlobalVerseIndexOfRef(const std::string& Ref) {
  const TVerseRef r = ParseRef(Ref);
  return GlobalVerseIndex(r.Chapter, r.Verse);
}
