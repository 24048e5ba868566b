#pragma once
// The program's message box: one black modal dialog with a coloured one-line heading, a
// word-wrapped message and up to three buttons on a dark grey strip at the right. Every
// message the program shows while it runs goes through ShowMsgDlg.
#include <cstdint>
#include <string>

#include "library/controls/mavbutton.h"
#include "platform/gui/color.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/shape.h"

// Chooses the window caption and the heading colour.
enum TMsgKind : uint8_t { mkWarning, mkError, mkInformation, mkConfirmation, mkSevere };

// Heading colours, indexed by the kind.
inline constexpr gui::TColor MsgKindColors[] = {
    0x0000FFFF,  // mkWarning: yellow
    0x004080FF,  // mkError: orange
    0x00FFAD5B,  // mkInformation: light blue
    0x0000FF00,  // mkConfirmation: lime
    0x000000FF,  // mkSevere: red
};

enum TMsgButton : uint8_t { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// A set of buttons: bit k stands for the button kind k. The dialog knows the five sets below
// and compares a set with them as a whole.
using TMsgButtons = uint16_t;
constexpr TMsgButtons MsgButtonBit(TMsgButton b) { return static_cast<TMsgButtons>(1u << b); }

inline constexpr TMsgButtons ButtonsOK = MsgButtonBit(mbOK);
inline constexpr TMsgButtons ButtonsYesNoCancel =
    MsgButtonBit(mbYes) | MsgButtonBit(mbNo) | MsgButtonBit(mbCancel);
inline constexpr TMsgButtons ButtonsYesNo = MsgButtonBit(mbYes) | MsgButtonBit(mbNo);
inline constexpr TMsgButtons ButtonsOKCancel = MsgButtonBit(mbOK) | MsgButtonBit(mbCancel);
inline constexpr TMsgButtons ButtonsAbortRetryIgnore =
    MsgButtonBit(mbAbort) | MsgButtonBit(mbRetry) | MsgButtonBit(mbIgnore);

// Outer window heights (title bar and frame included); the width never changes.
inline constexpr int MsgHeightSmall = 164;
inline constexpr int MsgHeightMedium = 240;
inline constexpr int MsgHeightLarge = 280;

// The dialog's window. It has no behaviour of its own: ShowMsgDlg fills and shows it.
class TfrmMsgDlg : public gui::TForm {
 public:
  TfrmMsgDlg();
  ~TfrmMsgDlg() override;

  gui::TPanel* Panel1;
  TMavButton* btnR1;
  TMavButton* btnR2;
  TMavButton* btnR3;
  gui::TShape* Shape1;
  gui::TLabel* lblHeading;
  gui::TLabel* lblMessage;

 private:
  void BuildLayout();
};

// The one instance, created by the program block with Application().CreateForm(frmMsgDlg)
// before any other window; nullptr before that and once the application has destroyed it.
extern TfrmMsgDlg* frmMsgDlg;

// Fills frmMsgDlg, shows it modally and returns the modal result of the button pressed, or 2
// when the window is closed without a button. Raises EInvalidOperation when frmMsgDlg does not
// exist and ERangeError for a kind outside TMsgKind.
int ShowMsgDlg(TMsgKind Kind, int Height, bool ColouredHeading, const std::string& Heading,
               const std::string& Msg, TMsgButtons Buttons);

// An information with an OK button in the small dialog.
int ShowInformation(const std::string& Heading, const std::string& Msg);
