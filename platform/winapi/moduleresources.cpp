/*
 * Loads a library file whole into memory and hands out copies of its resources. LoadLibrary reads
 * the file, lets TPEImage check it and keeps the image in the handle, which FindResource then
 * asks.
 */
#include "platform/winapi/moduleresources.h"

#include <fstream>

#include "platform/winapi/peimage.h"

namespace winapi {
namespace {

// Far above any data module; a larger file is not read into memory.
constexpr std::streamoff MaxLibrarySize = 256 * 1024 * 1024;

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 when it fails, which the test for a negative size catches.
  if (size < 0 || size > MaxLibrarySize) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<size_t>(size), '\0');
  // A file that shrank since it was measured fails the read; one that grew fails the peek.
  if (!in.read(bytes.data(), size) || in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;
  return bytes;
}

}  // namespace

// These are defined here because unique_ptr needs the complete TPEImage to delete it, and the
// header only declares that class.
TModuleHandle::TModuleHandle() = default;
TModuleHandle::TModuleHandle(TModuleHandle&&) noexcept = default;
TModuleHandle& TModuleHandle::operator=(TModuleHandle&&) noexcept = default;
TModuleHandle::~TModuleHandle() = default;

TModuleHandle LoadLibrary(const std::string& fileName) {
  TModuleHandle module;
  auto bytes = ReadWholeFile(fileName);
  if (!bytes) return module;
  auto image = TPEImage::FromBytes(std::move(*bytes));
  if (image) module.image_ = std::make_unique<const TPEImage>(std::move(*image));
  return module;
}

std::optional<std::string> FindResource(const TModuleHandle& module, const std::string& name,
                                        const std::string& type) {
  if (!module.image_) return std::nullopt;
  // The image takes type before name, the reverse of this function.
  const auto bytes = module.image_->FindResource(type, name);
  if (!bytes) return std::nullopt;
  // The copy lets the result outlive the handle, whose image owns the viewed bytes.
  return std::string(*bytes);
}

}  // namespace winapi
