#pragma once
// The main window started over the data modules of the build, with the dialogs created after
// it in the program's order.
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "library/browser/mavwebbrowser.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/dialogs/aboutdlg.h"
#include "reader/dialogs/altchapdlg.h"
#include "reader/dialogs/juzdlg.h"
#include "reader/dialogs/makerefdlg.h"
#include "reader/dialogs/prefsdlg.h"
#include "reader/mainwindow.h"
#include "tests/reader/mainwindow_support.h"

namespace testsupport {

class DialogsFixture : public MainWindowFixture {
 protected:
  void StartWithDialogs() {
    StartMain();
    app_->CreateForm(frmAboutDlg);
    app_->CreateForm(frmPrefsDlg);
    app_->CreateForm(frmAltChapDlg);
    app_->CreateForm(frmMakeRefDlg);
    app_->CreateForm(frmJuzDlg);
  }

  static TfrmMain& Main() { return *frmMain; }
  static int32_t ShownChapter() { return Main().Module1->CurrentChapter(); }
  static int ScrollPos() { return Main().Browser->verticalScrollBar()->value(); }
  // Where the first occurrence of TEXT on the page lies from the top of the view, in pixels.
  static int TopOf(const std::string& text) {
    const QTextCursor found = Main().Browser->document()->find(QString::fromStdString(text));
    EXPECT_FALSE(found.isNull()) << text;
    return Main().Browser->cursorRect(found).top();
  }
};

}  // namespace testsupport
