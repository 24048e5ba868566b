// The Juz table, 1..30.
#include "scripture/tables/juztable.h"

// clang-format off
const TJuzTable JuzTable = {{
    {"002.001", "142", "Alif-Lam-Meem"},  // 1
    {"002.142", "112", "Sayaqulu"},  // 2
    {"002.253", "126", "Tilcur-Rusulu"},  // 3
    {"003.092", "133", "Lan-Tanalu"},  // 4
    {"004.024", "125", "Wal-muhsanatu"},  // 5
    {"004.148", "112", "La-yuhhibbullahu"},  // 6
    {"005.083", "149", "Wa-idhA-samiaau"},  // 7
    {"006.111", "143", "Wa-law-annana"},  // 8
    {"007.088", "160", "Qa-lalmalau"},  // 9
    {"008.041", "129", "Waalamu"},  // 10
    {"009.094", "151", "Yaatadhiruna"},  // 11
    {"011.006", "171", "Wa-ma-min-dabbatin"},  // 12
    {"012.053", "156", "Wa-ma-Obarriu"},  // 13
    {"015.002", "227", "Rubama"},  // 14
    {"017.001", "186", "Sub-hanalladhi"},  // 15
    {"018.075", "270", "Qala-Alum"},  // 16
    {"021.001", "191", "Iqtaraba"},  // 17
    {"023.001", "203", "Qad-Aflaha"},  // 18
    {"025.021", "344", "Wa-Qalal-ladhina"},  // 19
    {"027.060", "167", "Am-man-khalaqa"},  // 20
    {"029.045", "180", "Utlu-ma-uhhiya"},  // 21
    {"033.031", "164", "Wa-mayyaqnut"},  // 22
    {"036.022", "364", "Wa-ma-liya"},  // 23
    {"039.032", "176", "Faman-az-lamu"},  // 24
    {"041.047", "248", "Ilayhi-Yuraddu"},  // 25
    {"046.002", "195", "Hha - Meem"},  // 26
    {"051.031", "400", "Qala-Fama-katbucum"},  // 27
    {"058.001", "138", "Qad-Sami-aallahu"},  // 28
    {"067.001", "433", "Tabaracal-ladhi"},  // 29
    {"078.002", "563", "Aamma"},  // 30
}};
// clang-format on
