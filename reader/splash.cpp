/*
 * Lays out the splash window in code and passes loading progress on to its gauge. The constructor
 * builds every control through BuildLayout and then stores FormCreate as the creation handler,
 * which puts the final captions in place. Positions are fixed pixels within a 494 x 259 client
 * area, except for the site address, which is moved once its width is known. While data loads, the
 * progress overrides work on the gauge made here, so they need a finished layout.
 */
#include "reader/splash.h"

#include <QPixmap>
#include <algorithm>

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "library/controls/urllabel.h"
#include "resources/images.h"

TfrmInit* frmInit = nullptr;

namespace {

constexpr gui::TColor FormColour = 0xE0EBEB;
constexpr int TextRight = 488;  // the right edge text keeps clear of: the frame's inner line

QFont TitleFont() { return gui::FontOfSize("Verdana", 10, gui::fsBold); }

// A label at (Left, Top) in Font and Colour. A wrapped label keeps Width and grows downwards.
gui::TLabel* MakeLabel(QWidget* Owner, int Left, int Top, const std::string& Caption,
                       const QFont& Font, gui::TColor Colour, int WrapWidth = 0) {
  auto* label = new gui::TLabel(Owner);
  label->SetFont(Font);
  label->SetFontColor(Colour);
  // The width has to be set before the caption, because a wrapped label breaks its lines at that
  // width. The height of 0 is only a start, as is the 0 x 0 size of an unwrapped label.
  if (WrapWidth > 0) {
    gui::SetBounds(label, Left, Top, WrapWidth, 0);
    label->SetWordWrap(true);
  } else {
    gui::SetBounds(label, Left, Top, 0, 0);
  }
  label->SetCaption(Caption);
  return label;
}

}  // namespace

TfrmInit::TfrmInit() {
  BuildLayout();
  // The handler is only stored here; it runs when the form's creation event is raised, after the
  // layout exists, so FormCreate may use lblVersion.
  OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
}

void TfrmInit::BuildLayout() {
  SetCaption("Brevanor");
  SetBorderStyle(gui::bsNone);
  SetBorderWidth(2);
  SetClientSize(494, 259);
  SetColor(FormColour);
  setFont(gui::FontOfSize("MS Sans Serif", 8));
  SetStayOnTop(true);
  SetPosition(gui::poScreenCenter);
  SetVisibleAtCreation(true);

  spnlName = new TepSchemePanel(this);
  gui::SetBounds(spnlName, 0, 0, 494, 16);
  gui::SetAlign(spnlName, gui::alTop);
  lblVersion = MakeLabel(spnlName, 8, 0, "THE HOLY BREVANOR Version 1.5", TitleFont(), gui::clWhite);

  // Qt stacks later children above earlier ones, so the bevel, which fills the area below the
  // title strip, is made before the picture and the texts that lie on it.
  Bevel1 = new gui::TBevel(this);
  Bevel1->SetShape(gui::bsFrame);
  Bevel1->SetStyle(gui::bsRaised);
  gui::SetAlign(Bevel1, gui::alClient);

  Image1 = new QLabel(this);
  Image1->setPixmap(QPixmap(ImagePath("Splash")));
  gui::SetBounds(Image1, 4, 48, 170, 153);

  Label2 = MakeLabel(this, 184, 28, "[English Translation by Marvendi]", TitleFont(), gui::clBlack);
  Label3 = MakeLabel(this, 184, 44, "Made by the Brevanor developers", TitleFont(), gui::clBlack);

  // The red words lie exactly over the same words of the sentence.
  const QFont terms = gui::FontOfSize("MS Sans Serif", 8, gui::fsBold);
  // The wrap width is 488 - 184 = 304, which ends the lines at TextRight.
  Label4 = MakeLabel(this, 184, 76,
                     "This software is freely distributed, on these conditions:", terms,
                     gui::clBlack, TextRight - 184);
  // Made after Label4 so that it paints on top of it. Its left edge of 286 is 102 pixels into the
  // sentence, where these words begin in this font; a change to the wording, the font or Label4's
  // position means measuring it again.
  Label10 = MakeLabel(this, 286, 76, "freely distributed", terms, gui::clRed);

  const QFont plain = font();
  // The conditions start at 192, which leaves 488 - 192 = 296 pixels for a line. Their tops are
  // fixed and a label that grows does not push the next one down: condition 2 has 32 pixels before
  // condition 3, and condition 3 has 44 before condition 4.
  const int conditionsWidth = TextRight - 192;
  Label5 = MakeLabel(this, 192, 112, "1. It is given away free of charge and never sold.", plain,
                     gui::clBlack);
  Label6 = MakeLabel(this, 192, 132,
                     "2. It is passed on whole and unchanged, with every one of its "
                     "files and nothing added.",
                     plain, gui::clBlack, conditionsWidth);
  Label7 = MakeLabel(this, 192, 164,
                     "3. Neither the author of this program nor its maker can be held "
                     "responsible for any faults, errors or omissions within the software.",
                     plain, gui::clBlack, conditionsWidth);
  Label8 = MakeLabel(this, 192, 208, "4. Every copy carries these conditions with it.", plain,
                     gui::clBlack);

  Panel2 = new gui::TPanel(this);
  gui::SetBounds(Panel2, 0, 228, 492, 5);

  Progress = new gui::TGauge(this);
  gui::SetBounds(Progress, 8, 240, 161, 13);
  Progress->SetForeColor(gui::clSilver);
  Progress->SetBackColor(gui::clGray);
  // The range in force until SetProgressMax gives another.
  Progress->SetMaxValue(113);
  Progress->SetProgress(0);

  Label9 = MakeLabel(this, 172, 238, "Loading...", TitleFont(), gui::clGray);
  lblURL = MakeLabel(this, 328, 238, SiteAddress(), TitleFont(), gui::clGray);
  // Comes last because it measures both lblURL and Label9 with their captions set.
  PlaceSiteAddress();
}

// The address is a setting of any length: one too long for its place moves left, as far as
// the end of "Loading...", so that it stays whole inside the frame.
void TfrmInit::PlaceSiteAddress() {
  // The furthest left edge at which the address still ends at TextRight. An address 100 wide has
  // room up to 388 and stays at 328; one 200 wide moves to 288. Where the limit beside
  // "Loading..." lies further right than that, it wins.
  const int room = TextRight - lblURL->width();
  const int left = std::max(std::min(lblURL->x(), room), Label9->x() + Label9->width() + 8);
  gui::SetBounds(lblURL, left, lblURL->y(), lblURL->width(), lblURL->height());
}

void TfrmInit::FormCreate(QObject*) {
  SetCaption("THE HOLY BREVANOR Version 1.6");
  lblVersion->SetCaption("THE HOLY BREVANOR Version 1.6");
}

// repaint() paints at once, where update() would wait for the event loop, so progress shows even
// while loading keeps that loop from running.
void TfrmInit::RefreshProgress() { repaint(); }

void TfrmInit::SetProgressMax(int Value) { Progress->SetMaxValue(Value); }

void TfrmInit::SetProgress(int Value) { Progress->SetProgress(Value); }
