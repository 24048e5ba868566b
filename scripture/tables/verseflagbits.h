#pragma once
// The bits of the per-verse flag bytes.
#include <cstdint>

inline constexpr uint8_t SajdaFlag = 0x80;     // a verse of prostration
inline constexpr uint8_t JuzStartFlag = 0x40;  // the first verse of a Juz
