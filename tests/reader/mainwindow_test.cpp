// The main window: the first show, the display of tree entries, Go, the busy state, the
// browser's navigations, the start-up timer, the font warnings, the error dialog and the end of
// the session.
#include "reader/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include "platform/gui/fonts.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/screen.h"
#include "platform/gui/spinedit.h"
#include "platform/gui/splitter.h"
#include "platform/gui/statusbar.h"
#include "platform/rtl/exceptions.h"
#include "platform/browser/htmldocument.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavtreeview.h"
#include "library/controls/msgdlg.h"
#include "library/controls/schemepanel.h"
#include "library/controls/schemestore.h"
#include "library/browser/dochostuihandler.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/colorschemes.h"
#include "reader/modulefingerprints.h"
#include "reader/settings.h"
#include "reader/splash.h"
#include "tests/reader/mainwindow_support.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::DialogAnswerer;
using testsupport::Pump;
using testsupport::WaitFor;

class MainWindowTest : public testsupport::MainWindowFixture {
 protected:
  static TfrmMain& Main() { return *frmMain; }
  static int SelectedIndex() {
    const TTreeNode* node = Main().trvQuran->Selected();
    return node ? node->AbsoluteIndex() : -100;
  }
  static int ScrollPos() { return Main().Browser->verticalScrollBar()->value(); }
  static void Go(int chapter, int verse) { Go(std::to_string(chapter), verse); }
  static void Go(const std::string& chapter, int verse) {
    Main().spnChap->SetText(chapter);
    Main().spnVerse->SetText(std::to_string(verse));
    Main().btnGo->Click();
  }
  static void ChooseEntry(int position) { Main().trvQuran->SetSelected(Main().trvQuran->Items(position)); }
  // From now on each change of the tree's entry adds one to CHANGES, and is shown as before.
  static void CountChanges(int& changes) {
    const auto shown = Main().trvQuran->OnChange;
    Main().trvQuran->OnChange = [&changes, shown](QObject* sender, TTreeNode* node) {
      ++changes;
      shown(sender, node);
    };
  }
  // The texts a user reads about the shown entry.
  static std::string Shown() {
    return Main().lblChapter->Caption() + " | " + Main().lblVerseCount->Caption() + " | " +
           Main().StatusBar->Panel(1).Text;
  }
};

TEST_F(MainWindowTest, FirstShowSelectsAndShowsTheIntroduction) {
  StartMain();
  EXPECT_TRUE(Main().Ready);
  EXPECT_EQ(SelectedIndex(), 0);
  EXPECT_EQ(Main().trvQuran->Selected()->Text(), "Introduction");
  EXPECT_EQ(Main().Module1->CurrentChapter(), ChapterIntro);
  EXPECT_EQ(Main().Module2->CurrentChapter(), ChapterIntro);
  EXPECT_EQ(Shown(),
            "Introduction to Brevanor 1.6 | In the Name of Allah, Most Gracious, Most Merciful | "
            "Introduction to Brevanor 1.6");
  EXPECT_EQ(Main().Caption(), "Holy Brevanor 1.6");
  EXPECT_GT(Main().Module1->Lines().Count(), 6236);
  EXPECT_GT(Main().Module2->Lines().Count(), 6236);
  // The tree is filled and expanded: the root, then the 114 chapters under it.
  EXPECT_EQ(Main().trvQuran->Count(), 116);
  EXPECT_TRUE(Main().trvQuran->Items(1)->Expanded());
  EXPECT_TRUE(Main().tmrStartUp->Enabled());
  EXPECT_TRUE(Main().pnlNav->isEnabled());
  EXPECT_EQ(gui::ScreenCursor(), gui::crDefault);
  testsupport::SaveScreenshot(&Main(), "mainwindow_welcome");
}

TEST_F(MainWindowTest, TheLayoutFitsItsTextsAndAreas) {
  StartMain();
  EXPECT_EQ(Main().Width(), 802);
  EXPECT_EQ(Main().Height(), 626);
  // Every label shows all of its text.
  for (gui::TLabel* label : {Main().Label1, Main().Label2, Main().Label4, Main().lblChapter, Main().lblVerseCount}) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->Caption();
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->Caption();
  }
  EXPECT_TRUE(Main().MainMenu1->isVisible());
  EXPECT_GT(Main().MainMenu1->height(), 10);
  EXPECT_EQ(Main().Splitter1->width(), 9);
  EXPECT_EQ(Main().pnlLeft->width(), 199);
  EXPECT_EQ(Main().spnlName->height(), 45);
  EXPECT_EQ(Main().StatusBar->height(), 20);
  EXPECT_EQ(Main().StatusBar->Panel(0).Style, gui::psOwnerDraw);
}

// From the least size up, every control lies whole inside its parent and the window; the page
// view narrows with the window and scrolls sideways where the page is wider. The page area's
// least width is the splitter's limit only.
TEST_F(MainWindowTest, EveryControlStaysInsideTheWindowFromItsLeastSizeUp) {
  StartMain();
  ChooseEntry(3);
  ASSERT_EQ(Main().Module1->CurrentChapter(), 2);
  struct Case {
    int width, height;  // outside
    bool pageWider;
  } cases[] = {{620, 400, true}, {700, 500, true}, {802, 626, false}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
    Main().SetWidth(c.width);
    Main().SetHeight(c.height);
    // The outer size counts the frame the window system reports.
    const QMargins frame = Main().windowHandle()->frameMargins();
    const QSize client = QSize(c.width, c.height).shrunkBy(frame);
    ASSERT_TRUE(WaitFor([&] { return Main().size() == client; })) << name;
    QScrollBar* across = Main().Browser->horizontalScrollBar();
    EXPECT_TRUE(WaitFor([&] { return across->isVisible() == c.pageWider; })) << name;
    EXPECT_EQ(across->maximum() > 0, c.pageWider) << name;
    EXPECT_TRUE(Main().Browser->verticalScrollBar()->isVisible()) << name;
    EXPECT_EQ(Main().Browser->width(), Main().pnlRight->width()) << name;
    EXPECT_EQ(Main().StatusBar->width(), client.width()) << name;

    int checked = 0;
    for (QWidget* w : Main().findChildren<QWidget*>()) {
      if (w->isWindow() || !w->isVisible()) continue;
      const QRect inWindow(w->mapTo(&Main(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(Main().rect().contains(inWindow))
          << name << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
          << " at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x"
          << inWindow.height();
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
          << name << ": " << w->metaObject()->className();
      ++checked;
    }
    EXPECT_GT(checked, 20) << name;  // the panes, the tree, the view and their scroll bars
    testsupport::SaveScreenshot(&Main(), "mainwindow_chapter2_" + name);
  }

  // At the stored size the splitter leaves the page area its 540 pixels and no more.
  const int spare = Main().pnlRight->width() - 540;
  ASSERT_GT(spare, 0);
  ASSERT_LT(spare, 100);
  Main().Splitter1->MoveBy(100);
  EXPECT_EQ(Main().pnlRight->width(), 540);
  EXPECT_EQ(Main().pnlLeft->width(), 199 + spare);
}

// The least size is 620 x 400 outside with the frame the window system reports; until the
// window has been framed, the classic frame stands in for it.
TEST_F(MainWindowTest, TheLeastSizeCountsTheFrameTheWindowSystemReports) {
  CreateMain();
  EXPECT_EQ(Main().minimumSize(), QSize(620 - Main().NonClientWidth(), 400 - Main().NonClientHeight()));
  Main().Show();
  ASSERT_TRUE(WaitFor([] { return !Main().windowHandle()->frameMargins().isNull(); }));
  const QMargins frame = Main().windowHandle()->frameMargins();
  ASSERT_NE(frame.left() + frame.right(), Main().NonClientWidth()) << "the frame shows no difference";
  EXPECT_TRUE(WaitFor([&] { return Main().minimumSize().grownBy(frame) == QSize(620, 400); }))
      << Main().minimumSize().width() << "x" << Main().minimumSize().height();
  Main().resize(1, 1);
  EXPECT_TRUE(WaitFor([] { return Main().frameGeometry().size() == QSize(620, 400); }))
      << Main().frameGeometry().width() << "x" << Main().frameGeometry().height();
}

TEST_F(MainWindowTest, AChapterSetsItsLabelsStatusAndBothHelpersThenItsPage) {
  StartMain();
  ChooseEntry(3);
  EXPECT_EQ(Shown(), "Al-Baqara [The Cow] | 286 Verses, Revealed at Medina | Chapter 2 - Al-Baqara [The Cow]");
  EXPECT_EQ(Main().Module1->CurrentChapter(), 2);
  EXPECT_EQ(Main().Module2->CurrentChapter(), 2);
  const browser::THTMLLinkCollection& links = Main().Browser->Document()->Links();
  ASSERT_EQ(links.Length(), 286);
  EXPECT_EQ(links.Item(254).OuterText(), "002.255");
  // The page fits the view's width.
  EXPECT_EQ(Main().Browser->horizontalScrollBar()->maximum(), 0);
  // The opening formula shows once, under the title: no verse holds its Arabic words "Allahi
  // r-rahman", and verse 2:1 reads as the one word alif-lam-mim, a line of its own.
  const QString text = Main().Browser->toPlainText();
  EXPECT_EQ(text.count("In the Name of Allah, Most Gracious, Most Merciful"), 1);
  EXPECT_EQ(text.count(QString::fromUtf8("\xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E\xD9\x87\xD9\x90 "
                                         "\xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD")),
            0);
  // The page's first lines without the direction marks the view puts around right-to-left text.
  QStringList top = text.split('\n').mid(0, 30);
  for (QString& line : top)
    line = line.remove(QRegularExpression("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")).trimmed();
  EXPECT_TRUE(top.contains(QString::fromUtf8("\xD8\xA7\xD9\x84\xD9\x93\xD9\x85\xD9\x93")))
      << text.left(300).toStdString();
  EXPECT_TRUE(Main().pnlNav->isEnabled());
  testsupport::SaveScreenshot(&Main(), "mainwindow_chapter2");

  // The root entry shows the introduction exactly like "Introduction".
  ChooseEntry(1);
  EXPECT_EQ(Main().Module1->CurrentChapter(), ChapterIntro);
  EXPECT_EQ(Shown(),
            "Introduction to Brevanor 1.6 | In the Name of Allah, Most Gracious, Most Merciful | "
            "Introduction to Brevanor 1.6");
  EXPECT_TRUE(Main().Browser->toPlainText().contains("Welcome to Brevanor 1.6"));
}

TEST_F(MainWindowTest, GoShowsTheChapterAndScrollsItsVerseToTheTop) {
  StartMain();
  int changes = 0;
  CountChanges(changes);
  Go(2, 255);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SelectedIndex(), 3);
  const int scrolled = ScrollPos();
  EXPECT_GT(scrolled, 0);
  testsupport::SaveScreenshot(&Main(), "mainwindow_chapter2_verse255");

  // With the chapter shown, Go only scrolls: no new display, and the focus stays where it is.
  Main().spnVerse->setFocus();
  QCoreApplication::processEvents();
  Go(2, 10);
  EXPECT_EQ(changes, 1);
  EXPECT_LT(ScrollPos(), scrolled);
  EXPECT_GT(ScrollPos(), 0);
  EXPECT_TRUE(Main().spnVerse->hasFocus());

  // A verse beyond the chapter's count matches no link: nothing scrolls.
  const int before = ScrollPos();
  Go(2, 300);
  EXPECT_EQ(ScrollPos(), before);
  EXPECT_EQ(changes, 1);
}

TEST_F(MainWindowTest, GoToTheLastVerseOfTheLongestChapterShowsItAtOnce) {
  StartMain();
  Go(2, 286);
  EXPECT_EQ(SelectedIndex(), 3);
  testsupport::SaveScreenshot(&Main(), "mainwindow_chapter2_verse286");
  // The verse's link is in the view, the page scrolled to its end (too short below the verse for
  // the link to come to the top), as the page laid out whole has it.
  QTextCursor link = Main().Browser->document()->find("002.286");
  ASSERT_FALSE(link.isNull());
  link.setPosition(link.selectionStart());
  const QRect at = Main().Browser->cursorRect(link);
  EXPECT_GE(at.top(), 0);
  EXPECT_LT(at.bottom(), Main().Browser->viewport()->height());
  ASSERT_TRUE(WaitFor([] { return Main().Browser->PageLaidOut(); }));
  EXPECT_EQ(ScrollPos(), Main().Browser->verticalScrollBar()->maximum());
}

TEST_F(MainWindowTest, GoOutsideTheChaptersReachesTheTreeLimits) {
  StartMain();
  ChooseEntry(10);
  struct Case {
    int chapter;
    int selected;      // the tree position afterwards
    int current;       // Module1's current chapter afterwards
    bool errorDialog;  // "Invalid index" through the error dialog
  } cases[] = {
      {0, 1, ChapterIntro, false},  // "The Holy Qur'an"
      {-1, 0, ChapterIntro, false},  // "Introduction"
      {115, 0, ChapterIntro, true},
      {-2, 0, ChapterIntro, true},
      {114, 115, 114, false},
  };
  for (const Case& c : cases) {
    DialogAnswerer answers(gui::mrOk);
    Go(c.chapter, 1);
    EXPECT_EQ(SelectedIndex(), c.selected) << c.chapter;
    EXPECT_EQ(Main().Module1->CurrentChapter(), c.current) << c.chapter;
    if (c.errorDialog) {
      ASSERT_EQ(answers.shown().size(), 1u) << c.chapter;
      EXPECT_EQ(answers.shown()[0].heading, "A Software Error has occured!");
      EXPECT_EQ(answers.shown()[0].message,
                "The following Software error has occured: - \r\n\r\n\"Invalid index\"\r\n\r\n\r\n\r\n"
                "If this problem persists, please report it.");
      EXPECT_EQ(answers.shown()[0].caption, " Error!");
    } else {
      EXPECT_TRUE(answers.shown().empty()) << c.chapter;
    }
  }
  // The program carries on after the error.
  Go(2, 1);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 2);
  // A chapter field whose text is no number reads as its minimum, 1.
  Go("two", 1);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 1);
}

TEST_F(MainWindowTest, EnterInASpinFieldRunsGoThroughTheDefaultButtonAndAgainOnItsRelease) {
  StartMain();
  int changes = 0;
  CountChanges(changes);
  auto enter = [](QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(target, &press);
    // The release goes to whatever has the focus by then.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &release);
  };
  // A new chapter: Go moves the focus to the tree, so the release does not reach the field.
  Main().spnChap->SetValue(3);
  Main().spnVerse->SetValue(7);
  Main().spnVerse->setFocus();
  enter(Main().spnVerse);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 3);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Main().trvQuran->hasFocus());
  const int at7 = ScrollPos();
  EXPECT_GT(at7, 0);
  // The chapter shown: the press scrolls, and the release in the field runs Go once more.
  Main().spnVerse->SetValue(9);
  Main().spnChap->setFocus();
  int runs = 0;
  const auto go = Main().btnGo->OnClick;
  Main().btnGo->OnClick = [&](QObject* s) {
    ++runs;
    go(s);
  };
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(Main().spnChap, &press);
  EXPECT_EQ(runs, 1);
  const int at9 = ScrollPos();
  EXPECT_GT(at9, at7);
  Main().Browser->verticalScrollBar()->setValue(0);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(Main().spnChap, &release);
  EXPECT_EQ(ScrollPos(), at9);
  EXPECT_EQ(runs, 1);  // the release runs Go itself, not through the button
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Main().spnChap->hasFocus());
}

TEST_F(MainWindowTest, TheVerseLimitFollowsTheChapterOnlyWhenTheVerseFieldChanges) {
  StartMain();
  Main().spnChap->SetValue(2);
  Main().spnVerse->SetValue(5);
  EXPECT_EQ(Main().spnVerse->MaxValue(), 286);
  Main().spnChap->SetValue(1);
  EXPECT_EQ(Main().spnVerse->MaxValue(), 286);
  Main().spnVerse->SetValue(6);
  EXPECT_EQ(Main().spnVerse->MaxValue(), 7);
  // A chapter outside 1..114 leaves the limit as it was, without an error.
  DialogAnswerer answers(gui::mrOk);
  Main().spnChap->SetText("200");
  Main().spnVerse->SetText("3");
  EXPECT_EQ(Main().spnVerse->MaxValue(), 7);
  EXPECT_TRUE(answers.shown().empty());
}

TEST_F(MainWindowTest, EveryNavigationTheWrapperDidNotStartIsCancelled) {
  StartMain();
  ChooseEntry(3);
  const QString page = Main().Browser->toHtml();
  const int links = Main().Browser->Document()->Links().Length();
  for (const char* target : {"002.255", "http://www.brevanor.example/", "#top", "notes.html"}) {
    bool cancelled = false;
    bool writing = true;
    const auto handler = Main().Browser->OnBeforeNavigate2;
    Main().Browser->OnBeforeNavigate2 = [&](QObject* s, const std::string& url, bool& cancel) {
      handler(s, url, cancel);
      cancelled = cancel;
      writing = Main().Browser->Writing;
    };
    emit Main().Browser->anchorClicked(QUrl(QString::fromUtf8(target)));
    Main().Browser->OnBeforeNavigate2 = handler;
    Pump(50);
    EXPECT_TRUE(cancelled) << target;
    EXPECT_FALSE(writing) << target;
    EXPECT_EQ(Main().Browser->toHtml(), page) << target;
    EXPECT_EQ(Main().Browser->Document()->Links().Length(), links) << target;
  }
  // The wrapper's own writing is let through.
  ChooseEntry(4);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 3);
  EXPECT_EQ(Main().Browser->Document()->Links().Length(), 200);
}

TEST_F(MainWindowTest, EachCompletedNavigationAttachesTheUIHandler) {
  StartMain();
  ASSERT_TRUE(Main().UIHandler);
  EXPECT_EQ(Main().Browser->Document()->UIHandler(), static_cast<browser::IDocHostUIHandler*>(Main().UIHandler.Get()));
  Main().Browser->Document()->SetUIHandler(nullptr);
  Main().Browser->Writing = true;  // a navigation of the wrapper's own
  Main().Browser->Navigate("about:blank");
  Main().Browser->Writing = false;
  ASSERT_TRUE(WaitFor([] { return Main().Browser->Document()->UIHandler() != nullptr; }));
  EXPECT_EQ(Main().Browser->Document()->UIHandler(), static_cast<browser::IDocHostUIHandler*>(Main().UIHandler.Get()));
}

TEST_F(MainWindowTest, TheBusyStatesLockTheNavigationAndShowTheirCursorAndImage) {
  StartMain();
  struct Case {
    TBusyState state;
    bool navigation;  // the panel and the Tools and Options menus usable
    gui::TCursor cursor;
    int image;
  } cases[] = {
      {bsBuilding, false, gui::crAppStart, 2},
      {bsWaiting, false, gui::crHourGlass, 1},  // the lock stays as it was
      {bsIdle, true, gui::crDefault, 0},
      {bsWaiting, true, gui::crHourGlass, 1},
      {bsLocked, false, gui::crDefault, 0},
      {static_cast<TBusyState>(9), true, gui::crDefault, 0},
  };
  for (const Case& c : cases) {
    Main().SetBusy(c.state);
    EXPECT_EQ(Main().pnlNav->isEnabled(), c.navigation) << int(c.state);
    EXPECT_EQ(Main().mnuiTools->menuAction()->isEnabled(), c.navigation) << int(c.state);
    EXPECT_EQ(Main().mnuiOptions->menuAction()->isEnabled(), c.navigation) << int(c.state);
    EXPECT_TRUE(Main().File1->menuAction()->isEnabled());
    EXPECT_EQ(gui::ScreenCursor(), c.cursor) << int(c.state);
    EXPECT_EQ(Main().imglStatus->Tag, c.image) << int(c.state);
    // The status panel shows that image: every opaque pixel of it.
    const QImage bar = Main().StatusBar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage expected;
    ASSERT_TRUE(Main().imglStatus->GetBitmap(c.image, expected));
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    const QPoint at = Main().StatusBar->PanelRect(0).topLeft();
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        if (qAlpha(expected.pixel(x, y)) == 255 && bar.pixel(at.x() + x, at.y() + y) != expected.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << int(c.state);
  }
}

TEST_F(MainWindowTest, AFailedDisplayStaysBusyUntilALaterOneCompletes) {
  StartMain();
  // A module whose text was never loaded: the chapter page cannot be built.
  Main().Module2 = std::make_unique<TQuranDLLHelper>(testsupport::ModulePath(2), ExpectedFingerprintModule2, false);
  DialogAnswerer answers(gui::mrOk);
  // As a click on the entry: the error goes to the application's handling.
  gui::CallHandled(Main().trvQuran, [] { ChooseEntry(5); });
  EXPECT_EQ(answers.headings(), std::vector<std::string>{"A Software Error has occured!"});
  EXPECT_FALSE(Main().pnlNav->isEnabled());
  EXPECT_EQ(gui::ScreenCursor(), gui::crAppStart);
  ChooseEntry(0);
  EXPECT_TRUE(Main().pnlNav->isEnabled());
  EXPECT_EQ(gui::ScreenCursor(), gui::crDefault);
}

TEST_F(MainWindowTest, MissingFontsGiveOneWarningEachInOrder) {
  StartMain();
  gui::SetFontFamiliesHook([] { return QStringList{"Some Other Font"}; });
  DialogAnswerer answers(gui::mrOk);
  Main().CheckFonts();
  gui::SetFontFamiliesHook(nullptr);
  ASSERT_EQ(answers.shown().size(), 3u);
  const char* fonts[] = {"MS Sans Serif", "Verdana", "Orvalune Quran Symbols"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(answers.shown()[i].caption, " Warning!");
    EXPECT_EQ(answers.shown()[i].heading, "Required Font Missing");
    EXPECT_EQ(answers.shown()[i].message, std::string("The font named \"") + fonts[i] +
                                              "\" which Brevanor requires is missing.\r\n\r\n"
                                              "Please install this font, otherwise certain text may not appear correctly.");
  }
}

TEST_F(MainWindowTest, MaximiseTakesEffectAtTheStartUpTimerNotBefore) {
  {
    TSettings s{};
    DefaultSettings(s);
    s.Maximise = true;
    s.NewsOnStart = false;
    Settings = s;
    SaveSettings();
  }
  QElapsedTimer clock;
  clock.start();
  StartMain();
  DialogAnswerer answers(gui::mrOk);
  // Watched on every pass of the loop rather than at a fixed moment, so a slow start cannot
  // make the timer look early: the window is not maximised while the timer still runs.
  bool maximisedEarly = false;
  ASSERT_TRUE(WaitFor([&] {
    if (Main().tmrStartUp->Enabled() && Main().WindowState() == gui::wsMaximized) maximisedEarly = true;
    return !Main().tmrStartUp->Enabled();
  }));
  EXPECT_FALSE(maximisedEarly);
  EXPECT_GE(clock.elapsed(), 3000);
  EXPECT_EQ(Main().WindowState(), gui::wsMaximized);
  EXPECT_TRUE(answers.shown().empty());  // the fonts are installed
  // The 300 ms timer has written the welcome page once more and stopped.
  EXPECT_FALSE(Main().tmrStartUp2->Enabled());
}

TEST_F(MainWindowTest, ApplySettingsBeforeReadyChangesColoursOnlyAfterwardsItRebuilds) {
  CreateMain();
  TSettings s{};
  DefaultSettings(s);
  Main().ApplySettings(s);
  EXPECT_EQ(Main().trvQuran->Selected(), nullptr);
  EXPECT_EQ(Main().Module1->CurrentChapter(), ChapterNone);
  Main().Show();
  ASSERT_TRUE(WaitFor([] { return Main().Ready; }));
  ChooseEntry(20);
  s.ColorScheme = scBlue;
  s.ColorWordHL = scAqua;
  int changes = 0;
  CountChanges(changes);
  Main().ApplySettings(s);
  EXPECT_EQ(SelectedIndex(), 20);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 19);
  EXPECT_EQ(changes, 0);  // the same entry: shown once more by ApplySettings itself
  EXPECT_EQ(Main().trvQuran->HotTrackColor(), SchemeHighlightColor(scAqua));
  EXPECT_EQ(Main().SchemeStore->WallPaper(), SchemeWallpaper(scBlue).toImage());
  EXPECT_EQ(Main().AppliedSettings.ColorScheme, scBlue);
}

// Before any settings are applied (the splash is painted then, and a failed module check shows
// its message then), the store already holds the Green wallpaper, and the splash's strip,
// linked to the scheme as the main window is made, shows it, not a black fill.
TEST_F(MainWindowTest, TheSchemeStoreHoldsTheGreenWallpaperFromCreation) {
  CreateMain();
  const QImage green = SchemeWallpaper(scGreen).toImage();
  EXPECT_EQ(Main().SchemeStore->WallPaper(), green);
  ASSERT_EQ(frmInit->spnlName->Scheme(), Main().Scheme);
  const QImage strip = frmInit->spnlName->grab().toImage();
  ASSERT_GT(strip.width(), 200);
  // The right part of the strip, clear of the version text.
  int differing = 0;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = strip.width() - 120; x < strip.width(); ++x)
      differing += strip.pixel(x, y) != green.pixel(x % green.width(), y % green.height());
  EXPECT_EQ(differing, 0);
}

TEST_F(MainWindowTest, TheEndOfSessionQueryAsksAndEndsOnlyOnYes) {
  StartMain();
  {
    DialogAnswerer answers(gui::mrNo);
    EXPECT_FALSE(Main().EndSessionQuery->Query());
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].heading, "Windows Log off/Shutdown");
    EXPECT_EQ(answers.shown()[0].message, "Windows is trying to Shutdown Brevanor, would you like to do so?");
    EXPECT_FALSE(app_->Terminated());
  }
  DialogAnswerer answers(gui::mrYes);
  EXPECT_TRUE(Main().EndSessionQuery->Query());
  EXPECT_TRUE(app_->Terminated());
  // The windows go with the application, and the settings are saved then.
  QFile::remove(QString::fromStdString(testsupport::SettingsFilePath()));
  app_.reset();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(testsupport::SettingsFilePath())));
}

TEST_F(MainWindowTest, ExitEndsTheMessageLoop) {
  StartMain();
  QTimer::singleShot(0, [] { Main().mnuExit->trigger(); });
  app_->Run();
  EXPECT_TRUE(app_->Terminated());
}

TEST_F(MainWindowTest, AnExceptionInATimerReachesTheErrorDialogAndTheProgramCarriesOn) {
  StartMain();
  DialogAnswerer answers(gui::mrOk);
  gui::TTimer failing(nullptr);
  failing.SetInterval(10);
  failing.OnTimer = [&](QObject*) {
    failing.SetEnabled(false);
    throw rtl::ERangeError();
  };
  ASSERT_TRUE(WaitFor([&] { return !answers.shown().empty(); }));
  EXPECT_EQ(answers.shown()[0].message,
            "The following Software error has occured: - \r\n\r\n\"Range check error\"\r\n\r\n\r\n\r\n"
            "If this problem persists, please report it.");
  ChooseEntry(3);
  EXPECT_EQ(Main().Module1->CurrentChapter(), 2);
}

}  // namespace
