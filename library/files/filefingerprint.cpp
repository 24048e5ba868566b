/*
 * Computes a CRC-32 over a file and combines it with the file's size into a short text.
 * FileFingerprintFrom takes the size from the directory entry, lets FileCRC32 read and sum the
 * bytes, then writes both numbers through ToBase. The size read from the entry and the count of
 * bytes summed check each other, and an empty text reports failure.
 */
#include "library/files/filefingerprint.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <memory>

#include "library/strings/stringroutines.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/conversions.h"
#include "platform/rtl/exceptions.h"

namespace {

// Each entry is its index pushed through eight shifts of the CRC register. For 128, seven shifts
// leave 1 and the eighth gives 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrc32Table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// A read that a signal interrupted is simply repeated.
ssize_t ReadSome(int fd, void* buffer, size_t size) {
  ssize_t n;
  do n = ::read(fd, buffer, size);
  while (n < 0 && errno == EINTR);
  return n;
}

// Reads errno, so it must run directly after the failing call, before another call can change it.
uint16_t ErrorCode() { return static_cast<uint16_t>(errno); }

}  // namespace

// The extern declaration in the header gives this array external linkage, which a constexpr
// variable lacks by default.
constexpr std::array<uint32_t, 256> Crc32Table = MakeCrc32Table();

std::string DigitChar(int32_t Value) {
  if (Value < 0 || Value > 35) return std::string();
  return std::string(1, static_cast<char>(Value < 10 ? '0' + Value : 'A' + (Value - 10)));
}

std::string ToBase(uint32_t Base, uint32_t Value) {
  // Base 0 would divide by zero and base 1 would never bring Value down to 0, so the check must
  // precede the loop.
  rtl::CheckRange(Base, 2, 36);
  std::string digits;
  // Remainders come out lowest digit first: 26 in base 16 gives "A", then "1", and the reversed
  // copy returns "1A".
  for (; Value != 0; Value /= Base) digits += DigitChar(static_cast<int32_t>(Value % Base));
  return std::string(digits.rbegin(), digits.rend());
}

uint32_t Crc32Byte(uint8_t B, uint32_t Crc) { return Crc32Table[(B ^ Crc) & 0xFF] ^ (Crc >> 8); }

void Crc32Update(const void* Buffer, uint32_t Len, uint32_t& Crc) {
  // zlib computes the same CRC several bytes at a time; it takes and gives the register
  // inverted, as a finished CRC.
  Crc = InvertBits(static_cast<uint32_t>(
      ::crc32(InvertBits(Crc), static_cast<const Bytef*>(Buffer), static_cast<uInt>(Len))));
}

uint32_t InvertBits(uint32_t X) { return ~X; }

int32_t CompareInt(int32_t A, int32_t B) { return A < B ? -1 : (A == B ? 0 : 1); }

bool IsInteger(const std::string& S) {
  size_t first = 0;
  size_t last = S.size();
  while (first < last && IsBlank(S[first])) ++first;
  while (last > first && IsBlank(S[last - 1])) --last;
  return rtl::TryStrToInt(S.substr(first, last - first)).has_value();
}

int32_t FileSizeOf(const std::string& FileName) {
  struct stat entry;
  if (FileName.empty() || ::stat(FileName.c_str(), &entry) != 0) return -1;
  return rtl::CheckedNarrow(static_cast<int64_t>(entry.st_size));
}

void FileCRC32(const std::string& FileName, int32_t Skip, uint32_t& Crc, uint16_t& IOError,
               uint32_t& Count) {
  const auto block = std::make_unique<uint8_t[]>(FileCRC32BlockSize);
  // The register starts as all ones and is inverted at the end, so a failed open or an empty file
  // yields 0.
  Crc = 0xFFFFFFFFu;
  const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  IOError = fd < 0 ? ErrorCode() : 0;
  if (fd >= 0) {
    uint8_t one;
    // Skipped bytes are read one at a time and left out of Crc and Count; the loop stops early at
    // the end of the file.
    for (int32_t i = 0; i < Skip && ReadSome(fd, &one, 1) == 1; ++i) {
    }
    Count = 0;
    ssize_t got;
    do {
      got = ReadSome(fd, block.get(), FileCRC32BlockSize);
      IOError = got < 0 ? ErrorCode() : 0;
      if (got > 0) {
        Crc32Update(block.get(), static_cast<uint32_t>(got), Crc);
        Count += static_cast<uint32_t>(got);
      }
    } while (got > 0);
    if (::close(fd) != 0) throw rtl::EInOutError("I/O error " + rtl::IntToStr(errno));
  }
  Crc = InvertBits(Crc);
}

std::string FileFingerprintFrom(const std::string& FileName, int32_t Skip) {
  int32_t size;
  try {
    size = FileSizeOf(FileName);
  } catch (const rtl::EIntOverflow&) {
    // A size past 32 bits cannot be written in the fingerprint: such a file has none, like a
    // file that cannot be read, and so fails any check.
    return std::string();
  }
  if (size == -1) return std::string();
  // A Skip beyond the size makes n negative; Count can never equal that, so the last check returns
  // an empty text.
  const int32_t n = rtl::CheckedSub(size, Skip);
  uint32_t crc = 0;
  uint16_t ioError = 0;
  uint32_t count = 0;
  FileCRC32(FileName, Skip, crc, ioError, count);
  const auto sizeDigits = static_cast<uint32_t>(n);
  // With CRC 1A2B3C4D and size 100, the size is "2S" in base 36 and "48" in base 23, giving
  // "1A2B3C4D-S2=D4C3B2A1-84". Zero has no digits, so an empty file gives "-=-".
  const std::string fingerprint = ToBase(FingerprintBase1, crc) + "-" +
                                  ReverseText(ToBase(FingerprintBase2, sizeDigits)) + "=" +
                                  ReverseText(ToBase(FingerprintBase3, crc)) + "-" +
                                  ReverseText(ToBase(FingerprintBase4, sizeDigits));
  // The entry's size and the bytes actually read must agree.
  if (ioError != 0 || int64_t{count} != int64_t{n}) return std::string();
  return fingerprint;
}

std::string FileFingerprint(const std::string& FileName) { return FileFingerprintFrom(FileName, 0); }
