// The Juz and alternate-names dialogs: filled at their first opening only, Go and double click
// moving the main window and closing the dialog, and the regular name of the chosen chapter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/gui/label.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavlistview.h"
#include "library/controls/schemepanel.h"
#include "tests/reader/dialogsfixture.h"
#include "tests/reader/modalrunner.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::WhenModal;

class ListDialogsTest : public testsupport::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    StartWithDialogs();
  }

  // Opens DLG, runs ACTION while it shows, and checks that the dialog has closed with OK.
  static void Open(TfrmListDlg* dlg, const std::function<void()>& action) {
    auto ran = WhenModal(dlg, action);
    dlg->Execute();
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->ModalResult(), gui::mrOk);
  }

  static std::vector<std::string> Column(TMavListView* view, int column) {
    std::vector<std::string> cells;
    for (int i = 0; i < view->ItemCount(); ++i) {
      gui::TListItem* item = view->Item(i);
      cells.push_back(column == 0 ? item->Caption() : item->SubItems()[size_t(column) - 1]);
    }
    return cells;
  }

  static void DoubleClick(QWidget* viewport, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
  }
};

TEST_F(ListDialogsTest, JuzGo_ShowsTheChapterAndScrollsItsFirstVerseToTheTop) {
  struct Case {
    int row;
    int chapter;
    const char* link;
  } cases[] = {{0, 2, "002.001"}, {29, 78, "078.002"}, {13, 15, "015.002"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    Open(frmJuzDlg, [&] {
      frmJuzDlg->lsvAltChap->Item(c.row)->SetSelected(true);
      if (c.row == 29) testsupport::SaveScreenshot(frmJuzDlg, "juzdlg");
      frmJuzDlg->btnGo->click();
    });
    EXPECT_EQ(ShownChapter(), c.chapter);
    EXPECT_GT(ScrollPos(), 0);
    EXPECT_NEAR(TopOf(c.link), 0, 2);
  }
}

TEST_F(ListDialogsTest, JuzList_IsFilledAtTheFirstOpeningOnlyAndKeepsItsOrder) {
  EXPECT_EQ(frmJuzDlg->lsvAltChap->ItemCount(), 0);
  Open(frmJuzDlg, [] {
    EXPECT_EQ(frmJuzDlg->lsvAltChap->ItemCount(), 30);
    // Sorted by "Verses", largest first (the third click on a column sorts descending).
    for (int i = 0; i < 3; ++i)
      frmJuzDlg->lsvAltChap->ColumnClicked(frmJuzDlg->lsvAltChap, frmJuzDlg->lsvAltChap->Column(2));
    frmJuzDlg->btnClose->click();
  });
  const std::vector<std::string> sorted = Column(frmJuzDlg->lsvAltChap, 0);
  Open(frmJuzDlg, [&] {
    EXPECT_EQ(frmJuzDlg->lsvAltChap->ItemCount(), 30);
    EXPECT_EQ(Column(frmJuzDlg->lsvAltChap, 0), sorted);
    frmJuzDlg->btnClose->click();
  });
  EXPECT_NE(sorted.front(), "1");
  EXPECT_EQ(ShownChapter(), ChapterIntro);  // Close moves nothing
}

TEST_F(ListDialogsTest, GoAndDoubleClickWithoutARow_CloseAndMoveNothing) {
  for (TfrmListDlg* dlg : std::vector<TfrmListDlg*>{frmJuzDlg, frmAltChapDlg}) {
    Open(dlg, [dlg] { dlg->btnGo->click(); });
    // Both lists are longer than their views, so a double click always lands on a row; the
    // view's event is raised as it would be on empty space.
    Open(dlg, [dlg] { dlg->lsvAltChap->OnDblClick(dlg->lsvAltChap); });
  }
  EXPECT_EQ(ShownChapter(), ChapterIntro);
  EXPECT_EQ(ScrollPos(), 0);
}

TEST_F(ListDialogsTest, DoubleClickOnARow_GoesThereAndCloses) {
  Open(frmJuzDlg, [] {
    const QRect row = frmJuzDlg->lsvAltChap->visualItemRect(frmJuzDlg->lsvAltChap->Item(1));
    DoubleClick(frmJuzDlg->lsvAltChap->viewport(), row.center());
    EXPECT_EQ(frmJuzDlg->lsvAltChap->SelectedIndex(), 1);
  });
  EXPECT_EQ(ShownChapter(), 2);
  EXPECT_NEAR(TopOf("002.142"), 0, 2);
}

TEST_F(ListDialogsTest, AlternateName_ShowsTheRegularNameAndGoShowsTheChapter) {
  EXPECT_EQ(frmAltChapDlg->lblRegularName->Caption(), "At-Tabwa [Repentance, Dispensation]");
  Open(frmAltChapDlg, [] {
    TMavListView* view = frmAltChapDlg->lsvAltChap;
    ASSERT_EQ(view->ItemCount(), 12);
    ASSERT_EQ(view->Item(0)->Caption(), "9");
    ASSERT_EQ(view->Item(0)->SubItems()[0], "Bara'at [Repentance of Immunity]");
    view->Item(11)->SetSelected(true);
    EXPECT_EQ(frmAltChapDlg->lblRegularName->Caption(), "Al-Masadd [Palm Fibre, The Flame]");
    view->Item(0)->SetSelected(true);
    EXPECT_EQ(frmAltChapDlg->lblRegularName->Caption(), "At-Tawba [Repentance, Dispensation]");
    testsupport::SaveScreenshot(frmAltChapDlg, "altchapdlg");
    frmAltChapDlg->btnGo->click();
  });
  EXPECT_EQ(ShownChapter(), 9);
  // The label keeps the last chapter shown when the selection goes.
  frmAltChapDlg->lsvAltChap->clearSelection();
  EXPECT_EQ(frmAltChapDlg->lsvAltChap->SelectedIndex(), -1);
  EXPECT_EQ(frmAltChapDlg->lblRegularName->Caption(), "At-Tawba [Repentance, Dispensation]");

  // Going to the chapter already shown leaves its page as it is.
  const QString page = Main().Browser->toHtml();
  Main().Browser->verticalScrollBar()->setValue(40);
  Open(frmAltChapDlg, [] {
    frmAltChapDlg->lsvAltChap->Item(0)->SetSelected(true);
    frmAltChapDlg->btnGo->click();
  });
  EXPECT_EQ(ShownChapter(), 9);
  EXPECT_EQ(Main().Browser->toHtml(), page);
  EXPECT_EQ(ScrollPos(), 40);
}

// "Go to Juz" clicked with the mouse closes the dialog under the mouse; opened again with the
// mouse elsewhere, the button shows flat, as every button the mouse is not over.
TEST_F(ListDialogsTest, GoClickedWithTheMouse_TheReopenedDialogShowsTheButtonFlat) {
  const QPoint home = QCursor::pos();
  Open(frmJuzDlg, [] {
    TMavButton* go = frmJuzDlg->btnGo;
    frmJuzDlg->lsvAltChap->Item(1)->SetSelected(true);
    // The mouse comes over the button. The offscreen platform does not tell a moved mouse to
    // a dialog that lies over the main window, so the enter is sent as a platform sends it.
    const QPointF at = go->rect().center();
    QEnterEvent enter(at, at, go->mapToGlobal(at));
    QApplication::sendEvent(go, &enter);
    EXPECT_TRUE(go->MouseInside());
    go->click();
  });
  EXPECT_EQ(ShownChapter(), 2);
  QCursor::setPos(frmJuzDlg->geometry().bottomRight() + QPoint(40, 40));
  Open(frmJuzDlg, [] {
    QApplication::processEvents();
    for (TMavButton* button : {frmJuzDlg->btnGo, frmJuzDlg->btnClose}) {
      SCOPED_TRACE(button->Caption());
      EXPECT_FALSE(button->MouseInside());
      const QImage look = button->grab().toImage();
      EXPECT_EQ(gui::FromQColor(look.pixelColor(0, 0)), button->BorderColor());
      EXPECT_EQ(gui::FromQColor(look.pixelColor(look.width() - 1, look.height() - 1)),
                button->BorderColor());
    }
    testsupport::SaveScreenshot(frmJuzDlg, "juzdlg_reopened");
    frmJuzDlg->btnClose->click();
  });
  QCursor::setPos(home);
}

TEST_F(ListDialogsTest, SharedLook) {
  for (TfrmListDlg* dlg : std::vector<TfrmListDlg*>{frmJuzDlg, frmAltChapDlg}) {
    SCOPED_TRACE(dlg->Caption());
    EXPECT_EQ(dlg->ClientWidth(), 403);
    EXPECT_EQ(dlg->ClientHeight(), 207);
    EXPECT_EQ(dlg->BorderStyle(), gui::bsToolWindow);
    EXPECT_EQ(dlg->Color(), gui::clBlack);
    EXPECT_EQ(dlg->pnlTop->geometry(), QRect(0, 0, 403, 4));
    EXPECT_EQ(dlg->spnlName->geometry(), QRect(0, 4, 403, 16));
    EXPECT_EQ(dlg->spnlName->Scheme(), Main().Scheme);
    EXPECT_EQ(dlg->lsvAltChap->geometry(), QRect(12, 66, 377, 119));
    EXPECT_EQ(dlg->lsvAltChap->Color(), 0xE5E5E5);
    EXPECT_TRUE(dlg->btnClose->Default());
  }
  EXPECT_EQ(frmJuzDlg->Caption(), "Listing of Juz");
  EXPECT_EQ(frmJuzDlg->lblWinName->Caption(), "Lists Juz (Paras) of the Holy Qur'an");
  EXPECT_EQ(frmAltChapDlg->Caption(), "Listing of Alternate Chapter Names");
  EXPECT_EQ(frmAltChapDlg->lblWinName->Caption(),
            "Lists alternate names for Suras in the Holy Qur'an");
}

}  // namespace
