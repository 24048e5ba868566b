#include <gtest/gtest.h>

#include <string>

#include "library/files/filefingerprint.h"
#include "reader/modulefingerprints.h"
#include "tests/support/test_support.h"

using testsupport::ModulePath;
using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(ModuleFingerprints, TheCompiledValuesAreThoseOfTheModulesBesideTheProgram) {
  EXPECT_EQ(FileFingerprint(ModulePath(1)), ExpectedFingerprintModule1);
  EXPECT_EQ(FileFingerprint(ModulePath(2)), ExpectedFingerprintModule2);
  EXPECT_STRNE(ExpectedFingerprintModule1, ExpectedFingerprintModule2);
}

// The compiled values come from the same routine, so they alone would not show a change in the
// way the CRC is computed: each module's CRC is checked against the table, byte by byte.
TEST(ModuleFingerprints, TheModulesCrcIsTheTableCrcOfTheirBytes) {
  for (int module : {1, 2}) {
    const std::string bytes = ReadFile(ModulePath(module));
    ASSERT_GT(bytes.size(), FileCRC32BlockSize) << module;
    uint32_t table = 0xFFFFFFFFu;
    for (char b : bytes) table = Crc32Byte(static_cast<uint8_t>(b), table);
    uint32_t crc = 0, count = 0;
    uint16_t ioError = 0;
    FileCRC32(ModulePath(module), 0, crc, ioError, count);
    EXPECT_EQ(ioError, 0) << module;
    EXPECT_EQ(count, bytes.size()) << module;
    EXPECT_EQ(crc, InvertBits(table)) << module;
  }
}

TEST(ModuleFingerprints, AnyChangedByteMakesTheModuleFailItsCheck) {
  const std::string dir = testsupport::ScratchDir("modulefingerprints");
  const struct {
    int module;
    const char* expected;
  } modules[] = {{1, ExpectedFingerprintModule1}, {2, ExpectedFingerprintModule2}};
  for (const auto& m : modules) {
    const std::string original = ReadFile(ModulePath(m.module));
    ASSERT_GT(original.size(), 0x1000u);
    const std::string copy = dir + "/BNModule" + std::to_string(m.module) + ".dll";
    // Headers, resource directory, the text's first bytes, its middle and the file's last byte.
    for (size_t at : {size_t{0}, size_t{0x3C}, size_t{0x150}, size_t{0x210}, size_t{0x268},
                      original.size() / 2, original.size() - 1}) {
      for (int delta : {1, 0x80}) {
        std::string changed = original;
        changed[at] = static_cast<char>(changed[at] ^ delta);
        WriteFile(copy, changed);
        EXPECT_NE(FileFingerprint(copy), m.expected) << "module " << m.module << " byte " << at;
      }
    }
    WriteFile(copy, original + '\0');
    EXPECT_NE(FileFingerprint(copy), m.expected) << "module " << m.module << " with a byte added";
    WriteFile(copy, original.substr(0, original.size() - 1));
    EXPECT_NE(FileFingerprint(copy), m.expected)
        << "module " << m.module << " with its last byte cut";
  }
}
