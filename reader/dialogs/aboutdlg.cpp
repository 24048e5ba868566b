/*
 * Builds the about box in code and connects its events. The constructor creates the controls and
 * then sets the create and show handlers; the quote label gets no text until FormShow draws a
 * quote from the main window's Module2.
 */
#include "reader/dialogs/aboutdlg.h"

#include <algorithm>

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/shape.h"
#include "library/controls/mavbutton.h"
#include "library/controls/urllabel.h"
#include "resources/images.h"
#include "reader/dialogs/dialoglook.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/mainwindow.h"
#include "reader/pages/quotes.h"

TfrmAboutDlg* frmAboutDlg = nullptr;

TfrmAboutDlg::TfrmAboutDlg() {
  BuildLayout();
  OnCreate = [this](QObject* s) { FormCreate(s); };
  OnShow = [this](QObject* s) { FormShow(s); };
}

TfrmAboutDlg::~TfrmAboutDlg() {
  // The global is cleared only when it points at this object, so destroying another instance
  // leaves it alone.
  if (frmAboutDlg == this) frmAboutDlg = nullptr;
}

void TfrmAboutDlg::BuildLayout() {
  SetDialogForm(this, "frmAboutDlg", gui::bsDialog, 420, 367);
  SetBorderIcons(0);
  SetOuterSize(426, 392);

  Image2 = new gui::TImage(this);
  gui::SetBounds(Image2, 24, 8, 353, 81);
  Image2->SetPicture(QPixmap(ImagePath("About")));

  const QFont bold = gui::FontOfHeight("Verdana", 11, gui::fsBold);
  const QFont plain = gui::FontOfHeight("Verdana", 11);
  Label3 =
      AddDialogLabel(this, "\"In the Name of Allah, Most Gracious, Most Merciful\"", 28, 96, bold);

  Shape1 = new gui::TShape(this);
  gui::SetBounds(Shape1, 8, 112, 397, 3);

  lblQuote = new gui::TLabel(this);
  // With automatic sizing off, the label keeps the fixed 397 x 117 area set below and a long quote
  // wraps inside it.
  lblQuote->SetAutoSize(false);
  lblQuote->SetWordWrap(true);
  // An ampersand in a quote is then shown as it is instead of marking an accelerator key.
  lblQuote->SetShowAccelChar(false);
  lblQuote->SetFont(gui::FontOfHeight("Verdana", 11, gui::fsItalic));
  lblQuote->SetFontColor(gui::clWhite);
  gui::SetBounds(lblQuote, 10, 124, 397, 117);

  Label1 = AddDialogLabel(this, "Written by the Orvalune developers", 136, 252, bold);
  Label2 = AddDialogLabel(this, "(c) Orvalune. All rights reserved.", 196, 268, plain);
  Label4 = AddDialogLabel(this, "", 304, 284, plain);

  lblURLOrvalune = new TMavURLLabel(this);
  lblURLOrvalune->SetURLType(utHTTP);
  lblURLOrvalune->SetLabelFont({gui::FontOfHeight("Verdana", 13, gui::fsBold), gui::clSilver});
  lblURLOrvalune->SetHighlightFont(
      {gui::FontOfHeight("Verdana", 13, gui::fsBold | gui::fsUnderline), gui::clWhite});
  // The address is the build's setting: a long one ends at the OK button's right edge.
  const int urlLeft = std::min(247, 408 - lblURLOrvalune->width());
  // The right edge is 333 + 75 = 408, that of the OK button. A width of 150 leaves the label at
  // 247, since 408 - 150 = 258 is larger; a width of 200 moves it left to 208.
  gui::SetBounds(lblURLOrvalune, urlLeft, 303, lblURLOrvalune->width(), lblURLOrvalune->height());
  lblURLOrvalune->OnClick = [this](QObject* s) { lblURLOrvaluneClick(s); };

  btnOK = AddDialogButton(this, "OK", 333, 328, 75, 25);
  btnOK->SetModalResult(gui::mrOk);
}

void TfrmAboutDlg::FormCreate(QObject*) { SetCaption("Brevanor Version 1.6"); }

void TfrmAboutDlg::FormShow(QObject*) {
  // Module2 is read at each showing, so a module changed in the meantime is used. Without a main
  // window a null pointer is passed on, which RandomQuote has to accept.
  lblQuote->SetCaption(RandomQuote(frmMain ? frmMain->Module2.get() : nullptr));
}

void TfrmAboutDlg::lblURLOrvaluneClick(QObject* Sender) { lblURLOrvalune->URLClick(Sender); }
