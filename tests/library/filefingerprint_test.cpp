#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "library/files/filefingerprint.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/test_support.h"

namespace {

uint32_t CrcOf(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  Crc32Update(bytes.data(), static_cast<uint32_t>(bytes.size()), crc);
  return InvertBits(crc);
}

// The CRC by the table, one byte at a time: the reference the fast computation must agree with.
uint32_t TableCrcOf(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char b : bytes) crc = Crc32Byte(static_cast<uint8_t>(b), crc);
  return InvertBits(crc);
}

std::string WriteFile(const std::string& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// 70000 bytes by default: two whole read blocks and a part of a third.
std::string PatternBytes(size_t size = 70000) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 7 + 3) % 256);
  return bytes;
}

TEST(ToBase, WritesDigitsMostSignificantFirstAndZeroAsNothing) {
  struct Case {
    uint32_t base, value;
    std::string expected;
  } cases[] = {
      {16, 255, "FF"},  {2, 5, "101"},       {36, 35, "Z"},         {36, 36, "10"},
      {10, 0, ""},      {36, 0, ""},         {16, 0xFFFFFFFFu, "FFFFFFFF"},
      {2, 0x80000000u, "1" + std::string(31, '0')},                 {7, 9, "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToBase(c.base, c.value), c.expected) << c.value;
  EXPECT_THROW(ToBase(1, 5), rtl::ERangeError);
  EXPECT_THROW(ToBase(37, 5), rtl::ERangeError);
  EXPECT_EQ(DigitChar(36), "");
  EXPECT_EQ(DigitChar(-1), "");
  EXPECT_EQ(DigitChar(10), "A");
}

TEST(Crc32, GivesTheStandardCheckValues) {
  EXPECT_EQ(CrcOf("123456789"), 0xCBF43926u);
  EXPECT_EQ(CrcOf("abc"), 0x352441C2u);
  EXPECT_EQ(CrcOf(""), 0u);
  EXPECT_EQ(CrcOf("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  EXPECT_EQ(Crc32Table[0], 0u);
  EXPECT_EQ(Crc32Table[1], 0x77073096u);
  EXPECT_EQ(Crc32Table[255], 0x2D02EF8Du);
}

// Crc32Update carries the register from call to call, whatever the buffer's length and where it
// starts in memory: in pieces or whole, it gives what the table gives byte by byte.
TEST(Crc32, UpdateAgreesWithTheTableAtAnyLengthAlignmentAndSplit) {
  const std::string bytes = PatternBytes(4096 + 16);
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t length : {size_t{0}, size_t{1}, size_t{3}, size_t{7}, size_t{8}, size_t{15},
                          size_t{31}, size_t{33}, size_t{64}, size_t{255}, size_t{4096}}) {
      const std::string part = bytes.substr(offset, length);
      EXPECT_EQ(CrcOf(part), TableCrcOf(part)) << offset << "+" << length;
    }
  }
  const std::string text = "The quick brown fox jumps over the lazy dog";
  for (size_t split = 0; split <= text.size(); ++split) {
    uint32_t crc = 0xFFFFFFFFu;
    Crc32Update(text.data(), static_cast<uint32_t>(split), crc);
    Crc32Update(text.data() + split, static_cast<uint32_t>(text.size() - split), crc);
    EXPECT_EQ(InvertBits(crc), 0x414FA339u) << split;
  }
}

TEST(CompareInt, OrdersSignedIntegers) {
  EXPECT_EQ(CompareInt(-5, 3), -1);
  EXPECT_EQ(CompareInt(3, 3), 0);
  EXPECT_EQ(CompareInt(3, -5), 1);
  EXPECT_EQ(CompareInt(INT32_MIN, INT32_MAX), -1);  // no subtraction that could wrap
  EXPECT_EQ(CompareInt(INT32_MAX, INT32_MIN), 1);
}

TEST(IsInteger, AcceptsTrimmedSignedThirtyTwoBitIntegersOnly) {
  struct Case {
    std::string text;
    bool expected;
  } cases[] = {
      {" 42 ", true},     {"-2147483648", true}, {"\t$1F\r\n", true}, {"0x10", true},
      {"+7", true},       {"", false},           {"4.2", false},      {"2147483648", false},
      {"12 3", false},    {"abc", false},        {"-", false},        {"  ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInteger(c.text), c.expected) << "'" << c.text << "'";
}

TEST(VerifyFailedText, HasThirteenLinesFiveEmptyAndNoFinalLineEnd) {
  const std::string text = VerifyFailedText;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 5);
  EXPECT_EQ(lines.front(), "Severe Software Error:  Verification Failed");
  EXPECT_EQ(lines.back(), "Re-install this Software again.");
  EXPECT_EQ(text.find_first_of("\r\n", text.size() - 2), std::string::npos);
}

class FileFingerprintTest : public ::testing::Test {
 protected:
  std::string dir_ = testsupport::ScratchDir("filefingerprint");
};

TEST_F(FileFingerprintTest, FileCrcMatchesTheCrcOfItsBytesAcrossBlocksAndAfterSkip) {
  const std::string bytes = PatternBytes();
  const std::string path = WriteFile(dir_, "pattern.bin", bytes);
  for (int32_t skip : {0, 3, 32768, 70000}) {
    uint32_t crc = 1, count = 99;
    uint16_t ioError = 1;
    FileCRC32(path, skip, crc, ioError, count);
    EXPECT_EQ(ioError, 0) << skip;
    EXPECT_EQ(count, 70000u - skip) << skip;
    EXPECT_EQ(crc, CrcOf(bytes.substr(skip))) << skip;
  }
}

// Files that end on either side of a read block's edge.
TEST_F(FileFingerprintTest, FileCrcIsTheTableCrcOfTheWholeFileAtEveryBlockEdge) {
  const size_t block = FileCRC32BlockSize;
  for (size_t size : {size_t{0}, size_t{1}, block - 1, block, block + 1, 2 * block, 2 * block + 1}) {
    const std::string bytes = PatternBytes(size);
    const std::string path = WriteFile(dir_, "size" + std::to_string(size) + ".bin", bytes);
    uint32_t crc = 1, count = 99;
    uint16_t ioError = 1;
    FileCRC32(path, 0, crc, ioError, count);
    EXPECT_EQ(ioError, 0) << size;
    EXPECT_EQ(count, size) << size;
    EXPECT_EQ(crc, TableCrcOf(bytes)) << size;
  }
}

TEST_F(FileFingerprintTest, FileCrcReportsTheFailingOpenOrRead) {
  uint32_t crc = 5, count = 77;
  uint16_t ioError = 0;
  FileCRC32(dir_ + "/missing.bin", 0, crc, ioError, count);
  EXPECT_EQ(ioError, ENOENT);
  EXPECT_EQ(crc, 0u);
  EXPECT_EQ(count, 77u);  // a failed open leaves the count as the caller set it

  FileCRC32(dir_, 0, crc, ioError, count);  // a folder opens but cannot be read
  EXPECT_EQ(ioError, EISDIR);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(FileFingerprint(dir_), "");
}

TEST_F(FileFingerprintTest, FingerprintGroupsCrcAndSizeInTheFixedBases) {
  struct Case {
    std::string name, bytes, expected;
  } cases[] = {
      {"digits.txt", "123456789", "CBF43926-9=62934FBC-9"},
      {"empty.bin", "", "-=-"},
      {"pattern.bin", PatternBytes(), "E0290E8E-G0I1=E8E0920E-B7H5"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFile(dir_, c.name, c.bytes);
    EXPECT_EQ(FileFingerprint(path), c.expected) << c.name;
  }
  EXPECT_EQ(FileFingerprintFrom(dir_ + "/pattern.bin", 3), "147BFEF2-D0I1=2FEFB741-87H5");
}

TEST_F(FileFingerprintTest, MissingFileHasNoSizeAndNoFingerprint) {
  EXPECT_EQ(FileSizeOf(dir_ + "/missing.bin"), -1);
  EXPECT_EQ(FileFingerprint(dir_ + "/missing.bin"), "");
  EXPECT_EQ(FileSizeOf(""), -1);
}

TEST_F(FileFingerprintTest, SizeComesFromAnyEntryByFullOrRelativeName) {
  const std::string hidden = WriteFile(dir_, ".hidden", "12345");
  chmod(hidden.c_str(), 0444);
  EXPECT_EQ(FileSizeOf(hidden), 5);
  EXPECT_EQ(FileSizeOf(std::filesystem::relative(hidden).string()), 5);
  EXPECT_NE(FileSizeOf(dir_), -1);
}

// The size query cannot state such a size; the fingerprint of a file whose size cannot be stated
// is the empty text, as for a file that cannot be read, so it fails any check.
TEST_F(FileFingerprintTest, SizePastThirtyTwoBitsRaisesOverflowAndGivesNoFingerprint) {
  const std::string path = dir_ + "/sparse.bin";
  if (!testsupport::MakeSparseFile(path, int64_t{3} << 30))
    GTEST_SKIP() << "this file system cannot hold a sparse 3 GiB file";
  EXPECT_THROW(FileSizeOf(path), rtl::EIntOverflow);
  EXPECT_EQ(FileFingerprint(path), "");
  EXPECT_EQ(FileFingerprintFrom(path, 5), "");
}

// A FIFO's directory entry always says 0 bytes, however many a writer sends: the reading then
// disagrees with the size query, as with a file that grows between the two.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string bytes)
      : thread_([path = std::move(path), bytes = std::move(bytes)] {
          // Wait for the reader without blocking for ever if it never comes.
          int fd = -1;
          const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
                 std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          if (fd < 0) return;
          if (!bytes.empty() && ::write(fd, bytes.data(), bytes.size()) < 0) {
          }
          ::close(fd);
        }) {}
  ~FifoWriter() { thread_.join(); }

 private:
  std::thread thread_;
};

TEST_F(FileFingerprintTest, FileThatChangesSizeBetweenQueryAndReadGivesNoFingerprint) {
  const std::string path = dir_ + "/pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  ASSERT_EQ(FileSizeOf(path), 0);
  {
    FifoWriter writer(path, "");  // sizes agree: the fingerprint of no bytes
    EXPECT_EQ(FileFingerprint(path), "-=-");
  }
  {
    FifoWriter writer(path, "hello");  // five bytes arrive where the entry said none
    EXPECT_EQ(FileFingerprint(path), "");
  }
}

}  // namespace
