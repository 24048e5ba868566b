#pragma once
// Single constants of the scripture data.
#include <cstdint>

// A range whose start verse is this number is shown from verse 1.
inline constexpr int32_t SentinelVerse = 800;

// The citation of a verse: the range text, the chapter caption and the alias line.
inline constexpr char CitationFormat[] = "Al-Qur'an, %s (%s)\r\n%s";

inline constexpr char Basmala[] = "In the Name of Allah, Most Gracious, Most Merciful";

inline constexpr char CopyNotice[] =
    "You have just copied text from the sacred and Holy Qur'an. \r\n\r\nPlease remember that this "
    "text, should be TREATED IN A RESPECTFUL MANNER, AND IT IS PROHIBITED TO ALTER IT IN ANY WAY. "
    "Thank you for your co-operation!";
