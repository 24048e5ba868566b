/*
 * Reports a failed check once: later calls return at the flag, which is set after the message
 * calls return.
 */
#include "scripture/verify/verifyfailed.h"

#include "library/controls/msgdlg.h"
#include "library/files/filefingerprint.h"
#include "platform/gui/application.h"
#include "platform/winapi/messagebox.h"

bool VerificationFailed = false;

void VerifyFailed() {
  if (VerificationFailed) return;
  if (frmMsgDlg) {
    (void)ShowMsgDlg(mkSevere, MsgHeightLarge, true, "Verification Failed!", VerifyFailedText,
                     ButtonsOK);
  } else {
    const std::string& caption = gui::Application().Title();
    winapi::MessageBox("GUI Message System Down!", caption, winapi::MB_OK);
    winapi::MessageBox(VerifyFailedText, caption, winapi::MB_OK);
  }
  // Set before ending is requested, because Terminate only asks and other code can still run and
  // read the flag.
  VerificationFailed = true;
  gui::Application().Terminate();
}
