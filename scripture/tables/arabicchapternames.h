#pragma once
// The chapters' Arabic names ready to be written into a page: the word "sura", a blank and the
// name, every Arabic letter as a decimal character reference ("&#1587;").
#include "scripture/tables/texttable.h"

// Indexed by chapter number 1..114.
extern const TTextList<1, 114> ArabicChapterNames;
