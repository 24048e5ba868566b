#pragma once
// The Juz dialog: lists the 30 Juz (Paras) with their names and verse counts; Go takes the main
// window to the first verse of the chosen one.
#include "reader/dialogs/listdlg.h"

class TfrmJuzDlg : public TfrmListDlg {
  Q_OBJECT

 public:
  TfrmJuzDlg();
  ~TfrmJuzDlg() override;

  // GoToVerse of the main window with the chapter and verse where the selected Juz starts.
  void btnGoClick(QObject* Sender) override;

 protected:
  void FillList() override;
};

// The one instance, created by the program block; nullptr before and after.
extern TfrmJuzDlg* frmJuzDlg;
