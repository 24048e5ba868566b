// libFuzzer target: any bytes, taken as a library file, either load or not and either hold the
// resource or not; reading them never leaves the bytes, never hangs and never raises.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/winapi/peimage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto image =
      winapi::TPEImage::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!image) return 0;
  static const char* const names[][2] = {
      {"QDATA", "QDATA"}, {"qdata", "QDATA"}, {"OTHER", "TEXT"}, {"", ""}};
  for (const auto& [type, name] : names) {
    const auto bytes = image->FindResource(type, name);
    if (!bytes) continue;
    // Touch every byte, so that a range reaching past the image is caught.
    volatile unsigned sum = 0;
    for (const char c : *bytes) sum = sum + static_cast<unsigned char>(c);
  }
  return 0;
}
