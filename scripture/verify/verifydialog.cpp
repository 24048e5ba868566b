/*
 * Holds the dialog pointer and updates the status line; Form is dereferenced unchecked, so it must
 * not be null.
 */
#include "scripture/verify/verifydialog.h"

#include "platform/gui/application.h"

TfrmVerifydlg* frmVerifydlg = nullptr;

void ShowVerifyStatus(TfrmVerifydlg* Form, const std::string& Text) {
  Form->SetStatusText(Text);
  gui::Application().ProcessMessages();
}
