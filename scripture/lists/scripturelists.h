#pragma once
// Scripture data put into dialog controls: a verse spin edit's upper limit, the list of
// alternate chapter names and the list of the 30 Juz.
#include <cstdint>

#include "scripture/index/versetypes.h"

class TMavListView;
namespace gui {
class TSpinEdit;
}

// Sets the spin edit's MaxValue to the chapter's verse count. Any error on the way (a chapter
// outside 1..114) is dropped without a word and the limit stays as it was; the spin's value is
// left alone.
void SetVerseSpinMax(TChapterNo Chapter, gui::TSpinEdit* Spin);

// Replaces the view's rows with one row per alternate name, in table order: the chapter number
// and "name [meaning]"; each row's data is the chapter number.
void FillAltNameList(TMavListView* View);

// Replaces the view's rows with the 30 Juz in order: number, name and verse count; each row's
// data is the VerseKey of the Juz's first verse (RefToNumber, so 2001 for 2:1).
void FillJuzList(TMavListView* View);
