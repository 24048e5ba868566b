/*
 * Turns the chapter and verse fields into a TVerseRange and shows the citation MakeReferenceText
 * gives for it. The user fills the fields and btnMakeRefClick reads them, or ShowForRange fills
 * them from a range and then opens the dialog. Both ways refuse an end verse before the start
 * verse, and both set the radio buttons through CheckModeOf. There is a single chapter field, so a
 * range lies within one chapter.
 */
#include "reader/dialogs/makerefdlg.h"

#include <algorithm>

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "platform/gui/label.h"
#include "platform/gui/memo.h"
#include "platform/gui/radiobutton.h"
#include "platform/gui/spinedit.h"
#include "library/controls/mavbutton.h"
#include "library/controls/msgdlg.h"
#include "scripture/index/chapters.h"
#include "scripture/index/ranges.h"
#include "scripture/lists/scripturelists.h"
#include "reader/dialogs/dialoglook.h"
#include "reader/pages/citation.h"

TfrmMakeRefDlg* frmMakeRefDlg = nullptr;

namespace {

// Makes the chapter field as well as the two verse fields; numbering starts at 1 in all three, and
// max is just the first upper limit.
gui::TSpinEdit* AddVerseSpin(QWidget* parent, int left, int top, int max) {
  auto* spin = new gui::TSpinEdit(parent);
  gui::SetBounds(spin, left, top, 45, 22);
  spin->SetMinValue(1);
  spin->SetMaxValue(max);
  spin->SetValue(1);
  spin->SetColor(DialogFieldColor);
  return spin;
}

// At least 145 pixels wide, and wide enough for the caption in the font that renders it.
gui::TRadioButton* AddRadio(QWidget* parent, const char* caption, int left) {
  // The caption has to be set before sizeHint is asked for the width it needs.
  auto* radio = new gui::TRadioButton(parent);
  radio->SetCaption(caption);
  radio->SetFontColor(gui::clWhite);
  gui::SetBounds(radio, left, 84, std::max(145, radio->sizeHint().width()), 17);
  return radio;
}

// Tells the user that the end of the range lies before its start.
void ShowRangeWarning() {
  ShowMsgDlg(mkWarning, MsgHeightSmall, true, "Selected range is Wrong",
             "\"Verse (To)\", should be greater than \"Verse\"\r\n\r\n"
             "Please correct your Range selection.",
             ButtonsOK);
}

}  // namespace

TfrmMakeRefDlg::TfrmMakeRefDlg() { BuildLayout(); }

TfrmMakeRefDlg::~TfrmMakeRefDlg() {
  // The pointer is cleared only if it names this object, so destroying another instance leaves it
  // alone.
  if (frmMakeRefDlg == this) frmMakeRefDlg = nullptr;
}

void TfrmMakeRefDlg::BuildLayout() {
  SetDialogForm(this, "Make Reference", gui::bsToolWindow, 379, 228);
  const TDialogTitle title = AddDialogTitle(this, "Generate a Reference to the Holy Qur'an");
  pnlTop = title.pnlTop;
  spnlName = title.spnlName;
  lblWinName = title.lblWinName;

  const QFont plain = gui::FontOfHeight("MS Sans Serif", 11);
  Label2 = AddDialogLabel(this, "Chapter", 12, 32, plain);
  Label1 = AddDialogLabel(this, "Verse", 60, 32, plain);
  Label3 = AddDialogLabel(this, "Verse (To)", 128, 32, plain);
  Label4 = AddDialogLabel(this, "-", 116, 52, gui::FontOfHeight("Verdana", 13, gui::fsBold));
  Label5 = AddDialogLabel(this, "Chapter Verse Reference", 12, 112, plain);

  // The Qur'an has 114 chapters, and the longest, chapter 2, has 286 verses; the verse fields
  // start with that limit until a chapter's own count replaces it.
  spnChap = AddVerseSpin(this, 12, 48, 114);
  spnVerse = AddVerseSpin(this, 62, 48, 286);
  spnVerse2 = AddVerseSpin(this, 130, 48, 286);
  // Matches rbSingle, which is checked below as the starting choice.
  spnVerse2->setEnabled(false);
  // Bound after AddVerseSpin has set the starting values, so these handlers don't run while the
  // layout is being built. They read spnChap, which therefore has to exist first.
  spnVerse->OnChange = [this](QObject* s) { spnVerseChange(s); };
  spnVerse2->OnChange = [this](QObject* s) { spnVerse2Change(s); };

  btnMakeRef = AddDialogButton(this, "Make Reference", 184, 48, 101, 25);
  btnMakeRef->SetDefault(true);
  btnMakeRef->OnClick = [this](QObject* s) { btnMakeRefClick(s); };
  btnClose = AddDialogButton(this, "Close", 288, 48, 69, 25);
  btnClose->OnClick = [this](QObject* s) { btnCloseClick(s); };

  rbSingle = AddRadio(this, "Single Chapter and Verse", 12);
  rbSingle->SetChecked(true);
  // The second one moves right when the first one's caption needs the room.
  rbRange =
      AddRadio(this, "Chapter and Verse Range", std::max(156, rbSingle->geometry().right() + 8));
  rbSingle->OnClick = [this](QObject* s) { rbSingleClick(s); };
  rbRange->OnClick = [this](QObject* s) { rbRangeClick(s); };

  mmoRef = new gui::TMemo(this);
  gui::SetBounds(mmoRef, 8, 128, 361, 89);
  mmoRef->SetColor(DialogFieldColor);
  mmoRef->setFont(gui::FontOfHeight("Verdana", 13));
  mmoRef->SetScrollBars(gui::ssVertical);
  mmoRef->SetText("Al-Qur'an, 002.002-003 (Al-Baqara [The Cow])");

  QWidget* const tabOrder[] = {spnChap,   spnVerse, btnMakeRef, mmoRef,
                               spnVerse2, rbSingle, rbRange,    btnClose};
  // Links each control to the one after it, so the array is the tab order from spnChap to
  // btnClose; a new control needs its place in the array.
  for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TfrmMakeRefDlg::Execute() { ShowModal(); }

void TfrmMakeRefDlg::CheckModeOf(const TVerseRange& Range) {
  if (IsSingleVerse(Range))
    rbSingle->SetChecked(true);
  else
    rbRange->SetChecked(true);
}

// The range comes by value, so the chapter change below doesn't touch the caller's copy.
void TfrmMakeRefDlg::ShowForRange(TVerseRange Range) {
  // The end chapter wins. A range from 2:280 to 3:5 becomes 3:280 to 3:5, which is reversed and
  // ends in the warning.
  Range.StartChapter = Range.EndChapter;
  CheckModeOf(Range);
  // The chapter goes in before the verses, because the verse fields' change handlers take their
  // limit from it.
  spnChap->SetValue(Range.StartChapter);
  // The limit is raised or lowered before the value is set, so the value isn't held to the limit
  // of the chapter shown before.
  spnVerse->SetMaxValue(VerseCount(Range.StartChapter));
  spnVerse->SetValue(Range.StartVerse);
  if (!IsSingleVerse(Range)) {
    spnVerse2->SetMaxValue(VerseCount(Range.StartChapter));
    spnVerse2->SetValue(Range.EndVerse);
    // By now the fields and the radio choice already show the refused range; only the memo keeps
    // its old text.
    if (Range.EndVerse < Range.StartVerse) {
      ShowRangeWarning();
      return;
    }
  }
  mmoRef->SetText(MakeReferenceText(Range, true));
  Execute();
}

void TfrmMakeRefDlg::rbRangeClick(QObject*) {
  spnVerse2->setEnabled(true);
  spnVerse2->SetColor(gui::clWindow);
}

void TfrmMakeRefDlg::rbSingleClick(QObject*) {
  spnVerse2->setEnabled(false);
  spnVerse2->SetColor(gui::clBtnFace);
}

void TfrmMakeRefDlg::spnVerseChange(QObject*) { SetVerseSpinMax(spnChap->Value(), spnVerse); }

void TfrmMakeRefDlg::spnVerse2Change(QObject*) { SetVerseSpinMax(spnChap->Value(), spnVerse2); }

void TfrmMakeRefDlg::btnMakeRefClick(QObject*) {
  TVerseRange range;
  // One value serves both ends, which keeps the range within a chapter.
  range.StartChapter = range.EndChapter = spnChap->Value();
  if (rbSingle->Checked()) {
    range.StartVerse = range.EndVerse = spnVerse->Value();
  } else {
    range.StartVerse = spnVerse->Value();
    range.EndVerse = spnVerse2->Value();
    // Equal verses pass: 5 to 5 is cited as one verse, and CheckModeOf below then moves the choice
    // from rbRange to rbSingle.
    if (range.EndVerse < range.StartVerse) {
      ShowRangeWarning();
      return;
    }
  }
  CheckModeOf(range);
  mmoRef->SetText(MakeReferenceText(range, true));
}

void TfrmMakeRefDlg::btnCloseClick(QObject*) {
  // The next Execute therefore opens with an empty memo, while ShowForRange writes a new citation
  // before it opens the dialog.
  mmoRef->Clear();
  SetModalResult(gui::mrOk);
}
