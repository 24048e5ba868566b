#pragma once
// The welcome page, shown for "Introduction" and for the root of the chapter tree.
#include <string>

// The text that ends the welcome page. Its font tag stays open, and its one line break is the
// CR LF after the author line.
extern const char IntroHTML[];

// The page's HTML: the frame, the one-row header under the highlight scheme, then IntroHTML.
std::string BuildWelcomePage();
