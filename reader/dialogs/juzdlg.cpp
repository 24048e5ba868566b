/*
 * Fills the common list dialog with the Juz and turns the selected row into a chapter and verse
 * for the main window.
 */
#include "reader/dialogs/juzdlg.h"

#include "library/controls/mavlistview.h"
#include "scripture/index/references.h"
#include "scripture/lists/scripturelists.h"
#include "reader/mainwindow.h"

TfrmJuzDlg* frmJuzDlg = nullptr;

TfrmJuzDlg::TfrmJuzDlg()
    : TfrmListDlg("Listing of Juz", "Lists Juz (Paras) of the Holy Qur'an", "Go to Juz") {
  lsvAltChap->AddColumn("No #", 38);
  lsvAltChap->AddColumn("Juz/Para Name", 250);
  lsvAltChap->AddColumn("Verses", 69);
}

TfrmJuzDlg::~TfrmJuzDlg() {
  if (frmJuzDlg == this) frmJuzDlg = nullptr;
}

void TfrmJuzDlg::btnGoClick(QObject*) {
  const int row = lsvAltChap->SelectedIndex();
  // Without a row there is no item data to read.
  if (row == -1) return;
  // The row's item data is a verse number, which NumberToRef splits into chapter and verse.
  const TVerseRef start = NumberToRef(static_cast<int32_t>(lsvAltChap->GetItemData(row)));
  frmMain->GoToVerse(start.Chapter, start.Verse);
}

void TfrmJuzDlg::FillList() { FillJuzList(lsvAltChap); }
