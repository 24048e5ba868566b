// The main window's ways into the dialogs: the menu commands, the header picture and a click on
// a verse link, which opens the make-reference dialog for that verse and leaves the page alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QUrl>
#include <string>

#include "platform/browser/htmldocument.h"
#include "platform/gui/image.h"
#include "platform/gui/memo.h"
#include "platform/gui/spinedit.h"
#include "library/controls/mavbutton.h"
#include "tests/reader/dialogsfixture.h"
#include "tests/reader/modalrunner.h"

namespace {

using testsupport::WhenModal;

// The dialogs must exist before a test body runs, because the case table copies their global
// pointers when it is built.
class DialogWiringTest : public testsupport::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    StartWithDialogs();
  }
};

// The action is arranged before the dialog is opened, because the opening call returns only once
// the modal dialog has closed. The flag then tells that the action really ran, so a command that
// opens nothing fails.
TEST_F(DialogWiringTest, MenuCommandsAndTheHeaderPictureOpenTheirDialogs) {
  struct Case {
    const char* name;
    std::function<void()> open;
    gui::TForm* dialog;
  } cases[] = {
      {"Select Juz/Para", [] { Main().SelectJuzPara1->trigger(); }, frmJuzDlg},
      {"List Alternate Chapter Names", [] { Main().ListAlternateChapterNames1->trigger(); },
       frmAltChapDlg},
      {"Make Qur'anic Chapter/Verse Reference",
       [] { Main().MakeQuranicChapterVerseReference1->trigger(); }, frmMakeRefDlg},
      {"Preferences", [] { Main().Preferences1->trigger(); }, frmPrefsDlg},
      {"About Brevanor", [] { Main().mnuAbout->trigger(); }, frmAboutDlg},
      {"the header picture",
       [] {
         // Press and release at the same point make up a click. The last button argument is the
         // state after the event: left held for the press, none for the release.
         QWidget* picture = Main().imgBismillah2;
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4),
                           picture->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4),
                             picture->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
         QApplication::sendEvent(picture, &press);
         QApplication::sendEvent(picture, &release);
       },
       frmAboutDlg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gui::TForm* dialog = c.dialog;
    auto ran = WhenModal(dialog, [dialog] {
      // Every dialog has a button with a modal result; the preferences' Cancel applies again.
      if (dialog == frmPrefsDlg)
        frmPrefsDlg->btnCancel->click();
      else
        dialog->SetModalResult(gui::mrOk);
    });
    c.open();
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(dialog->isVisible());
  }
}

// Starts from a stale limit of 7, under which verse 255 would be out of range. The dialog
// therefore has to take over chapter 2, and with it a new limit, before the verse can stand.
TEST_F(DialogWiringTest, VerseLinkClick_OpensTheMakeReferenceDialogForTheVerse_PageUnchanged) {
  // The verse field's limit was last set for chapter 1 (7 verses).
  frmMakeRefDlg->spnChap->SetText("1");
  frmMakeRefDlg->spnVerse->SetText("7");
  ASSERT_EQ(frmMakeRefDlg->spnVerse->MaxValue(), 7);
  // Puts the page near the verse to be clicked but not on it, so that a jump to 255 would show as
  // a changed scroll position.
  Main().GoToVerse(2, 250);
  ASSERT_EQ(ShownChapter(), 2);
  const QString page = Main().Browser->toHtml();
  const int scrolled = ScrollPos();

  auto ran = WhenModal(frmMakeRefDlg, [] {
    EXPECT_EQ(frmMakeRefDlg->spnChap->Value(), 2);
    EXPECT_EQ(frmMakeRefDlg->spnVerse->Value(), 255);
    EXPECT_EQ(frmMakeRefDlg->mmoRef->Text(),
              "Al-Qur'an, 002.255 (Al-Baqara [The Cow])\r\nAlso referred to as "
              "\"Ayat-ul-Kursi\"");
    frmMakeRefDlg->btnClose->click();
  });
  // Emits the browser's own signal in place of a mouse click; the address is the link's chapter
  // and verse, each padded to three digits. Pumping events afterwards lets the test hold whether
  // the dialog opens at once or from the event loop.
  emit Main().Browser->anchorClicked(QUrl("002.255"));
  testsupport::Pump(50);
  EXPECT_TRUE(*ran);
  EXPECT_EQ(ShownChapter(), 2);
  EXPECT_EQ(Main().Browser->toHtml(), page);
  // Chapter 2 has 286 verses, one link for each.
  EXPECT_EQ(Main().Browser->Document()->Links().Length(), 286);
  EXPECT_EQ(ScrollPos(), scrolled);
}

}  // namespace
