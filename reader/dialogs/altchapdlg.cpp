/*
 * Lists alternate chapter names and leads from them to the chapters. Selecting a row shows the
 * chapter's regular name, and the Go button selects that chapter in the main window; both take the
 * chapter number from the row's item data.
 */
#include "reader/dialogs/altchapdlg.h"

#include "platform/gui/fonts.h"
#include "platform/gui/label.h"
#include "library/controls/mavlistview.h"
#include "scripture/index/chapters.h"
#include "scripture/lists/scripturelists.h"
#include "reader/dialogs/dialoglook.h"
#include "reader/mainwindow.h"

TfrmAltChapDlg* frmAltChapDlg = nullptr;

TfrmAltChapDlg::TfrmAltChapDlg()
    : TfrmListDlg("Listing of Alternate Chapter Names",
                  "Lists alternate names for Suras in the Holy Qur'an", "Go to Chapter") {
  lsvAltChap->AddColumn("No #", 38);
  lsvAltChap->AddColumn("Alternate Chapter/Sura Name", 319);
  lsvAltChap->OnChange = [this](QObject* s, gui::TListItem*, gui::TItemChange) {
    lsvAltChapChange(s);
  };
  // lsvAltChapChange writes to this label, so it must exist before a row can be selected.
  lblRegularName = AddDialogLabel(this, "At-Tabwa [Repentance, Dispensation]", 12, 188,
                                  gui::FontOfHeight("Verdana", 11, gui::fsBold));
}

TfrmAltChapDlg::~TfrmAltChapDlg() {
  if (frmAltChapDlg == this) frmAltChapDlg = nullptr;
}

void TfrmAltChapDlg::lsvAltChapChange(QObject*) {
  const int row = lsvAltChap->SelectedIndex();
  // With no row selected, the label keeps the last name shown.
  if (row == -1) return;
  lblRegularName->SetCaption(ChapterName(static_cast<TChapterNo>(lsvAltChap->GetItemData(row)), 2));
}

void TfrmAltChapDlg::btnGoClick(QObject*) {
  const int row = lsvAltChap->SelectedIndex();
  if (row == -1) return;
  // The item data, not the row's position, gives the chapter, so several names can lead to the
  // same one.
  frmMain->SelectChapter(static_cast<int32_t>(lsvAltChap->GetItemData(row)));
}

void TfrmAltChapDlg::FillList() { FillAltNameList(lsvAltChap); }
