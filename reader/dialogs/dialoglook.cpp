/*
 * Sets up a dialog's form and creates the title strips, buttons and labels placed on it.
 * SetDialogForm has to run before AddDialogTitle, which takes the width of both strips from the
 * form's client width. The title's label is made by AddDialogLabel, like the dialogs' own labels.
 */
#include "reader/dialogs/dialoglook.h"

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/fonts.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "library/controls/mavbutton.h"
#include "library/controls/schemepanel.h"

void SetDialogForm(gui::TForm* Form, const std::string& Caption, gui::TBorderStyle Border,
                   int ClientWidth, int ClientHeight) {
  Form->SetBorderStyle(Border);
  Form->SetPosition(gui::poScreenCenter);
  Form->SetColor(gui::clBlack);
  Form->SetCaption(Caption);
  Form->setFont(gui::FontOfHeight("MS Sans Serif", 11));
  Form->SetClientSize(ClientWidth, ClientHeight);
}

TDialogTitle AddDialogTitle(gui::TForm* Form, const std::string& Description) {
  TDialogTitle t;
  t.pnlTop = new gui::TPanel(Form);
  gui::SetBounds(t.pnlTop, 0, 0, Form->ClientWidth(), 4);
  gui::SetAlign(t.pnlTop, gui::alTop);
  t.pnlTop->SetBevelOuter(gui::bvNone);
  t.pnlTop->SetColor(gui::clBlack);

  t.spnlName = new TepSchemePanel(Form);
  // Starts at 4, right under the 4-pixel strip, and ends at 20; the dialogs that use the title put
  // their first controls at 32.
  gui::SetBounds(t.spnlName, 0, 4, Form->ClientWidth(), 16);
  gui::SetAlign(t.spnlName, gui::alTop);
  t.spnlName->SetBorderWidth(6);
  // The scheme is looked up here once, so a main form created later doesn't reach this strip
  // through this call.
  t.spnlName->SetScheme(TepSchemePanel::FindFormScheme(gui::Application().MainForm()));

  t.lblWinName =
      AddDialogLabel(t.spnlName, Description, 8, 1, gui::FontOfHeight("Verdana", 11, gui::fsBold));
  return t;
}

TMavButton* AddDialogButton(QWidget* Parent, const std::string& Caption, int Left, int Top,
                            int Width, int Height) {
  auto* button = new TMavButton(Parent);
  gui::SetBounds(button, Left, Top, Width, Height);
  button->SetCaption(Caption);
  // The button's own defaults are the dialogs' colours and hot tracking.
  return button;
}

gui::TLabel* AddDialogLabel(QWidget* Parent, const std::string& Caption, int Left, int Top,
                            const QFont& Font) {
  auto* label = new gui::TLabel(Parent);
  label->SetFont(Font);
  label->SetFontColor(gui::clWhite);
  label->SetCaption(Caption);
  // Font and caption are set first because the bounds reuse the width and height the label has by
  // now.
  gui::SetBounds(label, Left, Top, label->width(), label->height());
  return label;
}
