#pragma once
// The make-reference dialog: makes the citation of one verse, or of a range of verses within
// one chapter, and shows it in a memo for the user to copy. Its fields, its single/range choice
// and its memo keep their contents between openings.
#include "platform/gui/form.h"
#include "scripture/index/versetypes.h"

class QObject;
class TMavButton;
class TepSchemePanel;
namespace gui {
class TLabel;
class TMemo;
class TPanel;
class TRadioButton;
class TSpinEdit;
}  // namespace gui

class TfrmMakeRefDlg : public gui::TForm {
  Q_OBJECT

 public:
  TfrmMakeRefDlg();
  ~TfrmMakeRefDlg() override;

  gui::TPanel* pnlTop;
  TepSchemePanel* spnlName;
  gui::TLabel* lblWinName;
  gui::TLabel* Label2;
  gui::TLabel* Label1;
  gui::TLabel* Label3;
  gui::TLabel* Label4;
  gui::TLabel* Label5;
  gui::TSpinEdit* spnChap;
  gui::TSpinEdit* spnVerse;
  gui::TSpinEdit* spnVerse2;
  TMavButton* btnMakeRef;
  TMavButton* btnClose;
  gui::TRadioButton* rbSingle;
  gui::TRadioButton* rbRange;
  gui::TMemo* mmoRef;

  // Shows the dialog modally with the fields as they are.
  void Execute();
  // Fills the fields from the range, makes its citation and shows the dialog; a reversed range
  // gives the range warning instead and the dialog stays closed.
  void ShowForRange(TVerseRange Range);

  void rbRangeClick(QObject* Sender);
  void rbSingleClick(QObject* Sender);
  // Each verse field's upper limit follows the chapter field whenever that verse field changes.
  void spnVerseChange(QObject* Sender);
  void spnVerse2Change(QObject* Sender);
  // Makes the citation of the fields into the memo; a reversed range gives the range warning
  // and leaves the memo as it was.
  void btnMakeRefClick(QObject* Sender);
  // Empties the memo and closes the dialog.
  void btnCloseClick(QObject* Sender);

 private:
  void BuildLayout();
  // Checks rbSingle for a single verse, rbRange otherwise.
  void CheckModeOf(const TVerseRange& Range);
};

// The one instance, created by the program block; nullptr before and after.
extern TfrmMakeRefDlg* frmMakeRefDlg;
