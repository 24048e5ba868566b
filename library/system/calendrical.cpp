/*
 * Holds the table of Hijri observances as constant text, and beside it one changeable index that
 * starts at 0. The table consists of string literals, so nothing in it has to be built or freed.
 */
#include "library/system/calendrical.h"

// The header's extern declaration gives this const array external linkage; without the include it
// would be private to this file. Month repeats the spelling in HijriMonths, so comparing texts
// matches the two.
const std::array<TCalendarEvent, 10> CalendarEvents = {{
    {"1", "Muharram", "CALNEWYEAR", "New Year",
     "The first day of Muharram opens the Hijri year."},
    {"10", "Muharram", "CALASHURA", "Ashura",
     "The tenth of Muharram, a day of fasting and remembrance."},
    {"12", "Rabi' Al-Awwal", "CALMAWLID", "Mawlid",
     "The birth of the Prophet is remembered in Rabi' Al-Awwal."},
    {"27", "Rajab", "CALMIRAJ", "Isra and Mi'raj",
     "The night journey and the ascension are remembered."},
    {"15", "Sha'ban", "CALBARAAH", "Mid-Sha'ban",
     "The night of the middle of Sha'ban, kept with prayer."},
    {"1", "Ramadan", "CALRAMADAN", "Ramadan",
     "The month of fasting begins."},
    {"27", "Ramadan", "CALQADR", "Laylat al-Qadr",
     "The Night of Decree, sought in the last ten nights of Ramadan."},
    {"1", "Shawwal", "CALFITR", "Eid al-Fitr",
     "The feast that ends the fast of Ramadan."},
    {"9", "Dhu Al-Hijjah", "CALARAFAH", "Day of Arafah",
     "The pilgrims stand on the plain of Arafah."},
    {"10", "Dhu Al-Hijjah", "CALADHA", "Eid al-Adha",
     "The feast of the sacrifice at the height of the pilgrimage."},
}};

int32_t CalendarEventIndex = 0;
