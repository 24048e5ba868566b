#pragma once
// The screen object: the cursor shown over every window of the program, and the screen's size.
namespace gui {

enum TCursor { crDefault, crHourGlass, crAppStart };

TCursor ScreenCursor();
// Shows CURSOR over all of the program's windows; crDefault gives each control its own again.
void SetScreenCursor(TCursor cursor);

// The primary screen's size in pixels (0 without a screen).
int ScreenWidth();
int ScreenHeight();

}  // namespace gui
