// Alternate chapter names, rows 0..11.
#include "scripture/tables/altnametable.h"

// clang-format off
const TAltNameTable AltNameTable = {{
    {"9", "Bara'at", "Repentance of Immunity"},
    {"17", "Bani Isra'il", "Children of Israel"},
    {"35", "Al-Malaika", "The Owner of the Worlds"},
    {"40", "Al-Mumen", "The Believer"},
    {"41", "Ha-Mim", "The letters Ha-Mim"},
    {"47", "Al-Qital", "The Fighting"},
    {"68", "Nun", "The letter Nun"},
    {"76", "Dahr", "Time"},
    {"83", "Tatfif", "Fraudulant"},
    {"96", "Iqra", "Read or Proclaim"},
    {"99", "Zilzal", "The Convulsion, The Earthquake"},
    {"111", "Lahab", "The [Father of] Flame"},
}};
// clang-format on
