/*
 * Looks up a scheme's image names and highlight colour in one table, and builds the HTML heading
 * of a page from them.
 */
#include "reader/colorschemes.h"

#include <algorithm>

#include "platform/winapi/programpath.h"
#include "resources/images.h"

namespace {

struct SchemeRow {
  const char* wallpaper;
  const char* header;
  gui::TColor highlight;
};

// Row uses the scheme's value as the index, so the rows must stay in the order of the TSchemeColor
// values.
const SchemeRow Schemes[] = {
    {"imgSchmGreen", "HDR_GREEN", 0x006400},   {"imgSchmGold", "HDR_GOLD", 0x007979},
    {"imgSchmAqua", "HDR_AQUA", 0x7D772B},     {"imgSchmBlue", "HDR_BLUE", 0x9A744E},
    {"imgSchmPurple", "HDR_PURPLE", 0x81307E}, {"imgSchmSilver", "HDR_SILVER", 0x808080},
};

// The row of the scheme, or of Fallback when the value names none.
const SchemeRow& Row(TSchemeColor scheme, TSchemeColor fallback) {
  // The fallback is not checked itself, so it must name a row.
  return Schemes[scheme <= scSilver ? scheme : fallback];
}

// Empty text counts as blank. The cast keeps UTF-8 bytes above 127 from being taken as negative
// and so as blank.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace

QPixmap SchemeWallpaper(TSchemeColor Scheme) {
  return QPixmap(ImagePath(Row(Scheme, scGreen).wallpaper));
}

gui::TColor SchemeHighlightColor(TSchemeColor Scheme) { return Row(Scheme, scGold).highlight; }

QPixmap SchemeHeaderBitmap(TSchemeColor Scheme) {
  return QPixmap(HeaderImagePath(Row(Scheme, scGreen).header));
}

std::string BuildHeaderHTML(TSchemeColor Scheme, const std::string& Title, const std::string& Sub) {
  // The pieces are joined as they are, so a per-cent sign in Title or Sub stays as it is.
  const std::string cell = "BACKGROUND=\"res://" + winapi::ProgramFilePath() + "/QIMG/" +
                           Row(Scheme, scGold).header +
                           "\" ALIGN=CENTER VALIGN=CENTER><FONT FACE=\"Verdana\" SIZE=1><B>" +
                           Title + "</B></TD></TR>";
  // The shared piece starts inside an open TD tag and ends its row, so each branch must write the
  // tag's start and size first.
  if (IsBlank(Sub)) return "<TABLE BORDER=0 WIDTH=494 HEIGHT=42><TR><TD " + cell + "</TABLE>";
  return "<TABLE BORDER=0><TR><TD WIDTH=492 HEIGHT=39 " + cell + "<TR><TD>" + Sub +
         "</TD></TR></TABLE>";
}
