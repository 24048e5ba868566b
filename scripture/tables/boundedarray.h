#pragma once
// A fixed array indexed from Low to High, the way the scripture tables and the verse flags declare
// their bounds: every access outside them raises ERangeError instead of reading past the data.
#include <cstddef>
#include <cstdint>

#include "platform/rtl/checked.h"

template <typename T, int32_t Low, int32_t High>
struct TBoundedArray {
  static_assert(Low <= High);
  static constexpr int32_t LowBound = Low;
  static constexpr int32_t HighBound = High;
  static constexpr size_t Count = static_cast<size_t>(High - Low) + 1;

  // Position of index i in the storage; raises ERangeError unless Low <= i <= High.
  static size_t Offset(int64_t i) {
    return static_cast<size_t>(rtl::CheckRange(i, Low, High) - Low);
  }

  const T& operator[](int64_t i) const { return items[Offset(i)]; }
  T& operator[](int64_t i) { return items[Offset(i)]; }

  T items[Count];
};
