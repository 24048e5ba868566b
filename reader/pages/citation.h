#pragma once
// The citation of a verse or a verse range, as the make-reference dialog and the about box
// show it.
#include <string>

#include "scripture/index/versetypes.h"

// Two lines joined by CR LF: "Al-Qur'an, <range> (<name> [<meaning>])" and, only for a single
// verse with a title asked for WithAlias, "Also referred to as "<title>"" (else nothing).
// Only the start chapter is read.
std::string MakeReferenceText(const TVerseRange& Range, bool WithAlias);
