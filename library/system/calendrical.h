#pragma once
// Calendar names and the observances of the Hijri year (kept for a calendar view; nothing reads
// them yet).
#include <array>
#include <cstdint>

inline constexpr std::array<const char*, 12> GregorianMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr std::array<const char*, 12> HijriMonths = {
    "Muharram", "Safar",   "Rabi' Al-Awwal", "Rabi' Al-Thani", "Jumada Al-Ula", "Jumada Al-Akhirah",
    "Rajab",    "Sha'ban", "Ramadan",        "Shawwal",        "Dhu Al-Qi'dah", "Dhu Al-Hijjah"};

// Sunday first.
inline constexpr std::array<const char*, 7> DayNames = {"Ahd",   "Ithnayn", "Thulatha", "Arbi'a",
                                                        "Khamis", "Jumu'ah", "Sabt"};

// One observance: day and Hijri month, the name of its picture, a title and a description.
struct TCalendarEvent {
  const char* Day;
  const char* Month;
  const char* Bitmap;
  const char* Title;
  const char* Description;
};

// In calendar order, from the new year to the feast of the sacrifice.
extern const std::array<TCalendarEvent, 10> CalendarEvents;

// Set to 0 when the program starts.
extern int32_t CalendarEventIndex;
