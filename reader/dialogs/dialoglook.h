#pragma once
// The look the reader's secondary windows share: a black form centred on the screen, under a
// 4-pixel black strip the title strip painted with the main window's scheme and holding the
// window's one-line description, the program's own buttons, and light grey fields.
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/form.h"

class QFont;
class QWidget;
class TMavButton;
class TepSchemePanel;
namespace gui {
class TLabel;
class TPanel;
}  // namespace gui

// The background of lists, spin edits and memos.
inline constexpr gui::TColor DialogFieldColor = 0xE5E5E5;

// The strips at the top of a dialog.
struct TDialogTitle {
  gui::TPanel* pnlTop;
  TepSchemePanel* spnlName;
  gui::TLabel* lblWinName;
};

// Black, centred, "MS Sans Serif" of 11 pixels, with the border style and client size given.
void SetDialogForm(gui::TForm* Form, const std::string& Caption, gui::TBorderStyle Border,
                   int ClientWidth, int ClientHeight);

// Adds pnlTop and spnlName (aligned to the top, in that order) with lblWinName showing
// Description in white bold "Verdana". The strip paints with the main window's scheme (the
// first scheme the application's main form owns), or plainly while there is no main form.
TDialogTitle AddDialogTitle(gui::TForm* Form, const std::string& Description);

// A button with silver text and frame, white highlight, grey shadow and hot tracking.
TMavButton* AddDialogButton(QWidget* Parent, const std::string& Caption, int Left, int Top,
                            int Width, int Height);

// A label of the given font in white, sized to its caption.
gui::TLabel* AddDialogLabel(QWidget* Parent, const std::string& Caption, int Left, int Top,
                            const QFont& Font);
