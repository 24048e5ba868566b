/*
 * Builds list rows from the scripture tables as one text with "|" between the columns, and keeps a
 * number as each row's data. Both fills clear the view first, so running one again does not double
 * its rows.
 */
#include "scripture/lists/scripturelists.h"

#include "platform/gui/spinedit.h"
#include "platform/rtl/conversions.h"
#include "library/controls/mavlistview.h"
#include "scripture/index/chapters.h"
#include "scripture/index/juz.h"
#include "scripture/index/references.h"
#include "scripture/tables/altnametable.h"
#include "scripture/tables/juztable.h"

void SetVerseSpinMax(TChapterNo Chapter, gui::TSpinEdit* Spin) {
  try {
    // The count is looked up before the limit is set, so chapter 115 throws here and the old limit
    // stays.
    Spin->SetMaxValue(VerseCount(Chapter));
  } catch (...) {
    // The dialogs call this on every change of a chapter field, half-typed numbers included.
  }
}

void FillAltNameList(TMavListView* View) {
  View->ClearItems();
  for (int32_t row = TAltNameTable::LowRow; row <= TAltNameTable::HighRow; ++row) {
    const int32_t chapter = rtl::StrToInt(AltNameTable.Cell(row, AltNameColumns::Chapter));
    View->AddRow(rtl::IntToStr(chapter) + "|" + AltChapterName(chapter, 2), chapter);
  }
}

void FillJuzList(TMavListView* View) {
  View->ClearItems();
  for (TJuzNo juz = TJuzTable::LowRow; juz <= TJuzTable::HighRow; ++juz) {
    const TVerseRef start = JuzStart(juz);
    // Juz 1 starts at 1:1, so its row carries 1001.
    View->AddRow(rtl::IntToStr(juz) + "|" + JuzName(juz) + "|" + rtl::IntToStr(JuzVerses(juz)),
                 RefToNumber(start));
  }
}
