#pragma once
// The page of one chapter: a header with the chapter's name, then one table row per verse with
// its reference link, the Arabic text and the translation.
#include <string>

#include "scripture/index/versetypes.h"

class TQuranHelper;

// Arabic is the right-to-left module (its verses come wrapped for right-to-left display),
// Translation the translation module. Raises ERangeError for a chapter outside 1..114; an error
// of either module's GetVerse passes to the caller, and no page is made.
std::string BuildChapterPage(TQuranHelper& Arabic, TQuranHelper& Translation, TChapterNo Chapter);
