// A 32-bit Windows library image held in memory, read only as far as finding its resources needs.
// Every offset, size and count in it is checked against its bytes before it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace winapi {

class TPEImage {
 public:
  // The image when the bytes hold the headers and section table of a 32-bit (i386) PE image whose
  // sections all lie inside the bytes; nothing when they do not.
  static std::optional<TPEImage> FromBytes(std::string bytes);

  // The bytes of the resource of the given type and name, looked up in capitals as the platform
  // does; its first language is taken. Nothing when there is no such resource or the resource
  // directory does not hold together (an offset outside it, a level of the wrong kind, data
  // outside the file).
  std::optional<std::string_view> FindResource(std::string_view type, std::string_view name) const;

 private:
  struct TSection {
    uint32_t VirtualAddress;
    uint32_t Extent;  // the bytes of the section that the file holds and the image maps
    uint32_t RawOffset;
  };

  explicit TPEImage(std::string bytes) : bytes_(std::move(bytes)) {}
  // The file bytes of an address range of the loaded image, when one section holds all of it.
  std::optional<std::string_view> Span(uint32_t rva, uint32_t size) const;

  std::string bytes_;
  std::vector<TSection> sections_;
  uint32_t resourceRva_ = 0;
  uint32_t resourceSize_ = 0;
};

}  // namespace winapi
