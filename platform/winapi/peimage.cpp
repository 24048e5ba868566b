/*
 * Parses a 32-bit PE image held in a string and finds resources by walking its directory levels:
 * type, name, language. FromBytes checks the headers and section table once and records the
 * sections and the place of the resource directory. FindResource starts from those records, and
 * Span turns addresses of the loaded image into file bytes. TReader bounds the reads; a result is
 * dereferenced without a test only where an earlier Holds already covers it.
 */
#include "platform/winapi/peimage.h"

#include <algorithm>

namespace winapi {
namespace {

constexpr uint16_t MachineI386 = 0x014C;
constexpr uint16_t MagicPE32 = 0x010B;
constexpr uint32_t OptionalHeaderFixedSize = 96;  // PE32, before the data directories
constexpr uint32_t ResourceDirectoryIndex = 2;
constexpr uint32_t SectionHeaderSize = 40;
constexpr uint32_t HighBit = 0x80000000;

// Little-endian reads that refuse to leave the bytes they are given.
class TReader {
 public:
  explicit TReader(std::string_view bytes) : bytes_(bytes) {}

  // Testing the offset first keeps the subtraction from wrapping, and no sum of offset and size is
  // formed that could overflow. With 100 bytes, offset 98 and size 4 fail because only 2 bytes
  // remain.
  bool Holds(uint64_t offset, uint64_t size) const {
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }
  std::optional<uint16_t> U16(uint64_t offset) const {
    if (!Holds(offset, 2)) return std::nullopt;
    return static_cast<uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
  }
  std::optional<uint32_t> U32(uint64_t offset) const {
    if (!Holds(offset, 4)) return std::nullopt;
    return Byte(offset) | Byte(offset + 1) << 8 | Byte(offset + 2) << 16 | Byte(offset + 3) << 24;
  }

 private:
  // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, and the 32-bit
  // result keeps the shift by 24 unsigned. There is no range check here, so callers must use Holds
  // first.
  uint32_t Byte(uint64_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }
  std::string_view bytes_;
};

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the counted UTF-16 name at offset equals the name asked for, in capitals.
bool NameMatches(const TReader& dir, uint32_t offset, std::string_view wanted) {
  // The name is a 16-bit count followed by that many 16-bit units, with no terminator. Only the
  // wanted name is put in capitals: "abc" matches a stored "ABC" but not a stored "abc".
  const auto length = dir.U16(offset);
  if (!length || *length != wanted.size() ||
      !dir.Holds(uint64_t{offset} + 2, 2 * uint64_t{*length})) {
    return false;
  }
  for (size_t i = 0; i < wanted.size(); ++i) {
    const auto unit = dir.U16(uint64_t{offset} + 2 + 2 * i);
    if (*unit != static_cast<unsigned char>(Capital(wanted[i]))) return false;
  }
  return true;
}

// The target of the named entry of the directory at offset, or nothing. Each level is looked at
// once, so a directory that points back at itself cannot make the search go round.
std::optional<uint32_t> FindNamedEntry(const TReader& dir, uint32_t offset, std::string_view name) {
  // A directory has a 16-byte header, with the counts of named and numbered entries at 12 and 14,
  // then 8 bytes for each entry. Two named and one numbered entry need 16 + 24 = 40 bytes.
  const auto named = dir.U16(uint64_t{offset} + 12);
  const auto ids = dir.U16(uint64_t{offset} + 14);
  if (!named || !ids) return std::nullopt;
  const uint64_t count = uint64_t{*named} + *ids;
  if (!dir.Holds(uint64_t{offset} + 16, 8 * count)) return std::nullopt;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t entry = uint64_t{offset} + 16 + 8 * i;
    const uint32_t entryName = *dir.U32(entry);
    // A set high bit means the other bits are the offset of a name string; a clear one means a
    // numeric id, which is passed over.
    if ((entryName & HighBit) != 0 && NameMatches(dir, entryName & ~HighBit, name)) {
      return *dir.U32(entry + 4);
    }
  }
  return std::nullopt;
}

// The high bit of a target marks a further directory, so 0x80000030 gives offset 0x30, while 0x30
// is a data entry and gives nothing. An empty target passes through, so lookups can be chained.
std::optional<uint32_t> Subdirectory(std::optional<uint32_t> target) {
  if (!target || (*target & HighBit) == 0) return std::nullopt;
  return *target & ~HighBit;
}

}  // namespace

std::optional<TPEImage> TPEImage::FromBytes(std::string bytes) {
  const TReader file(bytes);
  if (!file.Holds(0, 64) || bytes[0] != 'M' || bytes[1] != 'Z') return std::nullopt;
  const uint64_t pe = *file.U32(0x3C);
  // The 4 signature bytes and the 20-byte file header are checked together, which covers the three
  // header reads below. The signature is compared with an explicit length because it contains zero
  // bytes.
  if (!file.Holds(pe, 4 + 20) ||
      std::string_view(bytes).substr(pe, 4) != std::string_view("PE\0\0", 4)) {
    return std::nullopt;
  }
  const uint64_t header = pe + 4;
  const uint16_t machine = *file.U16(header);
  const uint16_t sectionCount = *file.U16(header + 2);
  const uint16_t optionalSize = *file.U16(header + 16);
  const uint64_t opt = header + 20;
  if (machine != MachineI386 || optionalSize < OptionalHeaderFixedSize ||
      !file.Holds(opt, optionalSize) || *file.U16(opt) != MagicPE32) {
    return std::nullopt;
  }
  const uint32_t headersSize = *file.U32(opt + 60);
  const uint64_t sectionTable = opt + optionalSize;
  if (!file.Holds(0, headersSize) ||
      !file.Holds(sectionTable, uint64_t{sectionCount} * SectionHeaderSize)) {
    return std::nullopt;
  }

  // The string is moved into the image, so the reader named file must not be used from here on; a
  // new one is made over the image's own bytes.
  TPEImage image(std::move(bytes));
  const TReader checked(image.bytes_);
  for (uint32_t i = 0; i < sectionCount; ++i) {
    const uint64_t s = sectionTable + uint64_t{i} * SectionHeaderSize;
    const uint32_t virtualSize = *checked.U32(s + 8);
    const uint32_t virtualAddress = *checked.U32(s + 12);
    const uint32_t rawSize = *checked.U32(s + 16);
    const uint32_t rawOffset = *checked.U32(s + 20);
    if (rawSize != 0 && !checked.Holds(rawOffset, rawSize)) return std::nullopt;
    // A virtual size of 0 means the raw size; bytes past the virtual size are not mapped.
    const uint32_t extent = virtualSize == 0 ? rawSize : std::min(rawSize, virtualSize);
    // A section with 0x200 raw bytes and a virtual size of 0x1000 gets extent 0x200, so Span finds
    // nothing in its zero-filled tail.
    image.sections_.push_back({virtualAddress, extent, rawOffset});
  }
  // The resource entry lies at 96 + 16 = 112 in the optional header, so that header must be at
  // least 120 bytes long. Otherwise the image still loads, but its resource size stays 0 and
  // FindResource finds nothing.
  const uint32_t directoryCount = *checked.U32(opt + 92);
  const uint64_t resourceEntry = opt + OptionalHeaderFixedSize + 8 * ResourceDirectoryIndex;
  if (directoryCount > ResourceDirectoryIndex && resourceEntry + 8 <= opt + optionalSize) {
    image.resourceRva_ = *checked.U32(resourceEntry);
    image.resourceSize_ = *checked.U32(resourceEntry + 4);
  }
  return image;
}

std::optional<std::string_view> TPEImage::Span(uint32_t rva, uint32_t size) const {
  for (const TSection& s : sections_) {
    // The sum is made in 64 bits so that a huge size cannot wrap. For a section at 0x2000 with raw
    // offset 0x600, address 0x2010 becomes file offset 0x610.
    if (rva < s.VirtualAddress || uint64_t{rva} - s.VirtualAddress + size > s.Extent) continue;
    const uint64_t offset = uint64_t{s.RawOffset} + (rva - s.VirtualAddress);
    // The load checked every section with file bytes; an empty one may name any offset.
    if (offset > bytes_.size()) return std::nullopt;
    return std::string_view(bytes_).substr(offset, size);
  }
  return std::nullopt;
}

std::optional<std::string_view> TPEImage::FindResource(std::string_view type,
                                                       std::string_view name) const {
  if (resourceSize_ == 0) return std::nullopt;
  // Offsets inside the directory count from its start, so the reader covers just this span. The
  // data's own address counts from the image base and goes through Span again at the end.
  const auto directory = Span(resourceRva_, resourceSize_);
  if (!directory) return std::nullopt;
  const TReader dir(*directory);

  const auto typeDirectory = Subdirectory(FindNamedEntry(dir, 0, type));
  if (!typeDirectory) return std::nullopt;
  const auto nameDirectory = Subdirectory(FindNamedEntry(dir, *typeDirectory, name));
  if (!nameDirectory) return std::nullopt;

  // The language level: its first entry, which must lead to a data entry, not a further level.
  const auto named = dir.U16(uint64_t{*nameDirectory} + 12);
  const auto ids = dir.U16(uint64_t{*nameDirectory} + 14);
  if (!named || !ids || uint32_t{*named} + *ids == 0) return std::nullopt;
  // Skips the 16-byte header and the first entry's 4-byte name or id to reach its target.
  const auto dataEntry = dir.U32(uint64_t{*nameDirectory} + 16 + 4);
  if (!dataEntry || (*dataEntry & HighBit) != 0) return std::nullopt;
  const auto dataRva = dir.U32(*dataEntry);
  const auto dataSize = dir.U32(uint64_t{*dataEntry} + 4);
  if (!dataRva || !dataSize || !dir.Holds(*dataEntry, 16)) return std::nullopt;
  return Span(*dataRva, *dataSize);
}

}  // namespace winapi
