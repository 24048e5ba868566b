/*
 * Records what VerifyFailed shows and answers it from inside the program. Plain boxes reach the
 * hook, which returns OK at once, while the dialog is read and clicked by a timer that polls every
 * 5 ms.
 */
#include "tests/scripture/verifyobserver.h"

#include "library/controls/msgdlg.h"
#include "platform/winapi/messagebox.h"
#include "scripture/verify/verifyfailed.h"

namespace testsupport {

VerifyObserver::VerifyObserver(bool WithDialog) : app_(std::make_unique<gui::TApplication>()) {
  VerificationFailed = false;
  winapi::SetMessageBoxHook([this](const std::string& text, const std::string& caption, unsigned) {
    boxes.push_back({caption, "", text, 0});
    return winapi::IDOK;
  });
  if (!WithDialog) return;
  app_->CreateForm(frmMsgDlg);
  // The dialog runs its own loop while it is up, so the timer fires inside it.
  answer_.setInterval(5);
  QObject::connect(&answer_, &QTimer::timeout, [this] {
    if (!frmMsgDlg || !frmMsgDlg->Modal() || !frmMsgDlg->isVisible()) return;
    // A result is already set once the button was clicked; a further tick before the dialog closes
    // must not record it again.
    if (frmMsgDlg->ModalResult() != gui::mrNone) return;
    dialogs.push_back({frmMsgDlg->Caption(), frmMsgDlg->lblHeading->Caption(),
                       frmMsgDlg->lblMessage->Caption(), frmMsgDlg->Height()});
    frmMsgDlg->btnR1->Click();
  });
  answer_.start();
}

VerifyObserver::~VerifyObserver() {
  answer_.stop();
  // The hook captures this object, so it is removed before the members go.
  winapi::SetMessageBoxHook(nullptr);
  app_.reset();
  VerificationFailed = false;
}

}  // namespace testsupport
