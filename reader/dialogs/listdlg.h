#pragma once
// What the alternate-names and Juz dialogs have in common: the dialog look, a Go and a Close
// button over a report list, the list filled at the first opening only, and a double click in
// the list doing what Go does. Both buttons and the double click close the dialog, with or
// without a selected row.
#include <string>

#include "platform/gui/form.h"

class QObject;
class TMavButton;
class TMavListView;
class TepSchemePanel;
namespace gui {
class TLabel;
class TPanel;
}  // namespace gui

class TfrmListDlg : public gui::TForm {
  Q_OBJECT

 public:
  gui::TPanel* pnlTop;
  TepSchemePanel* spnlName;
  gui::TLabel* lblWinName;
  TMavButton* btnGo;
  TMavButton* btnClose;
  TMavListView* lsvAltChap;

  // Fills the list when it has no rows, then shows the dialog modally.
  void Execute();
  // Moves the main window to the selected row's place; nothing without a selected row.
  virtual void btnGoClick(QObject* Sender) = 0;
  // btnGoClick, then the dialog closes with OK.
  void lsvAltChapDblClick(QObject* Sender);

 protected:
  // A 403 x 207 tool window with the buttons at the top and the list under them.
  TfrmListDlg(const std::string& Caption, const std::string& Description,
              const std::string& GoCaption);
  // Puts the rows into lsvAltChap.
  virtual void FillList() = 0;
};
