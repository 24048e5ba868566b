#pragma once
// The verses of prostration as reference texts ("007.206"), in reading order.
#include "scripture/tables/texttable.h"

extern const TTextList<0, 18> SajdaVerses;
