/*
 * Writes the opening markup the pages share; AddFrame leaves its last cell, row and table open for
 * the caller to close.
 */
#include "reader/pages/pagetext.h"

#include "library/system/htmlcolor.h"
#include "reader/colorschemes.h"
#include "reader/settings.h"

void TPageText::AddFrame() {
  Add(std::string("<BODY BGCOLOR=\"") + PageBackground + "\">");
  Add("<CENTER>");
  Add("<TABLE BORDER=0 WIDTH=100%>");
  Add("<TR><TD WIDTH=42 VALIGN=TOP></TD>");
  Add("<TD ALIGN=CENTER VALIGN=TOP>");
}

std::string PageHighlightHTML() { return ColorToHTML(SchemeHighlightColor(Settings.ColorWordHL)); }
