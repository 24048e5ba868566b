// The make-reference dialog: the citation of a verse or a range, the range warning, the fields
// filled from a verse link, the single/range choice and what stays between openings.
#include "reader/dialogs/makerefdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <string>

#include "platform/gui/label.h"
#include "platform/gui/memo.h"
#include "platform/gui/radiobutton.h"
#include "platform/gui/spinedit.h"
#include "library/controls/mavbutton.h"
#include "library/controls/msgdlg.h"
#include "library/controls/schemepanel.h"
#include "scripture/index/ranges.h"
#include "reader/dialogs/dialoglook.h"
#include "tests/reader/dialoghost.h"
#include "tests/reader/modalrunner.h"
#include "tests/support/test_support.h"

namespace {

const char* const AyatUlKursi =
    "Al-Qur'an, 002.255 (Al-Baqara [The Cow])\r\nAlso referred to as \"Ayat-ul-Kursi\"";
const char* const WarningMessage =
    "\"Verse (To)\", should be greater than \"Verse\"\r\n\r\nPlease correct your Range "
    "selection.";

class MakeRefDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { host.app->CreateForm(frmMakeRefDlg); }

  // Enters the fields as a user would: the chapter, then the verse fields (each change of a
  // verse field sets its limit from the chapter field).
  void Enter(int chapter, bool range, int verse, int verse2) {
    dlg().spnChap->SetText(std::to_string(chapter));
    (range ? dlg().rbRange : dlg().rbSingle)->click();
    dlg().spnVerse->SetText(std::to_string(verse));
    dlg().spnVerse2->SetText(std::to_string(verse2));
  }

  // Clicks Make Reference; returns whether the range warning came up (and closes it).
  bool MakeRef() {
    bool warned = false;
    QTimer::singleShot(0, [&] {
      if (!frmMsgDlg->Modal()) return;
      warned = true;
      EXPECT_EQ(frmMsgDlg->Caption(), " Warning!");
      EXPECT_EQ(frmMsgDlg->lblHeading->Caption(), "Selected range is Wrong");
      EXPECT_EQ(frmMsgDlg->lblMessage->Caption(), WarningMessage);
      EXPECT_EQ(frmMsgDlg->Height(), MsgHeightSmall);
      EXPECT_EQ(gui::FromQColor(frmMsgDlg->lblHeading->palette().color(QPalette::WindowText)),
                MsgKindColors[mkWarning]);
      frmMsgDlg->btnR1->click();
    });
    dlg().btnMakeRef->click();
    QApplication::processEvents();  // without a warning the check runs here and finds none
    return warned;
  }

  static TfrmMakeRefDlg& dlg() { return *frmMakeRefDlg; }

  testsupport::TDialogHost host;
};

TEST_F(MakeRefDlgTest, FirstOpening_ShowsChapterOneVerseOneSingleAndTheInitialText) {
  EXPECT_EQ(dlg().Caption(), "Make Reference");
  EXPECT_EQ(dlg().ClientWidth(), 379);
  EXPECT_EQ(dlg().ClientHeight(), 228);
  EXPECT_EQ(dlg().lblWinName->Caption(), "Generate a Reference to the Holy Qur'an");
  EXPECT_EQ(dlg().spnlName->Scheme(), host.scheme);
  EXPECT_EQ(dlg().spnChap->Value(), 1);
  EXPECT_EQ(dlg().spnVerse->Value(), 1);
  EXPECT_EQ(dlg().spnVerse2->Value(), 1);
  EXPECT_EQ(dlg().spnChap->MaxValue(), 114);
  EXPECT_EQ(dlg().spnVerse->MaxValue(), 286);
  EXPECT_EQ(dlg().spnVerse2->MaxValue(), 286);
  EXPECT_TRUE(dlg().rbSingle->Checked());
  EXPECT_FALSE(dlg().rbRange->Checked());
  EXPECT_FALSE(dlg().spnVerse2->isEnabled());
  EXPECT_EQ(dlg().mmoRef->Text(), "Al-Qur'an, 002.002-003 (Al-Baqara [The Cow])");

  auto ran = testsupport::WhenModal(frmMakeRefDlg, [&] {
    EXPECT_TRUE(dlg().spnlName->isVisible());
    testsupport::SaveScreenshot(frmMakeRefDlg, "makerefdlg");
    dlg().btnClose->click();
  });
  EXPECT_EQ((dlg().Execute(), dlg().ModalResult()), gui::mrOk);
  EXPECT_TRUE(*ran);
}

TEST_F(MakeRefDlgTest, MakeReference_CitesTheFieldsOrWarnsOfAReversedRange) {
  struct Case {
    int chapter;
    bool range;
    int verse, verse2;
    const char* memo;  // nullptr: the warning, and the memo keeps its text
    bool singleAfter;
  } cases[] = {
      // Equal verses in range mode make one verse and switch to single mode.
      {2, true, 255, 255, AyatUlKursi, true},
      {2, true, 255, 257, "Al-Qur'an, 002.255-257 (Al-Baqara [The Cow])\r\n", false},
      {2, true, 257, 255, nullptr, false},
      // Single mode ignores the second field, whatever it holds.
      {2, false, 255, 3, AyatUlKursi, true},
      {1, false, 7, 1, "Al-Qur'an, 001.007 (Al-Fatiha [The Opening])\r\n", true},
      // Nothing is tested against the scripture: a verse past the chapter's end is cited.
      {1, true, 9, 12, "Al-Qur'an, 001.009-012 (Al-Fatiha [The Opening])\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chapter << ":" << c.verse << "-" << c.verse2);
    dlg().mmoRef->SetText("before");
    Enter(c.chapter, c.range, c.verse, c.verse2);
    EXPECT_EQ(MakeRef(), c.memo == nullptr);
    EXPECT_EQ(dlg().mmoRef->Text(), c.memo ? c.memo : "before");
    EXPECT_EQ(dlg().rbSingle->Checked(), c.singleAfter);
    EXPECT_EQ(dlg().rbRange->Checked(), !c.singleAfter);
    EXPECT_EQ(dlg().spnVerse2->isEnabled(), !c.singleAfter);
  }
}

TEST_F(MakeRefDlgTest, VerseFieldThatIsNoNumber_ReadsAsOne) {
  dlg().spnChap->SetText("2");
  dlg().spnVerse->SetText("abc");
  EXPECT_FALSE(MakeRef());
  EXPECT_EQ(dlg().mmoRef->Text(), "Al-Qur'an, 002.001 (Al-Baqara [The Cow])\r\n");
}

TEST_F(MakeRefDlgTest, VerseLimits_FollowTheChapterOnlyWhenAVerseFieldChanges) {
  dlg().spnChap->SetText("1");
  EXPECT_EQ(dlg().spnVerse->MaxValue(), 286);
  dlg().spnVerse->SetText("3");
  EXPECT_EQ(dlg().spnVerse->MaxValue(), 7);
  EXPECT_EQ(dlg().spnVerse2->MaxValue(), 286);
  dlg().spnChap->SetText("2");
  EXPECT_EQ(dlg().spnVerse->MaxValue(), 7);
  dlg().spnVerse2->SetText("4");
  EXPECT_EQ(dlg().spnVerse2->MaxValue(), 286);
  // A chapter that is none leaves the limit as it was.
  dlg().spnChap->SetText("115");
  dlg().spnVerse->SetText("5");
  EXPECT_EQ(dlg().spnVerse->MaxValue(), 7);
}

TEST_F(MakeRefDlgTest, RadioButtons_EnableAndDisableTheSecondVerseField) {
  dlg().rbRange->click();
  EXPECT_TRUE(dlg().spnVerse2->isEnabled());
  EXPECT_EQ(dlg().spnVerse2->palette().color(QPalette::Base), gui::ToQColor(gui::clWindow));
  dlg().rbSingle->click();
  EXPECT_FALSE(dlg().rbRange->Checked());
  EXPECT_FALSE(dlg().spnVerse2->isEnabled());
  EXPECT_EQ(dlg().spnVerse2->palette().color(QPalette::Base), gui::ToQColor(gui::clBtnFace));
}

TEST_F(MakeRefDlgTest, VerseLink_AfterTheLimitWasSetForChapterOne_ShowsTheVerseAndItsCitation) {
  Enter(1, false, 7, 1);
  ASSERT_EQ(dlg().spnVerse->MaxValue(), 7);
  auto ran = testsupport::WhenModal(frmMakeRefDlg, [&] {
    EXPECT_EQ(dlg().spnChap->Value(), 2);
    EXPECT_EQ(dlg().spnVerse->Value(), 255);
    EXPECT_EQ(dlg().spnVerse->MaxValue(), 286);
    EXPECT_TRUE(dlg().rbSingle->Checked());
    EXPECT_EQ(dlg().mmoRef->Text(), AyatUlKursi);
    testsupport::SaveScreenshot(frmMakeRefDlg, "makerefdlg_link");
    dlg().btnClose->click();
  });
  dlg().ShowForRange(MakeRange(2, 255));
  EXPECT_TRUE(*ran);
  // Close emptied the memo; the menu opens the dialog again with the same fields.
  EXPECT_EQ(dlg().mmoRef->Text(), "");
  ran = testsupport::WhenModal(frmMakeRefDlg, [&] {
    EXPECT_EQ(dlg().spnChap->Value(), 2);
    EXPECT_EQ(dlg().spnVerse->Value(), 255);
    EXPECT_EQ(dlg().mmoRef->Text(), "");
    dlg().close();
  });
  dlg().Execute();
  EXPECT_TRUE(*ran);
}

TEST_F(MakeRefDlgTest, ShowForRange_OfARangeFillsBothFields_AReversedOneWarnsAndStaysClosed) {
  auto ran = testsupport::WhenModal(frmMakeRefDlg, [&] {
    EXPECT_TRUE(dlg().rbRange->Checked());
    EXPECT_EQ(dlg().spnVerse->Value(), 2);
    EXPECT_EQ(dlg().spnVerse2->Value(), 5);
    EXPECT_EQ(dlg().mmoRef->Text(), "Al-Qur'an, 001.002-005 (Al-Fatiha [The Opening])\r\n");
    dlg().btnClose->click();
  });
  dlg().ShowForRange({0, 2, 1, 5});  // the start chapter is taken from the end
  EXPECT_TRUE(*ran);

  dlg().mmoRef->SetText("kept");
  bool warned = false;
  auto warning = testsupport::WhenModal(frmMsgDlg, [&] {
    warned = true;
    EXPECT_EQ(frmMsgDlg->lblHeading->Caption(), "Selected range is Wrong");
    EXPECT_FALSE(dlg().isVisible());
    frmMsgDlg->btnR1->click();
  });
  dlg().ShowForRange({2, 257, 2, 255});
  EXPECT_TRUE(warned);
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(dlg().mmoRef->Text(), "kept");
  EXPECT_EQ(dlg().spnVerse->Value(), 257);
  EXPECT_EQ(dlg().spnVerse2->Value(), 255);
}

TEST_F(MakeRefDlgTest, Keyboard_EnterMakesTheReference_TabFollowsTheStoredOrder) {
  auto ran = testsupport::WhenModal(frmMakeRefDlg, [&] {
    // spnVerse2 is disabled in single mode, so Tab passes over it.
    QWidget* const order[] = {dlg().spnChap,  dlg().spnVerse, dlg().btnMakeRef, dlg().mmoRef,
                              dlg().rbSingle, dlg().rbRange,  dlg().btnClose,   dlg().spnChap};
    QApplication::setActiveWindow(&dlg());
    dlg().spnChap->setFocus();
    for (QWidget* expected : order) {
      EXPECT_EQ(QApplication::focusWidget(), expected);
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    dlg().spnChap->SetText("2");
    dlg().spnVerse->SetText("255");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg().spnVerse, &enter);
    EXPECT_EQ(dlg().mmoRef->Text(), AyatUlKursi);
    dlg().btnClose->click();
  });
  dlg().Execute();
  EXPECT_TRUE(*ran);
}

}  // namespace
