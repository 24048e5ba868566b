/*
 * Builds a chapter's page as HTML text: the shared frame, the header, then the verse rows, with
 * the highlight colour read once and handed to each row. The order of the steps carries the
 * nesting, because the frame leaves a table cell open that is closed here only after the header.
 */
#include "reader/pages/chapterpage.h"

#include "reader/colorschemes.h"
#include "reader/pages/pagetext.h"
#include "reader/settings.h"
#include "scripture/index/chapters.h"
#include "scripture/index/juz.h"
#include "scripture/index/references.h"
#include "scripture/index/verseflags.h"
#include "scripture/modules/quranhelper.h"

namespace {

// The second header row: chapters 1 and 9 have no opening formula of their own.
std::string HeaderSub(TChapterNo chapter) {
  // Both results hold three line breaks, so the header takes up similar room with or without the
  // formula.
  if (chapter == 1 || chapter == 9) return "<BR><BR><BR>";
  return "<BR><I><FONT FACE=\"Verdana\" SIZE=2>In the Name of Allah, Most Gracious, Most "
         "Merciful</FONT></I><BR><BR>";
}

void AddVerseRow(TPageText& page, TQuranHelper& arabic, TQuranHelper& translation,
                 TChapterNo chapter, int32_t verse, const std::string& highlight) {
  const std::string ref = FormatRef(chapter, verse);
  page.Add("<TR><TD WIDTH=42 VALIGN=TOP>");
  page.Add("<FONT FACE=Verdana SIZE=1>");
  // The reference serves as both link target and label, so a click handler receives the verse's
  // reference itself.
  page.Add("<B><A HREF=\"" + ref + "\"><FONT COLOR=" + highlight + ">" + ref +
           "</FONT></A></B><BR> ");
  page.Add("</FONT>");
  page.Add("</TD>");
  page.Add("<TD>");
  if (IsJuzStart(chapter, verse)) {
    const int32_t juz = JuzIndexAt(chapter, verse);
    page.Add("<FONT FACE=Verdana COLOR=" + highlight + " SIZE=2><B>");
    page.Add("[Beginning of Juz " + std::to_string(juz) + ". \"" + JuzName(juz) + "\"]<BR><BR>");
    page.Add("</B></FONT>");
  }
  if (IsSajdaVerse(chapter, verse))
    page.Add("<BDO DIR=\"LTR\"><FONT FACE=\"Orvalune Quran Symbols\" SIZE=\"5\">&#x06E9;</FONT></BDO>");
  if (IsLaterJuzStart(chapter, verse))
    page.Add("<BDO DIR=\"RTL\"><FONT FACE=\"Orvalune Quran Symbols\" SIZE=\"4\">&#x06DE;</FONT></BDO>");
  // This font stays open around the Verdana one of the translation; the two closing tags below end
  // the inner font, then the outer.
  page.Add("<FONT FACE=\"Traditional Arabic\" SIZE=5>");
  page.Add(arabic.GetVerse(chapter, verse));
  page.Add("<FONT FACE=Verdana SIZE=2>");
  page.Add("<BR><BR>");
  page.Add(translation.GetVerse(chapter, verse));
  page.Add("</FONT>");
  page.Add("</FONT>");
  page.Add("<HR SIZE=1 NOSHADE COLOR=SILVER>");
  page.Add("</TD></TR>");
}

}  // namespace

std::string BuildChapterPage(TQuranHelper& Arabic, TQuranHelper& Translation, TChapterNo Chapter) {
  // The count sizes the buffer and bounds the loop: 7 verses reserve 7 * 1024 + 1024 = 8192 bytes.
  // A longer text still fits, as the string grows.
  const int32_t verses = VerseCount(Chapter);
  const std::string highlight = PageHighlightHTML();
  TPageText page;
  // About a kilobyte a verse: the row's markup and both texts.
  page.Reserve(static_cast<size_t>(verses) * 1024 + 1024);
  page.AddFrame();
  page.Add(BuildHeaderHTML(Settings.ColorWordHL, "Sura " + ChapterName(Chapter, 0),
                           HeaderSub(Chapter)));
  // Closes the cell and row AddFrame left open, so the verse rows start directly inside the table.
  page.Add("</TD></TR>");
  for (int32_t verse = 1; verse <= verses; ++verse)
    AddVerseRow(page, Arabic, Translation, Chapter, verse, highlight);
  page.Add("</TABLE>");
  return page.Text();
}
