// modulefingerprints: writes the header that compiles the data modules' fingerprints into the
// program.
//
//   modulefingerprints HEADER.h MODULE1 [MODULE2 ...]
//
// The header defines ExpectedFingerprintModule1, ExpectedFingerprintModule2, ...: the
// FileFingerprint of each module file, in the order given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/files/filefingerprint.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: modulefingerprints HEADER.h MODULE1 [MODULE2 ...]\n");
    return 2;
  }
  std::string header =
      "// Written by the build (tools/modulefingerprints) from the data modules it wrote beside "
      "the\n"
      "// program: the fingerprint each module must have. Do not edit.\n"
      "#pragma once\n";
  for (int i = 2; i < argc; ++i) {
    const std::string fingerprint = FileFingerprint(argv[i]);
    if (fingerprint.empty()) {
      std::fprintf(stderr, "modulefingerprints: cannot read %s\n", argv[i]);
      return 1;
    }
    header += "\n// " + std::filesystem::path(argv[i]).filename().string() + "\n";
    header += "inline constexpr char ExpectedFingerprintModule" + std::to_string(i - 1) +
              "[] = \"" + fingerprint + "\";\n";
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  if (!(out << header) || !out.flush()) {
    std::fprintf(stderr, "modulefingerprints: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
