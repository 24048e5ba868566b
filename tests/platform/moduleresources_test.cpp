/*
 * Checks that a Windows DLL can be loaded as plain data and its resources read, using libraries
 * built in memory, the two data modules and one linked by a real toolchain. TFixture builds a
 * small library and finds the offsets of its header and directory fields; a test changes a field,
 * ReadBytes writes the bytes to a scratch file, and Read turns the result into a TOutcome. That
 * outcome keeps two failures apart: damaged headers must stop the load, while a damaged resource
 * directory must leave a loaded library in which the resource is not found.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/winapi/moduleresources.h"
#include "tests/support/test_support.h"
#include "tools/modulewriter/resourcelibrary.h"

namespace {

using testsupport::ModulePath;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Holds CR LF pairs, a two-byte UTF-8 letter and the byte FF, which UTF-8 does not allow, so a
// reader that converts line ends or encodings cannot return these 28 bytes.
const std::string Text = "first line\r\nsecond line\r\n\xC3\xA9\xFF";

// The bytes of a library with one QDATA resource, and where its parts lie: found by following the
// headers and the resource directory, as a reader would.
struct TFixture {
  // The offsets below are worked out from this string at each call, so changing a pointer field
  // moves what later calls return.
  std::string bytes = BuildResourceLibrary({{"QDATA", "QDATA", Text}});

  // Reads little-endian, highest byte first: 78 56 34 12 gives 0x12345678. The cast keeps a byte
  // such as FF from spreading its sign into the upper bits, and at() throws past the end.
  uint32_t Get32(uint64_t at) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return v;
  }
  void Put32(uint64_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(v >> (8 * i) & 0xFF);
  }
  void Put16(uint64_t at, uint16_t v) {
    bytes.at(at) = static_cast<char>(v & 0xFF);
    bytes.at(at + 1) = static_cast<char>(v >> 8);
  }

  // The field at 0x3C holds the offset of the PE signature; 4 signature bytes and a 20-byte file
  // header come before the optional header.
  uint32_t Pe() const { return Get32(0x3C); }
  uint32_t FileHeader() const { return Pe() + 4; }
  uint32_t OptionalHeader() const { return FileHeader() + 20; }
  // A PE32 optional header has 96 bytes before its data directories of 8 bytes each; resources are
  // number 2 counted from 0, so their entry starts at 112.
  uint32_t ResourceDirectoryEntry() const { return OptionalHeader() + 96 + 2 * 8; }
  // 96 bytes and 16 directories of 8 make 224, where the first section header follows. This counts
  // on a full-size optional header and does not read its size field.
  uint32_t Section() const { return OptionalHeader() + 224; }
  uint32_t Root() const { return Get32(Section() + 20); }  // the directory starts the section
  // A directory has a 16-byte header, then entries of 8 bytes: a name or number, then an offset.
  // With one resource, the first entry is the one to follow at each level.
  uint32_t TypeEntry() const { return Root() + 16; }
  // The top bit of the offset marks a subdirectory and is masked off; the rest counts from the
  // root, not from the current directory, so 0x80000018 leads to Root() + 0x18.
  uint32_t TypeDirectory() const { return Root() + (Get32(TypeEntry() + 4) & 0x7FFFFFFF); }
  uint32_t NameEntry() const { return TypeDirectory() + 16; }
  uint32_t NameDirectory() const { return Root() + (Get32(NameEntry() + 4) & 0x7FFFFFFF); }
  uint32_t LanguageEntry() const { return NameDirectory() + 16; }
  // No mask is needed: the top bit is clear where an entry leads to data. The data entry starts
  // with the address and the size of the data.
  uint32_t DataEntry() const { return Root() + Get32(LanguageEntry() + 4); }
  uint32_t NameString() const { return Root() + (Get32(TypeEntry()) & 0x7FFFFFFF); }
};

enum class TOutcome { CannotLoad, NoResource, Found };

// Writes to data only when the resource is found, and copies the bytes before the handle goes out
// of scope. With a null data only the outcome counts.
TOutcome Read(const std::string& path, std::string* data = nullptr) {
  const winapi::TModuleHandle module = winapi::LoadLibrary(path);
  if (!module) return TOutcome::CannotLoad;
  const auto bytes = winapi::FindResource(module, "QDATA", "QDATA");
  if (!bytes) return TOutcome::NoResource;
  if (data) *data = *bytes;
  return TOutcome::Found;
}

// The path is made once and each call overwrites the same file. Read has dropped its handle by the
// time it returns, so calls can follow one another in a loop.
TOutcome ReadBytes(const std::string& bytes, std::string* data = nullptr) {
  static const std::string path = testsupport::ScratchDir("moduleresources") + "/fixture.dll";
  WriteFile(path, bytes);
  return Read(path, data);
}

// Standard error is folded into the output, and a failing exit status puts a line in front of it,
// so an empty result means that the command succeeded and printed nothing.
std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return "cannot start " + command;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  if (pclose(pipe) != 0) output = "failed: " + command + "\n" + output;
  return output;
}

}  // namespace

TEST(ModuleResources, ReadsTheTextOfBothDataModules) {
  for (int module : {1, 2}) {
    std::string text;
    ASSERT_EQ(Read(ModulePath(module), &text), TOutcome::Found) << ModulePath(module);
    // Starts at one because n separators part n + 1 lines: 6349 CR LF pairs give 6350.
    size_t lines = 1;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 6350u);
    EXPECT_EQ(text.find('\0'), std::string::npos);
  }
}

TEST(ModuleResources, FindsEachResourceByTypeAndNameInAnyLetterCase) {
  const std::string path = testsupport::ScratchDir("moduleresources-names") + "/names.dll";
  // QDATA occurs as type and as name with different data, so a lookup that swaps the two gives the
  // wrong text. The builder takes the type first, FindResource the name first.
  WriteFile(path, BuildResourceLibrary({{"QDATA", "QDATA", Text},
                                        {"QDATA", "OTHER", "other"},
                                        {"TEXT", "QDATA", "swapped"},
                                        {"TEXT", "EMPTY", ""}}));
  const winapi::TModuleHandle module = winapi::LoadLibrary(path);
  ASSERT_TRUE(module.IsLoaded());
  EXPECT_EQ(winapi::FindResource(module, "QDATA", "QDATA"), Text);
  EXPECT_EQ(winapi::FindResource(module, "qdata", "QData"), Text);
  EXPECT_EQ(winapi::FindResource(module, "OTHER", "QDATA"), "other");
  EXPECT_EQ(winapi::FindResource(module, "QDATA", "TEXT"), "swapped");
  // A resource of no bytes is found and gives an empty string, unlike the missing value expected
  // below.
  EXPECT_EQ(winapi::FindResource(module, "EMPTY", "TEXT"), "");
  // A name that exists only under the other type, one letter too few, one too many, an unknown
  // type, an empty name and an empty type.
  const std::pair<const char*, const char*> absent[] = {{"EMPTY", "QDATA"},  {"QDAT", "QDATA"},
                                                        {"QDATAX", "QDATA"}, {"QDATA", "RCDATA"},
                                                        {"", "QDATA"},       {"QDATA", ""}};
  for (const auto& [name, type] : absent) {
    EXPECT_FALSE(winapi::FindResource(module, name, type)) << type << "/" << name;
  }
}

TEST(ModuleResources, ALibraryWithoutTheResourceLoadsButHasNone) {
  EXPECT_EQ(ReadBytes(BuildResourceLibrary({})), TOutcome::NoResource);
  EXPECT_EQ(ReadBytes(BuildResourceLibrary({{"QDATA", "OTHER", Text}})), TOutcome::NoResource);
}

TEST(ModuleResources, FilesThatAreNoLibraryCannotBeLoaded) {
  const std::string dir = testsupport::ScratchDir("moduleresources-files");
  WriteFile(dir + "/empty.dll", "");
  // Begins with the M of the signature, but no Z follows.
  WriteFile(dir + "/text.dll", std::string(4096, 'M'));
  for (const std::string& path :
       {dir + "/missing.dll", dir, dir + "/empty.dll", dir + "/text.dll"}) {
    EXPECT_EQ(Read(path), TOutcome::CannotLoad) << path;
  }
}

TEST(ModuleResources, AHandleMovesWholeAndNeedsNoFileOnceLoaded) {
  const std::string path = testsupport::ScratchDir("moduleresources-handle") + "/handle.dll";
  WriteFile(path, BuildResourceLibrary({{"QDATA", "QDATA", Text}}));
  winapi::TModuleHandle first = winapi::LoadLibrary(path);
  winapi::TModuleHandle second = std::move(first);
  EXPECT_FALSE(first.IsLoaded());  // NOLINT(bugprone-use-after-move): a moved handle is empty
  EXPECT_FALSE(winapi::FindResource(first, "QDATA", "QDATA"));
  // The loaded library no longer needs its file.
  std::remove(path.c_str());
  EXPECT_EQ(winapi::FindResource(second, "QDATA", "QDATA"), Text);
  EXPECT_FALSE(winapi::FindResource(winapi::TModuleHandle(), "QDATA", "QDATA"));
}

TEST(ModuleResources, EveryTruncationOfALibraryCannotBeLoaded) {
  const TFixture fixture;
  // The whole file must load first, or the failures below would prove nothing about the cuts.
  ASSERT_EQ(ReadBytes(fixture.bytes), TOutcome::Found);
  for (size_t size = 0; size < fixture.bytes.size(); ++size) {
    ASSERT_EQ(ReadBytes(fixture.bytes.substr(0, size)), TOutcome::CannotLoad) << "cut at " << size;
  }
  // The real module gets only a few cuts: 0x40 leaves just the DOS header, and the last cut takes
  // away a single byte.
  const std::string module = ReadFile(ModulePath(2));
  for (size_t size :
       {size_t{0x40}, size_t{0x200}, size_t{0x268}, module.size() / 2, module.size() - 1}) {
    EXPECT_EQ(ReadBytes(module.substr(0, size)), TOutcome::CannotLoad)
        << "module 2 cut at " << size;
  }
}

TEST(ModuleResources, DamagedOrHostileFieldsGiveACleanFailure) {
  struct Case {
    const char* what;
    void (*damage)(TFixture&);
    TOutcome outcome;
  };
  using O = TOutcome;
  const Case cases[] = {
      // Headers: the file is no loadable library.
      {"no MZ signature", [](TFixture& f) { f.bytes[0] = 'X'; }, O::CannotLoad},
      {"PE header far past the end", [](TFixture& f) { f.Put32(0x3C, 0xFFFFFFFF); }, O::CannotLoad},
      {"PE header in the last bytes",
       [](TFixture& f) { f.Put32(0x3C, uint32_t(f.bytes.size() - 6)); }, O::CannotLoad},
      {"no PE signature", [](TFixture& f) { f.bytes[f.Pe() + 2] = 'X'; }, O::CannotLoad},
      {"64-bit machine", [](TFixture& f) { f.Put16(f.FileHeader(), 0x8664); }, O::CannotLoad},
      {"PE32+ optional header", [](TFixture& f) { f.Put16(f.OptionalHeader(), 0x020B); },
       O::CannotLoad},
      {"optional header too small", [](TFixture& f) { f.Put16(f.FileHeader() + 16, 95); },
       O::CannotLoad},
      {"optional header past the end", [](TFixture& f) { f.Put16(f.FileHeader() + 16, 0xFFFF); },
       O::CannotLoad},
      {"headers past the end", [](TFixture& f) { f.Put32(f.OptionalHeader() + 60, 0xFFFFFFFF); },
       O::CannotLoad},
      {"65535 sections", [](TFixture& f) { f.Put16(f.FileHeader() + 2, 0xFFFF); }, O::CannotLoad},
      {"section data past the end", [](TFixture& f) { f.Put32(f.Section() + 20, 0xFFFFFF00); },
       O::CannotLoad},
      {"section size past the end", [](TFixture& f) { f.Put32(f.Section() + 16, 0xFFFFFFFF); },
       O::CannotLoad},
      // The resource directory: the library loads, the resource is not there.
      {"no resource directory entry", [](TFixture& f) { f.Put32(f.OptionalHeader() + 92, 2); },
       O::NoResource},
      {"resource directory empty", [](TFixture& f) { f.Put32(f.ResourceDirectoryEntry() + 4, 0); },
       O::NoResource},
      {"resource directory outside every section",
       [](TFixture& f) { f.Put32(f.ResourceDirectoryEntry(), 0x00900000); }, O::NoResource},
      {"resource directory larger than its section",
       [](TFixture& f) { f.Put32(f.ResourceDirectoryEntry() + 4, 0xFFFFFFFF); }, O::NoResource},
      {"resource directory address wraps round",
       [](TFixture& f) { f.Put32(f.ResourceDirectoryEntry(), 0xFFFFFFF0); }, O::NoResource},
      {"section without file bytes",
       [](TFixture& f) {
         // The file offset lies far past the end, but with a size of 0 there is nothing to read
         // there, so the library must still load.
         f.Put32(f.Section() + 16, 0);
         f.Put32(f.Section() + 20, 0xFFFFFFFF);
       },
       O::NoResource},
      {"huge entry counts",
       [](TFixture& f) {
         // The counts of named and numbered entries add up to 131070, more than 16 bits hold; at 8
         // bytes each they would fill about 1 MB.
         f.Put16(f.Root() + 12, 0xFFFF);
         f.Put16(f.Root() + 14, 0xFFFF);
       },
       O::NoResource},
      {"name string outside the directory", [](TFixture& f) { f.Put32(f.TypeEntry(), 0xFFFFFFF0); },
       O::NoResource},
      {"name string longer than the directory",
       [](TFixture& f) { f.Put16(f.NameString(), 0xFFFF); }, O::NoResource},
      {"type entry leads to data", [](TFixture& f) { f.Put32(f.TypeEntry() + 4, 0x30); },
       O::NoResource},
      {"type entry leads back to the root",
       [](TFixture& f) { f.Put32(f.TypeEntry() + 4, 0x80000000); }, O::NoResource},
      {"type entry leads outside the directory",
       [](TFixture& f) { f.Put32(f.TypeEntry() + 4, 0xFFFFFFFF); }, O::NoResource},
      {"name entry leads back to its own directory",
       [](TFixture& f) { f.Put32(f.NameEntry() + 4, 0x80000000 | (f.TypeDirectory() - f.Root())); },
       O::NoResource},
      {"language entry leads back to the root",
       [](TFixture& f) { f.Put32(f.LanguageEntry() + 4, 0x80000000); }, O::NoResource},
      {"no language entry", [](TFixture& f) { f.Put16(f.NameDirectory() + 14, 0); }, O::NoResource},
      {"data entry outside the directory",
       [](TFixture& f) { f.Put32(f.LanguageEntry() + 4, 0x7FFFFFF0); }, O::NoResource},
      {"data outside every section", [](TFixture& f) { f.Put32(f.DataEntry(), 0x00900000); },
       O::NoResource},
      {"data in the headers", [](TFixture& f) { f.Put32(f.DataEntry(), 0x10); }, O::NoResource},
      {"data larger than the file", [](TFixture& f) { f.Put32(f.DataEntry() + 4, 0xFFFFFFFF); },
       O::NoResource},
      {"data address wraps round",
       [](TFixture& f) {
         // In 32 bits 0xFFFFFFF0 + 0x20 comes to 0x10, so an end computed that way would lie below
         // the start and pass a simple bounds check.
         f.Put32(f.DataEntry(), 0xFFFFFFF0);
         f.Put32(f.DataEntry() + 4, 0x20);
       },
       O::NoResource},
      {"data past the section's mapped size",
       [](TFixture& f) { f.Put32(f.DataEntry() + 4, f.Get32(f.Section() + 8)); }, O::NoResource},
  };
  for (const Case& c : cases) {
    TFixture fixture;
    c.damage(fixture);
    EXPECT_EQ(ReadBytes(fixture.bytes), c.outcome) << c.what;
  }
}

TEST(ModuleResources, ReadsALibraryMadeByTheWindowsToolchain) {
  const QString windres = QStandardPaths::findExecutable("i686-w64-mingw32-windres");
  const QString ld = QStandardPaths::findExecutable("i686-w64-mingw32-ld");
  if (windres.isEmpty() || ld.isEmpty())
    GTEST_SKIP() << "i686-w64-mingw32 windres and ld are not installed";
  const std::string dir = testsupport::ScratchDir("moduleresources-toolchain");
  std::string payload = Text;
  // With all 256 byte values after Text, the payload of 284 bytes shows whether a zero or control
  // byte gets lost on the way.
  for (int c = 0; c < 256; ++c) payload += static_cast<char>(c);
  WriteFile(dir + "/payload.bin", payload);
  WriteFile(dir + "/other.bin", "other");
  // A named resource of a named type, one with a name in small letters (the compiler stores it in
  // capitals) and one of a numbered type, so the directory holds both kinds of entry.
  WriteFile(dir + "/x.rc", "QDATA QDATA \"" + dir + "/payload.bin\"\n" + "second QDATA \"" + dir +
                               "/other.bin\"\n" + "THIRD RCDATA \"" + dir + "/other.bin\"\n");
  ASSERT_EQ(RunCommand(windres.toStdString() + " --preprocessor=cpp -i " + dir + "/x.rc -o " + dir +
                       "/x.o"),
            "");
  // There is no code in the library, so the entry point is given as 0. As the output must be
  // empty, a linker warning fails the test too.
  ASSERT_EQ(RunCommand(ld.toStdString() + " --dll -e 0 -o " + dir + "/x.dll " + dir + "/x.o"), "");

  const winapi::TModuleHandle module = winapi::LoadLibrary(dir + "/x.dll");
  ASSERT_TRUE(module.IsLoaded());
  EXPECT_EQ(winapi::FindResource(module, "QDATA", "QDATA"), payload);
  EXPECT_EQ(winapi::FindResource(module, "Second", "QDATA"), "other");
  // THIRD exists, but under a numbered type, which a search for a named type must pass over.
  EXPECT_FALSE(winapi::FindResource(module, "THIRD", "QDATA"));
}
