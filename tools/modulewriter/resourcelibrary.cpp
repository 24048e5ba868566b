/*
 * Builds a resource-only PE DLL in memory as one byte string. BuildResourceLibrary sorts the
 * resources into nested maps by type and name, and TResourceSection computes all sizes and offsets
 * from them before writing the section. The headers are then filled in around the section, with
 * the checksum last because it covers the finished image. The maps point to the caller's data
 * instead of copying it, so the resources must stay unchanged until the bytes are written. Buffers
 * start zeroed, and fields not written explicitly stay zero.
 */
#include "tools/modulewriter/resourcelibrary.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

constexpr uint32_t FileAlignment = 0x200;
constexpr uint32_t SectionAlignment = 0x1000;
constexpr uint32_t ImageBase = 0x10000000;
constexpr uint32_t PeHeaderOffset =
    0x40;  // right after the DOS header; the library has no DOS stub
constexpr uint32_t OptionalHeaderSize = 224;
// DOS header, PE signature (4), file header (20), optional header and one section header (40): 64
// + 4 + 20 + 224 + 40 = 352 bytes, which fits in one 0x200 file block.
constexpr uint32_t HeadersEnd = PeHeaderOffset + 4 + 20 + OptionalHeaderSize + 40;
// The headers occupy less than one 0x1000 page, so the section can start at the next one.
constexpr uint32_t ResourceSectionRva = SectionAlignment;
constexpr uint32_t DirectorySize = 16;
constexpr uint32_t EntrySize = 8;
constexpr uint32_t DataEntrySize = 16;
constexpr uint32_t SubdirectoryBit = 0x80000000;
constexpr uint32_t NamedEntryBit = 0x80000000;
constexpr uint16_t NeutralLanguage = 0;

// Rounds up to a multiple of alignment: 352 with 0x200 gives 512, and 512 stays 512. The sum is
// done in 64 bits so that an oversized value is detected instead of wrapping.
uint32_t AlignUp(uint64_t value, uint32_t alignment) {
  const uint64_t aligned = (value + alignment - 1) / alignment * alignment;
  if (aligned > UINT32_MAX) {
    throw std::invalid_argument("resource library too large");
  }
  return static_cast<uint32_t>(aligned);
}

// Writes little-endian, low byte first, as PE fields require. The target bytes must already exist
// in the string.
void Put16(std::string& bytes, uint32_t at, uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, uint32_t at, uint32_t value) {
  Put16(bytes, at, static_cast<uint16_t>(value & 0xFFFF));
  Put16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

// The length limit comes from the 16-bit length stored before each name. ASCII lets each char
// become one UTF-16 unit without conversion.
void CheckName(const std::string& name) {
  if (name.empty() || name.size() > 0xFFFF || std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x7F;
      })) {
    throw std::invalid_argument("resource names must be non-empty ASCII: '" + name + "'");
  }
}

// Resource compilers sort named entries by their capitalised names.
std::string Capitals(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// Compares capitalised names first, so "alpha" sorts before "Beta" although raw bytes would put
// the capital B first. Names equal in capitals fall back to their raw bytes, which keeps different
// spellings apart as map keys.
struct CapitalOrder {
  bool operator()(const std::string& a, const std::string& b) const {
    const std::string ca = Capitals(a), cb = Capitals(b);
    return ca != cb ? ca < cb : a < b;
  }
};

using TNameMap = std::map<std::string, const std::string*, CapitalOrder>;  // name -> data
using TTypeMap = std::map<std::string, TNameMap, CapitalOrder>;

// The .rsrc section: the three directory levels (type, name, language), the data entries, the name
// strings and the data, in that order.
class TResourceSection {
 public:
  // Keeps a reference to types, which must outlive this object. The layout is fixed here, so Size
  // and Bytes both depend on the maps not changing afterwards.
  explicit TResourceSection(const TTypeMap& types) : types_(types) { Layout(); }

  uint32_t Size() const { return size_; }

  // Walks the maps in the same order as Layout, with one running offset per region. For a single
  // resource QDATA/QDATA the root is at 0, the type directory at 24, the language directory at 48,
  // the data entry at 72, the shared name string at 88 and the data at 104.
  std::string Bytes() const {
    std::string out(size_, '\0');
    uint32_t typeDir = DirectorySize + EntrySize * Count(types_.size());
    uint32_t nameDir = typeDir;
    for (const auto& [type, names] : types_)
      nameDir += DirectorySize + EntrySize * Count(names.size());
    uint32_t dataEntry = nameDir + (DirectorySize + EntrySize) * resources_;
    uint32_t data = dataStart_;

    WriteDirectoryHeader(out, 0, types_.size());
    uint32_t typeSlot = DirectorySize;
    for (const auto& [type, names] : types_) {
      Put32(out, typeSlot, NamedEntryBit | strings_.at(type));
      Put32(out, typeSlot + 4, SubdirectoryBit | typeDir);
      typeSlot += EntrySize;
      WriteDirectoryHeader(out, typeDir, names.size());
      uint32_t nameSlot = typeDir + DirectorySize;
      for (const auto& [name, bytes] : names) {
        Put32(out, nameSlot, NamedEntryBit | strings_.at(name));
        Put32(out, nameSlot + 4, SubdirectoryBit | nameDir);
        nameSlot += EntrySize;
        // Each resource has its own language directory, holding no named entry and one numeric
        // entry.
        WriteDirectoryHeader(out, nameDir, 0, 1);
        Put32(out, nameDir + DirectorySize, NeutralLanguage);
        // Without the high bit, the offset leads to a data entry instead of a further directory.
        Put32(out, nameDir + DirectorySize + 4, dataEntry);
        // The data entry needs an address relative to the image base, unlike the directory
        // offsets, which count from the start of the section.
        Put32(out, dataEntry, ResourceSectionRva + data);
        Put32(out, dataEntry + 4, static_cast<uint32_t>(bytes->size()));
        out.replace(data, bytes->size(), *bytes);
        // Must round exactly as Layout does, or the data would no longer fit the size reserved for
        // it.
        data = AlignUp(uint64_t{data} + bytes->size(), 8);
        nameDir += DirectorySize + EntrySize;
        dataEntry += DataEntrySize;
      }
      typeDir += DirectorySize + EntrySize * Count(names.size());
    }
    for (const auto& [text, offset] : strings_) {
      // Names are stored as a 16-bit length followed by UTF-16 units, with no terminator.
      Put16(out, offset, static_cast<uint16_t>(text.size()));
      for (size_t i = 0; i < text.size(); ++i) {
        Put16(out, static_cast<uint32_t>(offset + 2 + 2 * i), static_cast<unsigned char>(text[i]));
      }
    }
    return out;
  }

 private:
  // Directory headers hold entry counts in 16 bits, so a larger count is refused before it could
  // be cut short.
  static uint32_t Count(size_t n) {
    if (n > 0xFFFF) throw std::invalid_argument("too many resources");
    return static_cast<uint32_t>(n);
  }

  static void WriteDirectoryHeader(std::string& out, uint32_t at, size_t named, size_t ids = 0) {
    Put16(out, at + 12, static_cast<uint16_t>(named));
    Put16(out, at + 14, static_cast<uint16_t>(ids));
  }

  void Layout() {
    uint64_t offset = DirectorySize + EntrySize * Count(types_.size());
    for (const auto& [type, names] : types_) {
      offset += DirectorySize + EntrySize * Count(names.size());
      resources_ += Count(names.size());
    }
    // Per resource: one language directory with its single entry (24 bytes) and one data entry (16
    // bytes).
    offset += uint64_t{resources_} * (DirectorySize + EntrySize + DataEntrySize);
    for (const auto& [type, names] : types_) {
      AddString(type, offset);
      for (const auto& [name, bytes] : names) AddString(name, offset);
    }
    // Also guards the casts in AddString: offsets only grow, so if one passed 32 bits, this call
    // throws before the stored offsets are used.
    dataStart_ = AlignUp(offset, 8);
    uint64_t end = dataStart_;
    for (const auto& [type, names] : types_) {
      for (const auto& [name, bytes] : names) end = AlignUp(end + bytes->size(), 8);
    }
    size_ = AlignUp(end, 8);
  }

  // A name already stored is reused, so a type and a resource with the same name share one string.
  // A new one takes 2 bytes for the length and 2 per character, 12 for QDATA.
  void AddString(const std::string& text, uint64_t& offset) {
    if (strings_.count(text) == 0) {
      strings_[text] = static_cast<uint32_t>(offset);
      offset += 2 + 2 * uint64_t{text.size()};
    }
  }

  const TTypeMap& types_;
  std::map<std::string, uint32_t> strings_;  // each distinct name once -> its offset
  uint32_t resources_ = 0;
  uint32_t dataStart_ = 0;
  uint32_t size_ = 0;
};

// The PE checksum: 16-bit one's-complement style sum of the image (its own field left out) plus the
// image's length.
uint32_t ImageChecksum(const std::string& image, uint32_t checksumAt) {
  uint64_t sum = 0;
  for (size_t i = 0; i < image.size(); i += 2) {
    // Skips both halves of the checksum field, which works only because checksumAt is even, like
    // i.
    if (i == checksumAt || i == checksumAt + 2) continue;
    uint32_t word = static_cast<unsigned char>(image[i]);
    if (i + 1 < image.size()) word |= uint32_t{static_cast<unsigned char>(image[i + 1])} << 8;
    sum += word;
    // Folds the carry back into the low 16 bits: 0xFFFF + 2 = 0x10001 becomes 2.
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint32_t>(sum + image.size());
}

}  // namespace

std::string BuildResourceLibrary(const std::vector<TLibraryResource>& resources) {
  TTypeMap types;
  for (const TLibraryResource& r : resources) {
    CheckName(r.Type);
    CheckName(r.Name);
    // emplace leaves an existing entry alone and returns false, which exposes a repeated type and
    // name.
    if (!types[r.Type].emplace(r.Name, &r.Data).second) {
      throw std::invalid_argument("duplicate resource " + r.Type + "/" + r.Name);
    }
  }
  const TResourceSection section(types);
  const uint32_t headersSize = AlignUp(HeadersEnd, FileAlignment);
  const uint32_t rawSize = AlignUp(section.Size(), FileAlignment);
  // File and memory sizes round differently: a section of 0x1234 bytes takes 0x1400 in the file,
  // while the image spans 0x3000 in memory.
  const uint32_t imageSize =
      AlignUp(uint64_t{ResourceSectionRva} + section.Size(), SectionAlignment);
  std::string image(headersSize, '\0');
  image += section.Bytes();
  image.resize(uint64_t{headersSize} + rawSize, '\0');

  // DOS header: the signature and where the PE header starts.
  image[0] = 'M';
  image[1] = 'Z';
  Put32(image, 0x3C, PeHeaderOffset);

  // PE signature and file header.
  uint32_t at = PeHeaderOffset;
  // The explicit length keeps the two NUL bytes that belong to the signature.
  image.replace(at, 4, std::string("PE\0\0", 4));
  at += 4;
  Put16(image, at, 0x014C);  // Machine: i386
  Put16(image, at + 2, 1);   // NumberOfSections
  Put16(image, at + 16, OptionalHeaderSize);
  Put16(image, at + 18, 0x210E);  // executable, stripped, 32-bit, DLL
  at += 20;

  // Optional header (PE32).
  const uint32_t opt = at;
  Put16(image, opt, 0x010B);
  image[opt + 2] = 1;                          // linker version 1.0
  Put32(image, opt + 8, rawSize);              // SizeOfInitializedData
  Put32(image, opt + 20, ResourceSectionRva);  // BaseOfCode
  Put32(image, opt + 24, ResourceSectionRva);  // BaseOfData
  Put32(image, opt + 28, ImageBase);
  Put32(image, opt + 32, SectionAlignment);
  Put32(image, opt + 36, FileAlignment);
  Put16(image, opt + 40, 4);  // operating system version 4.0
  Put16(image, opt + 48, 4);  // subsystem version 4.0
  Put32(image, opt + 56, imageSize);
  Put32(image, opt + 60, headersSize);
  Put16(image, opt + 68, 2);                           // Subsystem: Windows GUI
  Put32(image, opt + 72, 0x100000);                    // stack reserve
  Put32(image, opt + 76, 0x1000);                      // stack commit
  Put32(image, opt + 80, 0x100000);                    // heap reserve
  Put32(image, opt + 84, 0x1000);                      // heap commit
  Put32(image, opt + 92, 16);                          // NumberOfRvaAndSizes
  // The resource directory is entry 2 of the 16 data directories, 8 bytes each. The table starts
  // at 96, and 96 + 16 * 8 gives the optional header size of 224.
  Put32(image, opt + 96 + 2 * 8, ResourceSectionRva);  // resource directory
  Put32(image, opt + 96 + 2 * 8 + 4, section.Size());
  at = opt + OptionalHeaderSize;

  // The one section.
  image.replace(at, 5, ".rsrc");
  Put32(image, at + 8, section.Size());  // VirtualSize
  Put32(image, at + 12, ResourceSectionRva);
  Put32(image, at + 16, rawSize);
  // File position of the section, matching where its bytes were appended after the padded headers.
  Put32(image, at + 20, headersSize);
  Put32(image, at + 36, 0x40000040);  // initialised data, readable

  // Must stay the last write, since a later change to the image would make the sum stale.
  Put32(image, opt + 64, ImageChecksum(image, opt + 64));
  return image;
}
