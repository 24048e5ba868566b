#pragma once
// What the dialogs need around them in a test: a fresh application whose main form owns a
// scheme showing the Green wallpaper, and the message dialog.
#include <memory>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "library/controls/msgdlg.h"
#include "library/controls/scheme.h"
#include "library/controls/schemestore.h"
#include "reader/colorschemes.h"

namespace testsupport {

class TDialogHost {
 public:
  TDialogHost() {
    app = std::make_unique<gui::TApplication>();
    app->CreateForm(mainForm);
    store = new TepSchemeStore(mainForm);
    store->SetWallPaper(SchemeWallpaper(scGreen).toImage());
    scheme = new TepScheme(mainForm);
    scheme->SetSchemeStore(store);
    app->CreateForm(frmMsgDlg);
  }

  std::unique_ptr<gui::TApplication> app;
  gui::TForm* mainForm = nullptr;
  TepSchemeStore* store = nullptr;
  TepScheme* scheme = nullptr;
};

}  // namespace testsupport
