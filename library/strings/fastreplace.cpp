#include "library/strings/fastreplace.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/rtl/checked.h"

namespace {

constexpr int32_t SmallMoveLimit = 32;

template <size_t N>
void MoveFixed(const void* source, void* dest) {
  std::memcpy(dest, source, N);  // a constant size compiles to plain moves
}

template <size_t... N>
constexpr auto MakeSmallMoves(std::index_sequence<N...>) {
  return std::array<void (*)(const void*, void*), sizeof...(N)>{&MoveFixed<N>...};
}

// One fixed move sequence per count, indexed by the count.
constexpr auto SmallMoves = MakeSmallMoves(std::make_index_sequence<SmallMoveLimit + 1>());

int32_t Length(const std::string& s) { return rtl::CheckedNarrow(static_cast<int64_t>(s.size())); }

}  // namespace

std::string ReplaceAll(const std::string& S, const std::string& Old, const std::string& New) {
  return FastReplace(S, Old, New);
}

int32_t FastPos(const std::string& Sub, const std::string& S, int32_t Start) {
  const int32_t subLen = Length(Sub);
  const int32_t sLen = Length(S);
  if (subLen == 0 || sLen == 0 || Start < 1) return 0;
  // Candidate starts from Start on at which Sub still fits.
  const int64_t n = int64_t{sLen} - subLen - Start + 2;
  if (n <= 0) return 0;
  const char* const base = S.data();
  const char* p = base + (Start - 1);
  const char* const last = p + (n - 1);
  const char first = Sub[0];
  while (p <= last) {
    p = static_cast<const char*>(std::memchr(p, first, static_cast<size_t>(last - p + 1)));
    if (p == nullptr) return 0;
    // The first character matches; compare the rest from its end.
    int32_t i = subLen - 1;
    while (i > 0 && p[i] == Sub[static_cast<size_t>(i)]) --i;
    if (i == 0) return static_cast<int32_t>(p - base) + 1;
    ++p;
  }
  return 0;
}

void FastMove(const void* Source, void* Dest, int32_t Count) {
  if (Count > 0) std::memcpy(Dest, Source, static_cast<size_t>(Count));
}

void FastMoveSmall(const void* Source, void* Dest, int32_t Count) {
  SmallMoves[static_cast<size_t>(rtl::CheckRange(Count, 0, SmallMoveLimit))](Source, Dest);
}

std::string FastReplace(const std::string& S, const std::string& Old, const std::string& New) {
  const int32_t sLen = Length(S);
  const int32_t oldLen = Length(Old);
  const int32_t newLen = Length(New);

  // One search pass: remember where each occurrence ends (1-based, just past it).
  std::vector<int32_t> ends;
  for (int32_t p = FastPos(Old, S, 1); p != 0;) {
    const int32_t e = rtl::CheckedAdd(p, oldLen);
    ends.push_back(e);
    p = FastPos(Old, S, e);
  }
  const int32_t k = static_cast<int32_t>(ends.size());
  if (k == 0) return S;

  const int32_t r = rtl::CheckedAdd(sLen, rtl::CheckedMul(k, newLen - oldLen));
  if (r == 0) return std::string();
  std::string result(static_cast<size_t>(r), '\0');

  // Fill from the end, consuming the occurrences last first.
  char* const out = result.data();
  const char* const in = S.data();
  int32_t cursor = r;      // 0-based index just past the next character to write
  int32_t next = sLen + 1;  // 1-based first position of S already copied
  while (!ends.empty()) {
    const int32_t e = ends.back();
    ends.pop_back();
    const int32_t gap = next - e;
    if (gap > 0) {
      cursor -= gap;
      FastMove(in + (e - 1), out + cursor, gap);
    }
    cursor -= newLen;
    if (newLen <= SmallMoveLimit)
      FastMoveSmall(New.data(), out + cursor, newLen);
    else
      FastMove(New.data(), out + cursor, newLen);
    next = e - oldLen;
  }
  FastMove(in, out, next - 1);
  return result;
}
