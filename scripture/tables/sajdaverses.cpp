// The verses of prostration, 0..18.
#include "scripture/tables/sajdaverses.h"

// clang-format off
const TTextList<0, 18> SajdaVerses = {{
    "007.206", "013.015", "016.049", "016.050", "017.109", "019.058", "022.018",
    "022.077", "025.060", "027.025", "027.026", "032.015", "038.024", "038.025",
    "041.038", "053.062", "084.020", "084.021", "096.019",
}};
// clang-format on
