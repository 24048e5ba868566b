#pragma once
// Checked signed 32-bit arithmetic: an operation whose result does not fit raises EIntOverflow,
// and an index outside declared bounds raises ERangeError.
#include <cstdint>

#include "platform/rtl/exceptions.h"

namespace rtl {

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

inline int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
  return r;
}

// Narrows a wider value to 32 bits, raising EIntOverflow when it does not fit.
inline int32_t CheckedNarrow(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) throw EIntOverflow();
  return static_cast<int32_t>(v);
}

// Raises ERangeError unless low <= value <= high; returns value.
inline int64_t CheckRange(int64_t value, int64_t low, int64_t high) {
  if (value < low || value > high) throw ERangeError();
  return value;
}

}  // namespace rtl
