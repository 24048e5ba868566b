#pragma once
// The alternate chapter names dialog: lists the other names some chapters are known by, shows
// the regular name of the chosen one, and Go shows that chapter in the main window.
#include "reader/dialogs/listdlg.h"

namespace gui {
class TListItem;
}  // namespace gui

class TfrmAltChapDlg : public TfrmListDlg {
  Q_OBJECT

 public:
  TfrmAltChapDlg();
  ~TfrmAltChapDlg() override;

  gui::TLabel* lblRegularName;

  // Shows the selected row's chapter name and meaning in lblRegularName; nothing without a
  // selected row, so the label keeps the last chapter shown.
  void lsvAltChapChange(QObject* Sender);
  // SelectChapter of the main window with the selected row's chapter.
  void btnGoClick(QObject* Sender) override;

 protected:
  void FillList() override;
};

// The one instance, created by the program block; nullptr before and after.
extern TfrmAltChapDlg* frmAltChapDlg;
