// The main window's reading side: showing the chosen tree entry, the busy state with its status
// image, going to a chapter and verse, and the browser's navigation events.
#include <QAction>
#include <QMenu>
#include <QPainter>

#include "platform/browser/htmldocument.h"
#include "platform/gui/application.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/screen.h"
#include "platform/gui/spinedit.h"
#include "platform/gui/statusbar.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/format.h"
#include "platform/rtl/textcase.h"
#include "platform/winapi/messagebox.h"
#include "library/browser/dochostuihandler.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavtreeview.h"
#include "library/strings/stringroutines.h"
#include "library/system/controlhelpers.h"
#include "library/system/startupglobals.h"
#include "scripture/index/chapters.h"
#include "scripture/index/ranges.h"
#include "scripture/index/references.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/colorschemes.h"
#include "reader/dialogs/makerefdlg.h"
#include "reader/mainwindow.h"
#include "reader/pages/chapterpage.h"
#include "reader/pages/headercaption.h"
#include "reader/pages/welcomepage.h"

void TfrmMain::trvQuranChange(QObject*, TTreeNode*) { ShowSelected(); }

void TfrmMain::ShowSelected() {
  const TTreeNode* node = trvQuran->Selected();
  if (!node || node->Data() == 0) return;
  SetBusy(bsBuilding);
  const int32_t data = node->Data();
  if (data == -1 || data == -2) {
    // The introduction writes its page before its labels.
    Module1->SetIntroduction();
    Module2->SetIntroduction();
    Browser->LoadHTML(BuildWelcomePage());
    lblChapter->SetCaption("Introduction to Brevanor 1.6");
    lblVerseCount->SetCaption("In the Name of Allah, Most Gracious, Most Merciful");
    StatusBar->SetPanelText(1, "Introduction to Brevanor 1.6");
  } else if (data >= 1 && data <= 114) {
    // A chapter shows its labels and status text before its page is built.
    Module1->SetCurrentChapter(data);
    Module2->SetCurrentChapter(data);
    const std::string caption = ChapterName(data, 2);
    lblChapter->SetCaption(caption);
    lblVerseCount->SetCaption(rtl::Format("%d Verses, Revealed at %s",
                                          {int64_t{VerseCount(data)}, RevelationPlace(data)}));
    StatusBar->SetPanelText(1, "Chapter " + std::to_string(data) + " - " + caption);
    Browser->LoadHTML(BuildChapterPage(*Module1, *Module2, data));
  }
  SetBusy(bsIdle);
}

void TfrmMain::SetBusy(TBusyState State) {
  if (State != bsWaiting) DisableNavigation(State == bsBuilding || State == bsLocked);
  switch (State) {
    case bsWaiting:
      gui::SetScreenCursor(gui::crHourGlass);
      imglStatus->Tag = 1;
      break;
    case bsBuilding:
      gui::SetScreenCursor(gui::crAppStart);
      imglStatus->Tag = 2;
      break;
    default:
      gui::SetScreenCursor(gui::crDefault);
      imglStatus->Tag = 0;
      break;
  }
  // Shown at once: the work that follows holds up the message loop.
  StatusBar->repaint();
}

void TfrmMain::DisableNavigation(bool Disable) {
  pnlNav->setEnabled(!Disable);
  mnuiTools->menuAction()->setEnabled(!Disable);
  mnuiOptions->menuAction()->setEnabled(!Disable);
}

void TfrmMain::StatusBarDrawPanel(gui::TStatusBar*, int, QPainter& Canvas, const QRect& Rect) {
  if (OSKind == osWin95) return;
  QImage bitmap;
  imglStatus->GetBitmap(imglStatus->Tag, bitmap);
  Canvas.drawImage(Rect.topLeft(), bitmap);
}

void TfrmMain::SelectChapter(int32_t Chapter) {
  if (Chapter == Module1->CurrentChapter()) return;
  FocusIfVisible(trvQuran);
  trvQuran->SetSelected(trvQuran->Items(rtl::CheckedAdd(Chapter, 1)));
  trvQuran->repaint();
}

void TfrmMain::GoToVerse(int32_t Chapter, int32_t Verse) {
  SelectChapter(Chapter);
  Browser->ScrollToText(FormatRef(Chapter, Verse));
}

void TfrmMain::btnGoClick(QObject*) { GoToVerse(spnChap->Value(), spnVerse->Value()); }

void TfrmMain::spnChapKeyUp(QObject* Sender, uint16_t& Key, gui::TShiftState) {
  if (Key == gui::VK_RETURN) btnGoClick(Sender);
}

void TfrmMain::spnVerseKeyUp(QObject* Sender, uint16_t& Key, gui::TShiftState) {
  if (Key == gui::VK_RETURN) btnGoClick(Sender);
}

void TfrmMain::spnVerseChange(QObject*) {
  // A chapter value outside 1..114 leaves the limit as it was.
  try {
    spnVerse->SetMaxValue(VerseCount(spnChap->Value()));
  } catch (...) {
  }
}

void TfrmMain::BrowserBeforeNavigate2(QObject*, const std::string& URL, bool& Cancel) {
  std::string target = RemoveAll(rtl::UpperCase(URL), "ABOUT:BLANK");
  target = RemoveAll(target, std::string(1, '\x01'));
  // The pages are written, never fetched.
  if (!Browser->Writing) Cancel = true;
  // A verse link opens the make-reference dialog for the verse; the page stays as it is.
  if (IsRefString(target) && frmMakeRefDlg) frmMakeRefDlg->ShowForRange(ParseRange(target));
}

void TfrmMain::BrowserNavigateComplete2(QObject*, const std::string&) {
  browser::THTMLDocument* document = Browser->Document();
  if (!document) return;
  if (auto custom = com::Supports<browser::ICustomDoc>(document))
    custom->SetUIHandler(UIHandler.Get());
}

void TfrmMain::BrowserHotSpotClick(QObject*, const std::string& URL, bool& Handled) {
  winapi::MessageBox(URL, gui::Application().Title());
  Handled = true;
}

void TfrmMain::BrowserImageRequest(QObject*, const std::string&, QIODevice*& Stream) {
  if (!Ready) return;
  // The header of the highlight scheme with the shown entry's title drawn on it. (The scheme a
  // preferences dialog previews, AppliedSettings, is to be taken while that dialog shows.)
  HeaderBitmap = SchemeHeaderBitmap(Settings.ColorWordHL).toImage();
  const int32_t current = Module1->CurrentChapter();
  DrawHeaderCaption(HeaderBitmap, current == ChapterIntro ? "Welcome to Brevanor 1.6" : ChapterName(current, 0));
  ImageStream->close();
  ImageStream->setData(QByteArray());
  ImageStream->open(QIODevice::ReadWrite);
  HeaderBitmap.save(ImageStream.get(), "BMP");
  ImageStream->seek(0);
  Stream = ImageStream.get();
  HeaderBitmap = QImage();
}
