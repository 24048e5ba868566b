/*
 * Moves settings between the stored Settings, the working copy WorkSettings and the controls.
 * Execute copies the stored ones into the working copy and Populate shows them; Collect reads the
 * controls back, and Preview hands the result to the main window. A scheme and its radio button
 * are matched through the button's Tag in both directions. The main window has to exist whenever a
 * preview, OK or Cancel runs, since each calls its ApplySettings.
 */
#include "reader/dialogs/prefsdlg.h"

#include <QCloseEvent>

#include "platform/gui/application.h"
#include "platform/gui/checklistbox.h"
#include "platform/gui/panel.h"
#include "platform/gui/radiobutton.h"
#include "reader/mainwindow.h"

TfrmPrefsDlg* frmPrefsDlg = nullptr;

namespace {

// These texts are also the keys by which Collect finds the items again, so both methods must use
// the same constants.
const char* const MaximiseItem = "Maximise on startup";
const char* const NewsItem = "News on startup (if connected)";

// Looks only at the panel's direct children; gives nullptr when none is checked.
gui::TRadioButton* CheckedRadio(gui::TPanel* panel) {
  for (auto* radio : panel->findChildren<gui::TRadioButton*>(Qt::FindDirectChildrenOnly))
    if (radio->Checked()) return radio;
  return nullptr;
}

// Checks the panel's radio button of the scheme; a value no radio button stands for changes
// nothing.
void CheckScheme(gui::TPanel* panel, TSchemeColor scheme) {
  for (auto* radio : panel->findChildren<gui::TRadioButton*>(Qt::FindDirectChildrenOnly)) {
    if (radio->Tag() != scheme) continue;
    radio->SetChecked(true);
    return;
  }
}

}  // namespace

TfrmPrefsDlg::TfrmPrefsDlg() {
  // The controls must exist before BindEvents can attach handlers to them, and the Gold buttons
  // checked by the layout cause no preview because nothing is bound yet.
  BuildLayout();
  BindEvents();
}

TfrmPrefsDlg::~TfrmPrefsDlg() {
  if (frmPrefsDlg == this) frmPrefsDlg = nullptr;
}

void TfrmPrefsDlg::Execute() {
  WorkSettings = Settings;
  Populate(WorkSettings);
}

void TfrmPrefsDlg::Populate(TSettings S) {
  // S is a copy: the radio buttons' previews below rewrite WorkSettings as they run.
  chklbxGen->Clear();
  // Both items must be in the list before a scheme is checked, because the preview that follows
  // runs Collect, which looks them up by text.
  chklbxGen->SetChecked(chklbxGen->Add(MaximiseItem), S.Maximise);
  chklbxGen->SetChecked(chklbxGen->Add(NewsItem), S.NewsOnStart);
  // With Green and Blue wanted but Gold checked in both panels, checking Green previews Green with
  // Gold and writes Gold to WorkSettings.ColorWordHL; S still holds Blue for the next line.
  CheckScheme(pnlColorScheme, S.ColorScheme);
  CheckScheme(pnlColorWordHL, S.ColorWordHL);
  // Defaults calls this while the dialog is open, and then only the controls are refreshed.
  if (!isVisible()) ShowModal();
}

void TfrmPrefsDlg::Collect() {
  WorkSettings.Maximise = chklbxGen->Checked(chklbxGen->IndexOf(MaximiseItem));
  WorkSettings.NewsOnStart = chklbxGen->Checked(chklbxGen->IndexOf(NewsItem));
  if (gui::TRadioButton* radio = CheckedRadio(pnlColorScheme))
    WorkSettings.ColorScheme = static_cast<TSchemeColor>(radio->Tag());
  if (gui::TRadioButton* radio = CheckedRadio(pnlColorWordHL))
    WorkSettings.ColorWordHL = static_cast<TSchemeColor>(radio->Tag());
}

void TfrmPrefsDlg::Preview() {
  Collect();
  frmMain->ApplySettings(WorkSettings);
}

// Each of these six handlers serves its colour in both panels, which works because Preview reads
// both panels anyway.
void TfrmPrefsDlg::rbGrnClick(QObject*) { Preview(); }
void TfrmPrefsDlg::rbGoldClick(QObject*) { Preview(); }
void TfrmPrefsDlg::rbAquaClick(QObject*) { Preview(); }
void TfrmPrefsDlg::rbBlueClick(QObject*) { Preview(); }
void TfrmPrefsDlg::rbPrplClick(QObject*) { Preview(); }
void TfrmPrefsDlg::rbSilverClick(QObject*) { Preview(); }

// Each square checks the radio button of its scheme in its own panel.
void TfrmPrefsDlg::Shape3MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbGrn->SetChecked(true);
}
void TfrmPrefsDlg::Shape2MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbGold->SetChecked(true);
}
void TfrmPrefsDlg::Shape4MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbAqua->SetChecked(true);
}
void TfrmPrefsDlg::Shape7MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbBlue->SetChecked(true);
}
void TfrmPrefsDlg::Shape6MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbPrpl->SetChecked(true);
}
void TfrmPrefsDlg::Shape5MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbSilver->SetChecked(true);
}
void TfrmPrefsDlg::Shape9MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbGrn2->SetChecked(true);
}
void TfrmPrefsDlg::Shape8MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbGold2->SetChecked(true);
}
void TfrmPrefsDlg::Shape10MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbAqua2->SetChecked(true);
}
void TfrmPrefsDlg::Shape13MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbBlue2->SetChecked(true);
}
void TfrmPrefsDlg::Shape12MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbPrpl2->SetChecked(true);
}
void TfrmPrefsDlg::Shape11MouseDown(QObject*, gui::TMouseButton, gui::TShiftState, int, int) {
  rbSilver2->SetChecked(true);
}

void TfrmPrefsDlg::btnOKClick(QObject*) {
  // The check list has no handler of its own, so a tick changed after the last preview is picked
  // up here.
  Collect();
  // Must precede SaveSettings, which is given no settings to save and so relies on the stored
  // ones.
  Settings = WorkSettings;
  SaveSettings();
  frmMain->ApplySettings(Settings);
}

// WorkSettings keeps the discarded choices, which does no harm as Execute overwrites it at the
// next opening.
void TfrmPrefsDlg::btnCancelClick(QObject*) { frmMain->ApplySettings(Settings); }

void TfrmPrefsDlg::closeEvent(QCloseEvent* event) {
  // Only a showing dialog has previews to undo; the form then ends with Cancel's result.
  if (Modal()) gui::CallHandled(this, [this] { btnCancelClick(this); });
  gui::TForm::closeEvent(event);
}

void TfrmPrefsDlg::btnDefaultsClick(QObject*) {
  // Overwrites the working copy only, so Cancel can still go back to Settings.
  DefaultSettings(WorkSettings);
  Populate(WorkSettings);
}
