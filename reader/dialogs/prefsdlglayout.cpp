// The preferences dialog's stored layout and the binding of its events.
#include <array>
#include <functional>

#include "platform/gui/align.h"
#include "platform/gui/checklistbox.h"
#include "platform/gui/fonts.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/radiobutton.h"
#include "platform/gui/shape.h"
#include "library/controls/mavbutton.h"
#include "reader/dialogs/dialoglook.h"
#include "reader/dialogs/prefsdlg.h"

namespace {

// One scheme of a colour panel: its value, its column and the colour of its square.
struct TSchemeChoice {
  // Becomes the radio button's Tag, which CheckScheme compares with a setting and Collect casts
  // back to a TSchemeColor.
  TSchemeColor Tag;
  // Left edge within the panel, shared by the square and its radio button.
  int X;
  gui::TColor Square;
};

// The columns lie 24 pixels apart, from 8 to 128. The last square ends at 128 + 14 = 142, inside
// the panel's width of 157, so a seventh column would need a wider panel.
constexpr TSchemeChoice Green{scGreen, 8, 0x709B72};
constexpr TSchemeChoice Gold{scGold, 32, 0x6F9D9A};
constexpr TSchemeChoice Aqua{scAqua, 56, 0x989F6C};
constexpr TSchemeChoice Blue{scBlue, 80, 0xA08A80};
constexpr TSchemeChoice Purple{scPurple, 104, 0xB097A5};
constexpr TSchemeChoice Silver{scSilver, 128, 0xA6A6A6};

gui::TPanel* AddSchemePanel(QWidget* parent, int top) {
  auto* panel = new gui::TPanel(parent);
  // The height of 45 holds both rows of AddChoices: squares from 7 to 21 and radio buttons from 24
  // to 41.
  gui::SetBounds(panel, 40, top, 157, 45);
  panel->SetBevelOuter(gui::bvLowered);
  panel->SetColor(gui::clBlack);
  return panel;
}

// The squares and radio buttons of a panel, given in their tab order: Gold, Green, Aqua, Blue,
// Silver, Purple. Each square lies at the top of its scheme's column, its radio button under
// it; the Gold one is checked, as the layout has it.
void AddChoices(gui::TPanel* panel, std::array<gui::TShape**, 6> squares,
                std::array<gui::TRadioButton**, 6> radios) {
  // Entry i here belongs to entry i of both arrays passed in, so this order and the callers' lists
  // have to change together. Gold must stay first, because the button at index 0 is the one
  // checked at the end.
  const TSchemeChoice* const choices[] = {&Gold, &Green, &Aqua, &Blue, &Silver, &Purple};
  for (size_t i = 0; i < squares.size(); ++i) {
    const TSchemeChoice& choice = *choices[i];
    // The arrays hold the addresses of the form's members, so this stores the new control in the
    // member and in the local pointer at once.
    auto* square = *squares[i] = new gui::TShape(panel);
    gui::SetBounds(square, choice.X, 7, 14, 14);
    square->SetBrushColor(choice.Square);
    square->SetPenColor(gui::clWhite);
    auto* radio = *radios[i] = new gui::TRadioButton(panel);
    gui::SetBounds(radio, choice.X, 24, 13, 17);
    // Without the Tag, CheckScheme couldn't find the button for a setting and Collect couldn't
    // tell which scheme is checked.
    radio->SetTag(choice.Tag);
  }
  (*radios[0])->SetChecked(true);
}

gui::TLabel* AddLabel(QWidget* parent, const char* caption, int left, int top) {
  return AddDialogLabel(parent, caption, left, top, gui::FontOfHeight("MS Sans Serif", 11));
}

}  // namespace

void TfrmPrefsDlg::BuildLayout() {
  SetDialogForm(this, "Preferences", gui::bsDialog, 351, 281);
  SetBorderIcons(0);

  pnlRightBtns = new gui::TPanel(this);
  // 262 + 89 = 351, the full client width, and 281 is the full height, so the column of buttons
  // fills the right edge. The buttons' positions below are relative to this panel.
  gui::SetBounds(pnlRightBtns, 262, 0, 89, 281);
  gui::SetAlign(pnlRightBtns, gui::alRight);
  pnlRightBtns->SetBevelOuter(gui::bvNone);
  pnlRightBtns->SetColor(0x3E3E3E);
  btnOK = AddDialogButton(pnlRightBtns, "OK", 8, 24, 75, 25);
  // OK and Cancel carry a modal result and so end the dialog after their handlers; Defaults gets
  // none, so the dialog stays open to show the default values.
  btnOK->SetModalResult(gui::mrOk);
  btnCancel = AddDialogButton(pnlRightBtns, "Cancel", 8, 52, 75, 25);
  btnCancel->SetModalResult(gui::mrCancel);
  btnDefaults = AddDialogButton(pnlRightBtns, "Defaults", 8, 80, 75, 25);

  lblHeading = new gui::TLabel(this);
  // Keeps the label at the 234 pixels given below instead of shrinking it to its caption, so its
  // right anchor has a fixed width to work from.
  lblHeading->SetAutoSize(false);
  lblHeading->SetFont(gui::FontOfHeight("Verdana", 13, gui::fsBold));
  lblHeading->SetFontColor(gui::clWhite);
  lblHeading->SetColor(gui::clBlack);
  lblHeading->SetCaption("BREVANOR PREFERENCES");
  gui::SetBounds(lblHeading, 12, 12, 234, 16);
  gui::SetAnchors(lblHeading, gui::akLeft | gui::akTop | gui::akRight);
  Shape1 = new gui::TShape(this);
  gui::SetBounds(Shape1, 12, 28, 236, 3);
  gui::SetAnchors(Shape1, gui::akLeft | gui::akTop | gui::akRight);

  Label1 = AddLabel(this, "General Options", 16, 44);
  chklbxGen = new gui::TCheckListBox(this);
  gui::SetBounds(chklbxGen, 16, 60, 233, 61);
  chklbxGen->setFont(gui::FontOfHeight("Verdana", 11));
  chklbxGen->SetColor(gui::clBlack);
  chklbxGen->SetFontColor(gui::clWhite);
  chklbxGen->SetItemHeight(13);
  // The check boxes' outline is drawn from the window colour: light, so it shows on black.
  QPalette boxes = chklbxGen->palette();
  boxes.setColor(QPalette::Window, gui::ToQColor(gui::clSilver));
  chklbxGen->setPalette(boxes);
  // Replaced by the two start-up options before the dialog first shows.
  chklbxGen->Add("Show tips at startup");

  Label2 = AddLabel(this, "Colour Scheme", 40, 132);
  pnlColorScheme = AddSchemePanel(this, 148);
  // Listed as Gold, Green, Aqua, Blue, Silver, Purple, which is why the Shape numbers jump. If
  // Shape5 and Shape6 were swapped, the square painted for Silver would be Shape6, whose handler
  // checks rbPrpl.
  AddChoices(pnlColorScheme, {&Shape2, &Shape3, &Shape4, &Shape7, &Shape5, &Shape6},
             {&rbGold, &rbGrn, &rbAqua, &rbBlue, &rbSilver, &rbPrpl});

  Label3 = AddLabel(this, "Text Highlight Colour", 40, 204);
  // Repeats the first group 72 pixels lower: the label at 204 instead of 132, the panel at 220
  // instead of 148.
  pnlColorWordHL = AddSchemePanel(this, 220);
  AddChoices(pnlColorWordHL, {&Shape8, &Shape9, &Shape10, &Shape13, &Shape11, &Shape12},
             {&rbGold2, &rbGrn2, &rbAqua2, &rbBlue2, &rbSilver2, &rbPrpl2});
}

// Runs after BuildLayout, because the tables copy the control pointers as they are now.
void TfrmPrefsDlg::BindEvents() {
  using std::placeholders::_1;
  // The buttons of one colour in the two panels share a handler, so twelve buttons need only six
  // methods.
  const struct {
    gui::TRadioButton* radio;
    void (TfrmPrefsDlg::*click)(QObject*);
  } radios[] = {
      {rbGrn, &TfrmPrefsDlg::rbGrnClick},       {rbGrn2, &TfrmPrefsDlg::rbGrnClick},
      {rbGold, &TfrmPrefsDlg::rbGoldClick},     {rbGold2, &TfrmPrefsDlg::rbGoldClick},
      {rbAqua, &TfrmPrefsDlg::rbAquaClick},     {rbAqua2, &TfrmPrefsDlg::rbAquaClick},
      {rbBlue, &TfrmPrefsDlg::rbBlueClick},     {rbBlue2, &TfrmPrefsDlg::rbBlueClick},
      {rbPrpl, &TfrmPrefsDlg::rbPrplClick},     {rbPrpl2, &TfrmPrefsDlg::rbPrplClick},
      {rbSilver, &TfrmPrefsDlg::rbSilverClick}, {rbSilver2, &TfrmPrefsDlg::rbSilverClick},
  };
  // The bind copies the method pointer and leaves the sender as the one open argument, so nothing
  // refers to the table after this method returns.
  for (const auto& r : radios) r.radio->OnClick = std::bind(r.click, this, _1);

  using TMouseDown =
      void (TfrmPrefsDlg::*)(QObject*, gui::TMouseButton, gui::TShiftState, int, int);
  // Unlike the radio buttons, each square has its own handler, since it has to check one
  // particular button in its own panel.
  const struct {
    gui::TShape* square;
    TMouseDown down;
  } squares[] = {
      {Shape2, &TfrmPrefsDlg::Shape2MouseDown},   {Shape3, &TfrmPrefsDlg::Shape3MouseDown},
      {Shape4, &TfrmPrefsDlg::Shape4MouseDown},   {Shape5, &TfrmPrefsDlg::Shape5MouseDown},
      {Shape6, &TfrmPrefsDlg::Shape6MouseDown},   {Shape7, &TfrmPrefsDlg::Shape7MouseDown},
      {Shape8, &TfrmPrefsDlg::Shape8MouseDown},   {Shape9, &TfrmPrefsDlg::Shape9MouseDown},
      {Shape10, &TfrmPrefsDlg::Shape10MouseDown}, {Shape11, &TfrmPrefsDlg::Shape11MouseDown},
      {Shape12, &TfrmPrefsDlg::Shape12MouseDown}, {Shape13, &TfrmPrefsDlg::Shape13MouseDown},
  };
  for (const auto& s : squares) {
    // The method pointer is captured by value because the table is local and is gone by the time a
    // square is pressed.
    s.square->OnMouseDown = [this, down = s.down](QObject* sender, gui::TMouseButton b,
                                                  gui::TShiftState shift, int x,
                                                  int y) { (this->*down)(sender, b, shift, x, y); };
  }

  // These handlers do the storing, restoring and resetting; closing is left to the modal results
  // set in BuildLayout.
  btnOK->OnClick = [this](QObject* s) { btnOKClick(s); };
  btnCancel->OnClick = [this](QObject* s) { btnCancelClick(s); };
  btnDefaults->OnClick = [this](QObject* s) { btnDefaultsClick(s); };
}
