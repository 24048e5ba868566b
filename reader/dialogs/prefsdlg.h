#pragma once
// The preferences dialog: the two start-up options in a check list, and the frame scheme and
// the highlight scheme each as a row of six radio buttons under six colour squares. It edits a
// working copy of the settings; every change of a radio button is previewed by the main
// window at once, OK stores, saves and applies the copy, Cancel applies the stored settings
// again, and Defaults puts the defaults into the dialog without storing them.
#include "platform/gui/form.h"
#include "platform/gui/mouse.h"
#include "reader/settings.h"

class QCloseEvent;
class QObject;
class TMavButton;
namespace gui {
class TCheckListBox;
class TLabel;
class TPanel;
class TRadioButton;
class TShape;
}  // namespace gui

class TfrmPrefsDlg : public gui::TForm {
  Q_OBJECT

 public:
  TfrmPrefsDlg();
  ~TfrmPrefsDlg() override;

  gui::TLabel* lblHeading;
  gui::TShape* Shape1;
  gui::TLabel* Label1;
  gui::TCheckListBox* chklbxGen;
  gui::TLabel* Label2;
  gui::TPanel* pnlColorScheme;
  gui::TLabel* Label3;
  gui::TPanel* pnlColorWordHL;
  gui::TPanel* pnlRightBtns;
  TMavButton* btnOK;
  TMavButton* btnCancel;
  TMavButton* btnDefaults;

  // pnlColorScheme: a colour square over each radio button, whose Tag is its scheme.
  gui::TShape* Shape3;
  gui::TShape* Shape2;
  gui::TShape* Shape4;
  gui::TShape* Shape7;
  gui::TShape* Shape6;
  gui::TShape* Shape5;
  gui::TRadioButton* rbGrn;
  gui::TRadioButton* rbGold;
  gui::TRadioButton* rbAqua;
  gui::TRadioButton* rbBlue;
  gui::TRadioButton* rbPrpl;
  gui::TRadioButton* rbSilver;
  // pnlColorWordHL, laid out alike.
  gui::TShape* Shape9;
  gui::TShape* Shape8;
  gui::TShape* Shape10;
  gui::TShape* Shape13;
  gui::TShape* Shape12;
  gui::TShape* Shape11;
  gui::TRadioButton* rbGrn2;
  gui::TRadioButton* rbGold2;
  gui::TRadioButton* rbAqua2;
  gui::TRadioButton* rbBlue2;
  gui::TRadioButton* rbPrpl2;
  gui::TRadioButton* rbSilver2;

  // The working copy the dialog edits and previews.
  TSettings WorkSettings{};

  // Takes the stored settings into the working copy and shows them; returns when the dialog
  // has closed.
  void Execute();
  // Shows S (a copy taken on entry) in the controls, previewing each radio button that
  // changes, and shows the dialog modally unless it is showing already.
  void Populate(TSettings S);
  // Reads the controls into the working copy; a panel without a checked radio button leaves
  // its field as it was.
  void Collect();

  // The radio buttons of both panels: Collect, then the main window previews the copy.
  void rbGrnClick(QObject* Sender);
  void rbGoldClick(QObject* Sender);
  void rbAquaClick(QObject* Sender);
  void rbBlueClick(QObject* Sender);
  void rbPrplClick(QObject* Sender);
  void rbSilverClick(QObject* Sender);

  // A colour square, whatever the mouse button, checks the radio button under it.
  void Shape2MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape3MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape4MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape5MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape6MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape7MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape8MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape9MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape10MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape11MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape12MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  void Shape13MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int);

  // Stores the working copy as the settings, saves and applies them.
  void btnOKClick(QObject* Sender);
  // Applies the stored settings again, undoing every preview.
  void btnCancelClick(QObject* Sender);
  // Shows the default settings; nothing is stored until OK.
  void btnDefaultsClick(QObject* Sender);

 protected:
  // A close that is neither OK nor Cancel, as from a close box or Alt+F4 that the window
  // manager offers although the form asks for none, acts as Cancel.
  void closeEvent(QCloseEvent* event) override;

 private:
  // prefsdlglayout.cpp
  void BuildLayout();
  void BindEvents();

  void Preview();
};

// The one instance, created by the program block; nullptr before and after.
extern TfrmPrefsDlg* frmPrefsDlg;
