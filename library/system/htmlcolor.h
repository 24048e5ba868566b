#pragma once
// Colours and fixed texts for HTML pages.
#include <array>
#include <string>

#include "platform/gui/color.h"

// Fixed HTML texts (kept for pages; the program reads none of them).
inline constexpr std::array<const char*, 6> HtmlTags = {"\r\n",     "&nbsp;", "</TABLE>",
                                                        "</FONT>", "</FORM>", "</SELECT>"};

// "#RRGGBB" with upper-case hexadecimal digits; a system colour is resolved to its current
// value first.
std::string ColorToHTML(gui::TColor Color);
