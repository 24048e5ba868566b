// Well-known verses, rows 0..4.
#include "scripture/tables/famousversetable.h"

// clang-format off
const TFamousVerseTable FamousVerseTable = {{
    {"001.001", "Bismi Allahi arrahmani arraheem"},
    {"001.002", "Al-hamdu lillahi rabbil 'alamin"},
    {"002.255", "Ayat-ul-Kursi"},
    {"036.001", "Heart of Qur'an"},
    {"097.003", "Laylat Al-Qadr"},
}};
// clang-format on
