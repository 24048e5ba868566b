/*
 * Builds chapter pages from the real Arabic and translation modules and compares their HTML line
 * by line with rows put together from separate text data. SplitPage cuts a page into lines,
 * ExpectedRow writes the row a verse should have, and RowOf picks the actual row out of the page.
 * The page also depends on the global Settings, which the fixture sets to defaults before each
 * test and restores afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "reader/colorschemes.h"
#include "reader/modulefingerprints.h"
#include "reader/pages/chapterpage.h"
#include "reader/settings.h"
#include "scripture/modules/qurandllhelper.h"
#include "tests/reader/realmodules.h"

using testsupport::DataVerse;

namespace {

using Lines = std::vector<std::string>;

// The page's lines; every line, the last one too, must end in CR LF.
Lines SplitPage(const std::string& page) {
  // From stands behind the last CR LF found: "a\r\nb\r\n" gives a and b and leaves from at 6, the
  // page size. Text without a line end would leave it short and is reported, not returned.
  Lines lines;
  size_t from = 0;
  for (size_t at; (at = page.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(page.substr(from, at - from));
  EXPECT_EQ(from, page.size()) << "text after the last CR LF";
  return lines;
}

const Lines Frame = {
    "<BODY BGCOLOR=\"#EBEBE0\">",        "<CENTER>", "<TABLE BORDER=0 WIDTH=100%>",
    "<TR><TD WIDTH=42 VALIGN=TOP></TD>", "<TD ALIGN=CENTER VALIGN=TOP>",
};

const char Formula[] =
    "<BR><I><FONT FACE=\"Verdana\" SIZE=2>In the Name of Allah, Most Gracious, Most Merciful</FONT></I><BR><BR>";

// What a verse row must read, written out from the data: Notes go between "<TD>" and the
// Arabic text's font.
Lines ExpectedRow(int c, int v, const char* ref, const char* hl, const Lines& notes = {}) {
  // Six lines come before the notes and nine after them, so a row without notes has 15. The link
  // is at index 2 and the first note line at index 6, which other tests use.
  Lines row = {
      "<TR><TD WIDTH=42 VALIGN=TOP>",
      "<FONT FACE=Verdana SIZE=1>",
      std::string("<B><A HREF=\"") + ref + "\"><FONT COLOR=" + hl + ">" + ref + "</FONT></A></B><BR> ",
      "</FONT>",
      "</TD>",
      "<TD>",
  };
  row.insert(row.end(), notes.begin(), notes.end());
  const Lines rest = {
      "<FONT FACE=\"Traditional Arabic\" SIZE=5>",
      "<BDO DIR=RTL>" + DataVerse("arabic.txt", c, v) + "</BDO>",
      "<FONT FACE=Verdana SIZE=2>",
      "<BR><BR>",
      DataVerse("english.txt", c, v),
      "</FONT>",
      "</FONT>",
      "<HR SIZE=1 NOSHADE COLOR=SILVER>",
      "</TD></TR>",
  };
  row.insert(row.end(), rest.begin(), rest.end());
  return row;
}

// The lines of the row whose link names Ref: from its row start to its row end.
Lines RowOf(const Lines& page, const std::string& ref) {
  // The link is the third line of its row, so the row starts two lines earlier. The search matches
  // the start of a line only, as rfind with position 0 looks nowhere else.
  const std::string link = "<B><A HREF=\"" + ref + "\">";
  const auto at = std::find_if(page.begin(), page.end(),
                               [&](const std::string& line) { return line.rfind(link, 0) == 0; });
  // A row that is not found comes back as one telling line, so the comparison fails with the
  // reference in its message.
  if (at == page.end() || at - page.begin() < 2) return {"no row for " + ref};
  const auto end = std::find(at, page.end(), "</TD></TR>");
  return Lines(at - 2, end == page.end() ? end : end + 1);
}

class ChapterPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings is global: the copy is put back in TearDown, which runs even after a failed ASSERT,
    // so a test may change a colour freely.
    saved_ = Settings;
    DefaultSettings(Settings);
  }
  void TearDown() override { Settings = saved_; }

  std::string Page(int chapter) {
    return BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), chapter);
  }

  TSettings saved_{};
};

}  // namespace

TEST_F(ChapterPageTest, Chapter1_LineForLine) {
  // The expected header comes from the same function that the page uses, so its second row is also
  // checked against literal text.
  const std::string header = BuildHeaderHTML(scGold, "Sura Al-Fatiha", "<BR><BR><BR>");
  // The two-row header, with the three breaks in its second row.
  EXPECT_NE(header.find("<TR><TD><BR><BR><BR></TD></TR></TABLE>"), std::string::npos);
  Lines expected = Frame;
  expected.push_back(header);
  expected.push_back("</TD></TR>");
  for (int v = 1; v <= 7; ++v) {
    // Two fixed zeros are enough because the verse numbers here have one digit.
    const std::string ref = "001.00" + std::to_string(v);
    const Lines row = ExpectedRow(1, v, ref.c_str(), "#797900");
    ASSERT_EQ(row.size(), 15u);
    expected.insert(expected.end(), row.begin(), row.end());
  }
  expected.push_back("</TABLE>");
  EXPECT_EQ(SplitPage(Page(1)), expected);
}

TEST_F(ChapterPageTest, HeaderTitleAndItsSecondRow) {
  // Chapters 1 and 9 have three breaks where the others have the formula.
  const struct {
    int chapter;
    const char* title;
    const char* sub;
  } cases[] = {{1, "Sura Al-Fatiha", "<BR><BR><BR>"},
               {2, "Sura Al-Baqara", Formula},
               {9, "Sura At-Tawba", "<BR><BR><BR>"},
               {10, "Sura Yunus", Formula},
               {114, "Sura An-Nas", Formula}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    const Lines page = SplitPage(Page(c.chapter));
    // Guards the fixed indexes below against a page that is too short.
    ASSERT_GT(page.size(), 7u);
    EXPECT_EQ(Lines(page.begin(), page.begin() + 5), Frame);
    EXPECT_EQ(page[5], BuildHeaderHTML(scGold, c.title, c.sub));
    EXPECT_EQ(page[6], "</TD></TR>");
    EXPECT_EQ(page.back(), "</TABLE>");
  }
}

TEST_F(ChapterPageTest, JuzNotesProstrationAndSectionSigns) {
  const std::string juzStart = "<FONT FACE=Verdana COLOR=#797900 SIZE=2><B>";
  const std::string prostration =
      "<BDO DIR=\"LTR\"><FONT FACE=\"Orvalune Quran Symbols\" SIZE=\"5\">&#x06E9;</FONT></BDO>";
  const std::string section =
      "<BDO DIR=\"RTL\"><FONT FACE=\"Orvalune Quran Symbols\" SIZE=\"4\">&#x06DE;</FONT></BDO>";
  // Rows are compared whole, so an empty notes list also proves that no note or sign was added.
  // Where both occur, the Juz note comes before the section sign.
  const struct {
    int chapter, verse;
    const char* ref;
    Lines notes;
  } cases[] = {
      // Juz 1 begins here, but the section sign marks the starts of Juz 2 to 30 only.
      {2, 1, "002.001", {juzStart, "[Beginning of Juz 1. \"Alif-Lam-Meem\"]<BR><BR>", "</B></FONT>"}},
      {2, 2, "002.002", {}},
      {2, 142, "002.142", {juzStart, "[Beginning of Juz 2. \"Sayaqulu\"]<BR><BR>", "</B></FONT>", section}},
      {2, 253, "002.253", {juzStart, "[Beginning of Juz 3. \"Tilcur-Rusulu\"]<BR><BR>", "</B></FONT>", section}},
      {7, 206, "007.206", {prostration}},
      {114, 6, "114.006", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ref);
    EXPECT_EQ(RowOf(SplitPage(Page(c.chapter)), c.ref),
              ExpectedRow(c.chapter, c.verse, c.ref, "#797900", c.notes));
  }
}

TEST_F(ChapterPageTest, Chapter2HasOneRowPerVerseInTheHighlightColour) {
  const Lines page = SplitPage(Page(2));
  // Whole lines are compared, so the frame's similar line, which also closes its cell, does not
  // count as a verse row.
  EXPECT_EQ(std::count(page.begin(), page.end(), "<TR><TD WIDTH=42 VALIGN=TOP>"), 286);
  EXPECT_EQ(std::count(page.begin(), page.end(), "</CENTER>"), 0) << "the page leaves CENTER open";
  EXPECT_NE(std::find(page.begin(), page.end(),
                      "<B><A HREF=\"002.255\"><FONT COLOR=#797900>002.255</FONT></A></B><BR> "),
            page.end());

  // Another highlight scheme colours the links, the Juz notes and the header image alike.
  Settings.ColorWordHL = scGreen;
  const Lines green = SplitPage(Page(2));
  EXPECT_EQ(green[5], BuildHeaderHTML(scGreen, "Sura Al-Baqara", Formula));
  EXPECT_EQ(RowOf(green, "002.255")[2],
            "<B><A HREF=\"002.255\"><FONT COLOR=#006400>002.255</FONT></A></B><BR> ");
  EXPECT_EQ(RowOf(green, "002.142")[6], "<FONT FACE=Verdana COLOR=#006400 SIZE=2><B>");
}

TEST_F(ChapterPageTest, TheOpeningFormulaShowsOnceInTheHeader_NotAgainInVerse1) {
  const std::string english = "In the Name of Allah, Most Gracious, Most Merciful";
  // Its Arabic words after the first ("Allahi r-rahmani r-rahim"), the same in both spellings the
  // source has.
  const std::string arabic =
      "\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
      "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x92\xD9\x85\xD9\x8E\xD9\xB0\xD9\x86\xD9\x90 "
      "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x90\xD9\x8A\xD9\x85\xD9\x90";
  // Moves on by one byte after a match, so overlapping matches count too.
  auto count = [](const std::string& page, const std::string& text) {
    int n = 0;
    for (size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) ++n;
    return n;
  };

  const std::string text = Page(2);
  EXPECT_EQ(count(text, english), 1);
  EXPECT_EQ(count(text, arabic), 0);
  const Lines page = SplitPage(text);
  ASSERT_GT(page.size(), 5u);
  EXPECT_NE(page[5].find(english), std::string::npos) << "not in the header";
  // Verse 2:1 is the one word alif-lam-mim.
  const Lines row = RowOf(page, "002.001");
  const auto verse = std::find_if(row.begin(), row.end(), [](const std::string& line) {
    return line.rfind("<BDO DIR=RTL>", 0) == 0;
  });
  ASSERT_NE(verse, row.end());
  EXPECT_EQ(*verse, "<BDO DIR=RTL>\xD8\xA7\xD9\x84\xD9\x93\xD9\x85\xD9\x93</BDO>");

  // Every page: the header carries the formula but in chapters 1 and 9; the Arabic text holds it
  // in verse 1:1, which it is, and in 27:30, where Solomon's letter opens with it, and nowhere else.
  for (int chapter = 1; chapter <= 114; ++chapter) {
    SCOPED_TRACE(chapter);
    const std::string other = Page(chapter);
    // Chapter 1 expects 0 and chapter 27 only 1, which is the header: the translation of these
    // verses does not use exactly this English wording.
    EXPECT_EQ(count(other, english), chapter == 1 || chapter == 9 ? 0 : 1);
    EXPECT_EQ(count(other, arabic), chapter == 1 || chapter == 27 ? 1 : 0);
  }
}

TEST_F(ChapterPageTest, ChapterOutsideTheTablesRaisesRangeError) {
  // The values just outside 1 to 114 on both sides, and a negative one.
  for (int chapter : {0, -1, 115}) {
    SCOPED_TRACE(chapter);
    EXPECT_THROW(Page(chapter), rtl::ERangeError);
  }
}

TEST_F(ChapterPageTest, AModuleWithoutItsLinesMakesNoPage) {
  // Has a path and a fingerprint but no lines yet. It takes each module's place in turn, as a page
  // needs lines from both.
  TQuranDLLHelper unloaded(testsupport::ModulePath(1), ExpectedFingerprintModule1, true);
  EXPECT_THROW(BuildChapterPage(unloaded, testsupport::TranslationModule(), 1), rtl::EListError);
  EXPECT_THROW(BuildChapterPage(testsupport::ArabicModule(), unloaded, 1), rtl::EListError);
}
