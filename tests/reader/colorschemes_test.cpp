/*
 * Checks what a colour scheme value selects: a highlight colour, a wallpaper, a header bitmap and
 * the header image named in the page HTML. Pictures are compared pixel by pixel with the resource
 * loaded by name. The HTML is compared as exact text, because its form changes with the text given
 * below the title.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/winapi/programpath.h"
#include "reader/colorschemes.h"
#include "resources/images.h"

namespace {

// The program file's path, as the res:// addresses carry it unescaped.
std::string Program() { return winapi::ProgramFilePath(); }

}  // namespace

// From 6 upwards the fallbacks differ by use: the page header and highlight are those of gold, the
// wallpaper and header bitmap those of green. The values 128 and 133 are 0 and 5 with 128 added,
// so a lookup that dropped the high bit would wrongly give the green or silver row.
TEST(ColorSchemes, EachValueSelectsItsRowAndEveryOtherValueTheFallbacks) {
  struct Case {
    int scheme;
    const char* wallpaper;
    const char* header;        // the header image of the pages
    const char* headerBitmap;  // the header image SchemeHeaderBitmap gives
    gui::TColor highlight;
  } cases[] = {
      {0, "imgSchmGreen", "HDR_GREEN", "HDR_GREEN", 0x006400},
      {1, "imgSchmGold", "HDR_GOLD", "HDR_GOLD", 0x007979},
      {2, "imgSchmAqua", "HDR_AQUA", "HDR_AQUA", 0x7D772B},
      {3, "imgSchmBlue", "HDR_BLUE", "HDR_BLUE", 0x9A744E},
      {4, "imgSchmPurple", "HDR_PURPLE", "HDR_PURPLE", 0x81307E},
      {5, "imgSchmSilver", "HDR_SILVER", "HDR_SILVER", 0x808080},
      {6, "imgSchmGreen", "HDR_GOLD", "HDR_GREEN", 0x007979},
      {7, "imgSchmGreen", "HDR_GOLD", "HDR_GREEN", 0x007979},
      {128, "imgSchmGreen", "HDR_GOLD", "HDR_GREEN", 0x007979},
      {133, "imgSchmGreen", "HDR_GOLD", "HDR_GREEN", 0x007979},
      {255, "imgSchmGreen", "HDR_GOLD", "HDR_GREEN", 0x007979},
  };
  for (const auto& c : cases) {
    const auto scheme = static_cast<TSchemeColor>(c.scheme);
    SCOPED_TRACE(c.scheme);
    EXPECT_EQ(SchemeHighlightColor(scheme), c.highlight);
    const QImage wallpaper = SchemeWallpaper(scheme).toImage();
    EXPECT_EQ(wallpaper.size(), QSize(64, 64));
    // QImage treats images of different formats as unequal, so the resource is first converted to
    // the format the pixmap came back in.
    EXPECT_EQ(wallpaper, QImage(ImagePath(c.wallpaper)).convertToFormat(wallpaper.format()));
    const QImage header = SchemeHeaderBitmap(scheme).toImage();
    EXPECT_EQ(header.size(), QSize(492, 39));
    EXPECT_EQ(header, QImage(HeaderImagePath(c.headerBitmap)).convertToFormat(header.format()));
    EXPECT_NE(BuildHeaderHTML(scheme, "T", "").find("/QIMG/" + std::string(c.header) + "\""),
              std::string::npos);
  }
}

// Text of blanks, tabs and line ends alone counts as no text, so no second table row appears.
TEST(ColorSchemes, HeaderWithoutSubIsTheOneRowForm) {
  for (const char* sub : {"", "   ", " \t\r\n "}) {
    EXPECT_EQ(BuildHeaderHTML(scGold, "Welcome to Brevanor 1.6", sub),
              "<TABLE BORDER=0 WIDTH=494 HEIGHT=42><TR><TD BACKGROUND=\"res://" + Program() +
                  "/QIMG/HDR_GOLD\" ALIGN=CENTER VALIGN=CENTER><FONT FACE=\"Verdana\" SIZE=1>"
                  "<B>Welcome to Brevanor 1.6</B></TD></TR></TABLE>")
        << "[" << sub << "]";
  }
}

TEST(ColorSchemes, HeaderWithSubIsTheTwoRowFormWithSubUntouched) {
  EXPECT_EQ(BuildHeaderHTML(scBlue, "Sura Al-Fatiha", "<BR><BR><BR>"),
            "<TABLE BORDER=0><TR><TD WIDTH=492 HEIGHT=39 BACKGROUND=\"res://" + Program() +
                "/QIMG/HDR_BLUE\" ALIGN=CENTER VALIGN=CENTER><FONT FACE=\"Verdana\" SIZE=1>"
                "<B>Sura Al-Fatiha</B></TD></TR><TR><TD><BR><BR><BR></TD></TR></TABLE>");
  // The blanks at both ends and the markup must come through, neither trimmed nor escaped.
  const std::string html = BuildHeaderHTML(scGreen, "T", " <I>x</I> ");
  EXPECT_NE(html.find("<TR><TD> <I>x</I> </TD></TR></TABLE>"), std::string::npos) << html;
}

// A title used as a format string would lose its %s and %d and shrink %% to a single sign.
TEST(ColorSchemes, PerCentSignsAreShownUnchanged) {
  const std::string html = BuildHeaderHTML(scGold, "100% %s %d %%", "");
  EXPECT_NE(html.find("<B>100% %s %d %%</B>"), std::string::npos) << html;
}
