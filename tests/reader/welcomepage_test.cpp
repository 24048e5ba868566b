/*
 * Compares the generated welcome page with an expected frame and checks the fixed parts of its
 * introduction. The page depends on the global Settings, so the fixture starts each test from the
 * defaults and puts the former values back. The prose itself is not compared, only the markup
 * around it and its order, so it can be reworded freely between the fixed pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/colorschemes.h"
#include "reader/pages/welcomepage.h"
#include "reader/settings.h"

namespace {

// Splits at CR LF pairs only; a lone CR or LF stays in its line. The rest after the last pair is
// added even when empty, so "a" plus CR LF gives two lines and an empty text gives one.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

class WelcomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Settings;
    DefaultSettings(Settings);
  }
  void TearDown() override { Settings = saved_; }
  TSettings saved_{};
};

}  // namespace

TEST_F(WelcomePageTest, FrameOneRowHeaderThenTheIntroduction) {
  for (TSchemeColor scheme : {scGold, scPurple}) {
    // The page takes its colour from this setting, while the expected header gets the same scheme
    // as an argument.
    Settings.ColorWordHL = scheme;
    const std::string header = BuildHeaderHTML(scheme, "Welcome to Brevanor 1.6", "");
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    ASSERT_EQ(header.rfind("<TABLE BORDER=0 WIDTH=494 HEIGHT=42>", 0), 0u) << "one-row header";
    const std::string page = BuildWelcomePage();
    const std::vector<std::string> expected = {
        "<BODY BGCOLOR=\"#EBEBE0\">",
        "<CENTER>",
        "<TABLE BORDER=0 WIDTH=100%>",
        "<TR><TD WIDTH=42 VALIGN=TOP></TD>",
        "<TD ALIGN=CENTER VALIGN=TOP>",
        header,
        "</TD></TR>",
        "</TABLE>",
        "</CENTER>",
    };
    std::string head;
    for (const std::string& line : expected) head += line + "\r\n";
    EXPECT_EQ(page, head + IntroHTML + "\r\n");
  }
}

TEST_F(WelcomePageTest, IntroductionKeepsItsLayout) {
  const std::string intro = IntroHTML;
  const std::vector<std::string> lines = SplitCrLf(intro);
  ASSERT_EQ(lines.size(), 2u) << "one CR LF, after the author line";
  EXPECT_EQ(lines[0].rfind("<FONT FACE=\"Verdana\" SIZE=2><BR><BR>", 0), 0u);
  // Longer than the opening plus one break, so some author text must stand between them.
  EXPECT_GT(lines[0].size(), std::string("<FONT FACE=\"Verdana\" SIZE=2><BR><BR><BR>").size());
  EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "<BR>");
  // The font is never closed: the page leaves it open.
  EXPECT_EQ(intro.find("</FONT>"), std::string::npos);

  // The fixed pieces, in this order, each followed by prose of our own where the layout has it.
  const char* pieces[] = {
      "\r\nEnglish Translation by Marvendi<BR><BR><BR><B>The Holy Qur'an</B><BR><BR>",
      "<BR><BR>",  // first paragraph
      "<BR><BR>",  // second paragraph
      "<BR><BR><B>A note on the word <I>\"Translation\"</I></B><BR><BR>",
      "\"meaning of\"",
      "<BR><BR><B>Distributing this Software</B><BR><BR>",
      "<I>(legally)</I>",
      "<I>(though I have worked very hard to prevent this)</I>",
      "<BR><BR>",  // end of that paragraph
      "<BR><BR>Wassalaamu Alaikum wa Rahmatullahi wa Barakaatuh<BR>"
      "<I>(May Allah's peace and blessings be with you)</I><BR>",
  };
  size_t at = 0;
  for (const char* piece : pieces) {
    SCOPED_TRACE(piece);
    const size_t found = intro.find(piece, at);
    ASSERT_NE(found, std::string::npos);
    // Strictly greater, so at least one character separates a piece from the one before; for the
    // first piece that is the author line.
    EXPECT_GT(found, at) << "prose between the fixed pieces";
    at = found + std::string(piece).size();
  }
  EXPECT_EQ(at, intro.size()) << "the greeting ends the text";
}
