/*
 * Builds the window shared by the list dialogs and runs it, leaving the rows and the jump to the
 * derived class. Execute fills the list through FillList and shows the form; Go and a double click
 * both end in the derived btnGoClick.
 */
#include "reader/dialogs/listdlg.h"

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavlistview.h"
#include "reader/dialogs/dialoglook.h"

TfrmListDlg::TfrmListDlg(const std::string& Caption, const std::string& Description,
                         const std::string& GoCaption) {
  SetDialogForm(this, Caption, gui::bsToolWindow, 403, 207);
  const TDialogTitle title = AddDialogTitle(this, Description);
  pnlTop = title.pnlTop;
  spnlName = title.spnlName;
  lblWinName = title.lblWinName;

  btnGo = AddDialogButton(this, GoCaption, 12, 32, 85, 25);
  btnGo->SetModalResult(gui::mrOk);
  // The lambda makes the virtual call at click time, when the derived object is complete.
  btnGo->OnClick = [this](QObject* s) { btnGoClick(s); };
  btnClose = AddDialogButton(this, "Close", 100, 32, 69, 25);
  btnClose->SetModalResult(gui::mrOk);
  btnClose->SetDefault(true);

  lsvAltChap = new TMavListView(this);
  gui::SetBounds(lsvAltChap, 12, 66, 377, 119);
  lsvAltChap->SetColor(DialogFieldColor);
  lsvAltChap->setFont(gui::FontOfHeight("MS Sans Serif", 11));
  QPalette p = lsvAltChap->palette();
  p.setColor(QPalette::Text, Qt::black);
  lsvAltChap->setPalette(p);
  // Otherwise a double click could start editing the row instead of just acting as Go.
  lsvAltChap->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lsvAltChap->OnDblClick = [this](QObject* s) { lsvAltChapDblClick(s); };
}

void TfrmListDlg::Execute() {
  if (lsvAltChap->ItemCount() == 0) FillList();
  ShowModal();
}

void TfrmListDlg::lsvAltChapDblClick(QObject* Sender) {
  btnGoClick(Sender);
  // Go closes through its own modal result; the list has none, so it is set here.
  SetModalResult(gui::mrOk);
}
