/*
 * Follows the verse data from the text files to the finished modules. Lines are parsed, scrambled
 * and laid out by the chapter table, then split and unscrambled again to compare each verse with
 * its source. The last two tests read the module files themselves, so the build must have written
 * them before this program runs.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/conversions.h"
#include "library/strings/stringroutines.h"
#include "scripture/tables/chaptertable.h"
#include "tests/support/test_support.h"
#include "tools/modulewriter/moduletext.h"
#include "tools/modulewriter/resourcelibrary.h"

namespace {

using testsupport::ModulePath;
using testsupport::ReadFile;

std::string DataFile(const std::string& name) {
  return ReadFile(std::string(BREVANOR_SOURCE_DIR) + "/data/" + name);
}

// Splits at CR LF pairs only, and keeps what follows the last pair even when it is empty: n pairs
// give n + 1 lines, which the line count tested below relies on.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Gives the zero-based line of the chapter's heading, so verse v stands at this offset plus v. The
// table keeps the number as text.
int32_t LineOffset(int32_t chapter) {
  return rtl::StrToInt(ChapterTable.Cell(chapter, ChapterColumns::LineOffset));
}

}  // namespace

TEST(ScrambleText, EveryPrintableByteComesBackAndNoLineEndIsStored) {
  std::string plain = "\t";
  // The counter is an int because an 8-bit one could never reach 256. Over this range the mapping
  // turns 32 into 255 and 255 into 32, so the stored bytes stay within it, and the tab (9) becomes
  // 22.
  for (int c = 32; c < 256; ++c) plain += static_cast<char>(c);
  const std::string stored = ScrambleText(plain);
  EXPECT_EQ(UnscrambleText(stored), plain);
  // The length 3 is given because the set would otherwise end before its zero byte.
  EXPECT_EQ(stored.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
  // Mirrored against 31 and reversed: 'a' (97) is stored as 190, 'b' (98) as 189.
  EXPECT_EQ(ScrambleText("ab"), "\xBD\xBE");
}

TEST(ScrambleText, RefusesLinesThatWouldNotComeBackWhole) {
  for (const std::string& bad :
       {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)}) {
    EXPECT_THROW(ScrambleText(bad), std::invalid_argument);
  }
}

TEST(ParseVerseFile, ReadsChapterVerseAndTheRestOfTheLineAsText) {
  // CR LF and a lone LF both end a line, and the last line needs no end. Only the first two bars
  // separate fields, so the third one on the first line belongs to the text.
  const auto verses = ParseVerseFile("1|1|a|b\r\n2|10|\n114|6|last");
  ASSERT_EQ(verses.size(), 3u);
  EXPECT_EQ(verses[0].Chapter, 1);
  EXPECT_EQ(verses[0].Text, "a|b");
  EXPECT_EQ(verses[1].Verse, 10);
  EXPECT_EQ(verses[1].Text, "");
  EXPECT_EQ(verses[2].Chapter, 114);
  EXPECT_EQ(verses[2].Text, "last");
}

TEST(ParseVerseFile, RejectsLinesThatAreNotChapterVerseText) {
  // Forms such as "-1", " 1" and the hexadecimal "$1" must be refused here, although Pascal's
  // integer conversion reads them.
  for (const char* bad :
       {"1|1|ok\n\n", "1|2", "a|1|x", "1|b|x", "-1|1|x", " 1|1|x", "1||x", "$1|1|x"}) {
    EXPECT_THROW(ParseVerseFile(bad), std::runtime_error) << bad;
  }
}

TEST(BuildModuleText, LaysOutEveryVerseOfTheDataByTheChapterTable) {
  for (const char* file : {"arabic.txt", "english.txt"}) {
    const auto verses = ParseVerseFile(DataFile(file));
    ASSERT_EQ(verses.size(), 6236u) << file;
    const auto lines = SplitCrLf(BuildModuleText(verses));
    // The 6236 verses and one heading for each of the 114 chapters make 6350 lines; a CR LF after
    // the last line would make it 6351. This stops the test on a wrong count, since the lookups
    // below index the vector unchecked.
    ASSERT_EQ(lines.size(), 6350u) << file;
    for (const TVerseText& v : verses) {
      ASSERT_EQ(UnscrambleText(lines[LineOffset(v.Chapter) + v.Verse]),
                std::to_string(v.Verse) + "|" + v.Text)
          << file << " " << v.Chapter << ":" << v.Verse;
    }
    EXPECT_EQ(UnscrambleText(lines[LineOffset(2)]), "Chapter 2|Al-Baqara");
  }
}

TEST(BuildModuleText, RefusesMissingRepeatedAndUnknownVerses) {
  const auto complete = ParseVerseFile(DataFile("english.txt"));
  struct Case {
    const char* what;
    std::vector<TVerseText> verses;
  };
  // Both helpers change one entry in a copy of the complete list, so nothing else can cause the
  // refusal.
  auto without = [&](int32_t chapter, int32_t verse) {
    auto v = complete;
    std::erase_if(v, [&](const TVerseText& t) { return t.Chapter == chapter && t.Verse == verse; });
    return v;
  };
  auto with = [&](TVerseText extra) {
    auto v = complete;
    v.push_back(extra);
    return v;
  };
  // The space after "no verse 1:8 " keeps the search from accepting a longer number such as 1:80.
  const Case cases[] = {
      {"verse 2:255 is missing", without(2, 255)},  {"verse 114:6 is missing", without(114, 6)},
      {"verse 1:7 given twice", with({1, 7, "x"})}, {"no verse 1:8 ", with({1, 8, "x"})},
      {"no verse 115:1 ", with({115, 1, "x"})},     {"no verse 2:0 ", with({2, 0, "x"})},
  };
  for (const Case& c : cases) {
    try {
      BuildModuleText(c.verses);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      // The same exception type serves all of these cases, so the message has to tell them apart.
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST(DataModules, TheBuildWroteExactlyTheWritersModules) {
  const struct {
    int module;
    const char* data;
  } modules[] = {{1, "arabic.txt"}, {2, "english.txt"}};
  for (const auto& m : modules) {
    const std::string expected = BuildResourceLibrary(
        {{"QDATA", "QDATA", BuildModuleText(ParseVerseFile(DataFile(m.data)))}});
    // EXPECT_TRUE on the comparison keeps a mismatch from printing two whole binary files; the
    // path is enough.
    EXPECT_TRUE(ReadFile(ModulePath(m.module)) == expected) << ModulePath(m.module);
  }
}

TEST(DataModules, TheWindowsToolchainReadsThemAsLibrariesWithTheirResource) {
  const QString objdump = QStandardPaths::findExecutable("i686-w64-mingw32-objdump");
  if (objdump.isEmpty()) GTEST_SKIP() << "i686-w64-mingw32-objdump is not installed";
  for (int module : {1, 2}) {
    // The tool's error output joins the same pipe, so it shows up in the failure messages below.
    const std::string command = objdump.toStdString() + " -p " + ModulePath(module) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // fread adds no terminating zero, so the count it returns sets how much is appended.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose waits for the tool to end and returns its status, which is why the output is read to
    // its end first.
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("file format pei-i386"), std::string::npos) << output;
    EXPECT_NE(output.find("(PE32)"), std::string::npos);
    EXPECT_NE(output.find("DLL"), std::string::npos);
    EXPECT_NE(output.find("QDATA, Value"), std::string::npos)
        << "no QDATA entry in the resource directory";
  }
}
