#pragma once
// The verification dialog: a window with a status line that shows each computed fingerprint while
// the files are checked. The program registers none, so the check shows nothing.
#include <string>

#include "platform/gui/form.h"

class TfrmVerifydlg : public gui::TForm {
 public:
  using gui::TForm::TForm;
  virtual void SetStatusText(const std::string& Text) = 0;
};

// The registered verification dialog, or nullptr.
extern TfrmVerifydlg* frmVerifydlg;

// Shows Text on the dialog's status line and handles the pending messages once, so it is painted.
void ShowVerifyStatus(TfrmVerifydlg* Form, const std::string& Text);
