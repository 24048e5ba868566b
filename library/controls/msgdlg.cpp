/*
 * Builds one message dialog and refills it for each message. The constructor lays out the labels
 * and the three buttons with placeholder captions; ShowMsgDlg then writes the texts, heading
 * colour, buttons and height, runs the window modally and returns its result. Because the same
 * window is reused, whatever a call does not set remains from the call before. The window must
 * exist before the first call, and its destructor clears the global pointer that ShowMsgDlg tests.
 */
#include "library/controls/msgdlg.h"

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/exceptions.h"

TfrmMsgDlg* frmMsgDlg = nullptr;

namespace {

// Indexed by TMsgKind, so the order must follow the enum, as that of MsgKindColors does: mkSevere
// is 4 and takes the fifth entry.
const char* const kKindCaptions[] = {" Warning!", " Error!", " Information!", " Confirmation!",
                                     "  Severe/Critical Error!"};

// What a known button set puts on btnR1..btnR3; a null caption hides the button.
struct TButtonSetFill {
  TMsgButtons set;
  struct {
    const char* caption;
    int result;
  } buttons[3];
};

// No two rows hold the same set, so at most one row applies to a call. Buttons fill from btnR1
// downwards: ButtonsYesNo puts Yes on btnR1 and No on btnR2 and hides btnR3.
const TButtonSetFill kButtonSets[] = {
    {ButtonsOK, {{"OK", gui::mrOk}, {nullptr, 0}, {nullptr, 0}}},
    {ButtonsYesNoCancel, {{"Yes", gui::mrYes}, {"No", gui::mrNo}, {"Cancel", gui::mrCancel}}},
    {ButtonsYesNo, {{"Yes", gui::mrYes}, {"No", gui::mrNo}, {nullptr, 0}}},
    {ButtonsOKCancel, {{"OK", gui::mrOk}, {"Cancel", gui::mrCancel}, {nullptr, 0}}},
    {ButtonsAbortRetryIgnore,
     {{"Abort", gui::mrAbort}, {"Retry", gui::mrRetry}, {"Ignore", gui::mrIgnore}}},
};

// The name is only a first caption, and no modal result is set here; ShowMsgDlg supplies both when
// it shows the button.
TMavButton* MakeButton(QWidget* parent, const char* name, int top) {
  auto* button = new TMavButton(parent);
  gui::SetBounds(button, 8, top, 75, 25);
  button->SetCaption(name);
  button->setFont(gui::FontOfHeight("MS Sans Serif", 11));
  button->SetBorderColor(gui::clSilver);
  button->SetBorderColorHighl(gui::clWhite);
  button->SetBorderColorShadw(gui::clGray);
  button->SetHighlightColor(gui::clWhite);
  button->SetHotTrack(true);
  return button;
}

gui::TLabel* MakeLabel(QWidget* parent, const char* name, QRect bounds, gui::TAnchors anchors,
                       const QFont& font) {
  auto* label = new gui::TLabel(parent);
  // With automatic sizing off, the label keeps the given bounds whatever text it receives later.
  label->SetAutoSize(false);
  gui::SetBounds(label, bounds.x(), bounds.y(), bounds.width(), bounds.height());
  gui::SetAnchors(label, anchors);
  label->SetFont(font);
  label->SetFontColor(gui::clWhite);
  label->SetCaption(name);
  return label;
}

}  // namespace

TfrmMsgDlg::TfrmMsgDlg() { BuildLayout(); }

TfrmMsgDlg::~TfrmMsgDlg() {
  // Only the instance the global points to may clear it; destroying another one leaves the pointer
  // alone.
  if (frmMsgDlg == this) frmMsgDlg = nullptr;
}

void TfrmMsgDlg::BuildLayout() {
  SetBorderStyle(gui::bsDialog);
  SetStayOnTop(true);
  SetPosition(gui::poScreenCenter);
  SetColor(gui::clBlack);
  SetCaption("frmMsgDlg");
  setFont(gui::FontOfHeight("MS Sans Serif", 11));
  // The bounds below are measured for this client area: Panel1 starts at 353 and is 89 wide, which
  // ends exactly at 442.
  SetClientSize(442, 147);

  Panel1 = new gui::TPanel(this);
  gui::SetBounds(Panel1, 353, 0, 89, 147);
  gui::SetAlign(Panel1, gui::alRight);
  Panel1->SetBevelOuter(gui::bvNone);
  Panel1->SetColor(4079166);  // $3E3E3E
  btnR1 = MakeButton(Panel1, "btnR1", 24);
  btnR2 = MakeButton(Panel1, "btnR2", 52);
  btnR3 = MakeButton(Panel1, "btnR3", 80);

  Shape1 = new gui::TShape(this);
  gui::SetBounds(Shape1, 12, 28, 325, 3);
  gui::SetAnchors(Shape1, gui::akLeft | gui::akTop | gui::akRight);

  lblHeading = MakeLabel(this, "lblHeading", QRect(12, 12, 323, 16),
                         gui::akLeft | gui::akTop | gui::akRight,
                         gui::FontOfHeight("Verdana", 13, gui::fsBold));
  lblHeading->SetColor(gui::clBlack);
  // Anchored on all four sides, so the message area follows the window height set for each
  // message, while the heading keeps its 16 pixels.
  lblMessage = MakeLabel(this, "lblMessage", QRect(20, 40, 328, 92),
                         gui::akLeft | gui::akTop | gui::akRight | gui::akBottom,
                         gui::FontOfHeight("Verdana", 11));
  lblMessage->SetWordWrap(true);
}

int ShowMsgDlg(TMsgKind Kind, int Height, bool ColouredHeading, const std::string& Heading,
               const std::string& Msg, TMsgButtons Buttons) {
  if (!frmMsgDlg) throw rtl::EInvalidOperation("The message dialog has not been created");
  // Checked before anything is written, since kind indexes two arrays below; a rejected call
  // leaves the previous content untouched.
  const auto kind = static_cast<size_t>(rtl::CheckRange(Kind, mkWarning, mkSevere));
  TfrmMsgDlg& dlg = *frmMsgDlg;
  dlg.lblMessage->SetCaption(Msg);
  dlg.lblHeading->SetCaption(Heading);
  dlg.SetCaption(kKindCaptions[kind]);
  dlg.lblHeading->SetFontColor(ColouredHeading ? MsgKindColors[kind] : gui::clWhite);

  // Only a whole known set changes the buttons; any other set leaves them as they were.
  TMavButton* const buttons[] = {dlg.btnR1, dlg.btnR2, dlg.btnR3};
  for (const TButtonSetFill& fill : kButtonSets) {
    // The whole mask is compared, not single bits: ButtonsYesNoCancel is 1 + 2 + 8 = 11 and does
    // not match ButtonsYesNo, which is 3.
    if (fill.set != Buttons) continue;
    for (int i = 0; i < 3; ++i) {
      if (fill.buttons[i].caption) {
        buttons[i]->SetCaption(fill.buttons[i].caption);
        buttons[i]->SetModalResult(fill.buttons[i].result);
        // An earlier message may have hidden this button.
        buttons[i]->show();
      } else {
        buttons[i]->hide();
      }
    }
    break;
  }

  dlg.SetHeight(Height);
  return dlg.ShowModal();
}

int ShowInformation(const std::string& Heading, const std::string& Msg) {
  return ShowMsgDlg(mkInformation, MsgHeightSmall, true, Heading, Msg, ButtonsOK);
}
