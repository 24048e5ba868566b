/*
 * Checks how a form's border style and icons turn into Qt window flags, where a centred form
 * lands, and which window owns a modal form. The flag and placement functions are tried on plain
 * values; the other checks build forms, which need a gui::TApplication alive first. What holds
 * only while a form is modal is read by WhileModal, which runs a callback inside the modal loop
 * and then ends it. Callbacks store results in locals that are compared after the loop returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/windowframe.h"
#include "tests/support/test_support.h"

namespace {

// Shows FORM modally, runs ACTION from inside its modal loop and closes it afterwards.
void WhileModal(gui::TForm& form, const std::function<void()>& action) {
  // The timer has to be queued before ShowModal blocks; it fires once the modal loop handles
  // events. The form is its context object, so a form destroyed earlier cancels the call.
  QTimer::singleShot(0, &form, [&form, action] {
    action();
    // Ends the modal loop, so ShowModal returns only after the action has run and its captured
    // locals can be read.
    form.SetModalResult(gui::mrOk);
  });
  form.ShowModal();
}

// A widget has a window handle only once its native window exists, so call this on a form that is
// being shown.
QWindow* TransientParentOf(gui::TForm& form) { return form.windowHandle()->transientParent(); }

}  // namespace

TEST(WindowFrame, FlagsFollowBorderStyleAndBorderIcons) {
  constexpr unsigned all = gui::biSystemMenu | gui::biMinimize | gui::biMaximize;
  struct Case {
    const char* form;
    gui::TBorderStyle style;
    unsigned icons;
    Qt::WindowType type;
    // Close follows biSystemMenu in every row. Minimise and maximise also depend on the style: the
    // message dialog is given all icons and still gets only close.
    bool close, minimise, maximise, sizeable;
  } cases[] = {
      {"main window", gui::bsSizeable, all, Qt::Window, true, true, true, true},
      {"news window", gui::bsSizeable, gui::biSystemMenu, Qt::Window, true, false, false, true},
      {"single frame, all icons", gui::bsSingle, all, Qt::Window, true, true, false, false},
      {"message dialog", gui::bsDialog, all, Qt::Dialog, true, false, false, false},
      {"about box", gui::bsDialog, 0, Qt::Dialog, false, false, false, false},
      {"preferences", gui::bsDialog, 0, Qt::Dialog, false, false, false, false},
      {"Juz list", gui::bsToolWindow, all, Qt::Tool, true, false, false, false},
      {"sizeable tool window", gui::bsSizeToolWin, all, Qt::Tool, true, false, false, true},
  };
  gui::TApplication app;
  for (const Case& c : cases) {
    const Qt::WindowFlags flags = gui::FormWindowFlags(c.style, c.icons, false);
    // The mask strips the hints. The types share bits (Qt::Dialog contains Qt::Window), so the
    // type is compared whole rather than tested bit by bit.
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.type) << c.form;
    // Without CustomizeWindowHint Qt would add its default title bar buttons, and the icons left
    // out could still show.
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint)) << c.form;
    EXPECT_FALSE(flags & Qt::FramelessWindowHint) << c.form;
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close) << c.form;
    EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), c.close) << c.form;
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise) << c.form;
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise) << c.form;
    // Only bsDialog uses this hint; the other fixed styles keep their size through equal minimum
    // and maximum sizes, checked below.
    EXPECT_EQ(bool(flags & Qt::MSWindowsFixedSizeDialogHint), c.style == gui::bsDialog) << c.form;

    // A form of that style asks the window system for those flags and, unless sizeable, keeps
    // its size.
    gui::TForm form;
    form.SetBorderStyle(c.style);
    form.SetBorderIcons(c.icons);
    form.SetClientSize(300, 200);
    EXPECT_EQ(form.windowFlags(), flags) << c.form;
    EXPECT_EQ(form.minimumSize() == form.maximumSize(), !c.sizeable) << c.form;
  }
}

TEST(WindowFrame, NoFrameAndStayOnTop) {
  const Qt::WindowFlags splash = gui::FormWindowFlags(gui::bsNone, gui::biSystemMenu, true);
  // testFlags needs both bits set, while the & in the next check fails if either bit is present,
  // even though biSystemMenu was asked for.
  EXPECT_TRUE(splash.testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(splash & (Qt::WindowCloseButtonHint | Qt::WindowTitleHint));
  EXPECT_FALSE(gui::FormWindowFlags(gui::bsDialog, 0, false) & Qt::WindowStaysOnTopHint);
}

TEST(WindowFrame, CentredPlaceCountsTheFrame) {
  struct Case {
    QRect area;
    QSize client;
    QMargins frame;
    // Top left corner of the client area, not of the frame. Second row: (1280 - 405) / 2 = 437
    // plus the left border 1 gives 438; (1024 - 228) / 2 = 398 plus the title bar 20 gives 418.
    // The last row adds the area's own origin: 1280 + 296 + 4 = 1580.
    QPoint place;
  } cases[] = {
      {{0, 0, 1280, 1024}, {403, 207}, {}, {438, 408}},
      // A title bar of 20 and borders of 1: the frame 405 x 228 is centred, the client below it.
      {{0, 0, 1280, 1024}, {403, 207}, {1, 20, 1, 1}, {438, 418}},
      {{0, 0, 1280, 1024}, {794, 599}, {1, 20, 1, 5}, {243, 220}},
      {{1280, 100, 800, 600}, {200, 100}, {4, 30, 4, 4}, {1580, 363}},
  };
  for (const Case& c : cases) {
    const QPoint place = gui::CentredClientPlace(c.area, c.client, c.frame);
    EXPECT_EQ(place, c.place);
    const QRect outer = QRect(place, c.client).marginsAdded(c.frame);
    // Halving an odd remainder drops half a pixel, so the centres may differ by one.
    EXPECT_LE(std::abs(outer.center().x() - c.area.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - c.area.center().y()), 1);
  }
}

TEST(WindowFrame, EveryShowingPutsTheFrameAtTheSameCentredPlace) {
  gui::TApplication app;
  gui::TForm dlg;
  dlg.SetBorderStyle(gui::bsDialog);
  dlg.SetPosition(gui::poScreenCenter);
  dlg.SetClientSize(403, 207);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();

  QRect first;
  WhileModal(dlg, [&] { first = dlg.frameGeometry(); });
  // frameGeometry includes the title bar and borders; taking the margins off must leave the client
  // size that was set.
  EXPECT_EQ(first.marginsRemoved(dlg.windowHandle()->frameMargins()).size(), QSize(403, 207));
  EXPECT_LE(std::abs(first.center().x() - screen.center().x()), 1) << first.x();
  EXPECT_LE(std::abs(first.center().y() - screen.center().y()), 1) << first.y();
  for (int i = 0; i < 2; ++i) {
    QRect again;
    WhileModal(dlg, [&] { again = dlg.frameGeometry(); });
    EXPECT_EQ(again, first) << "showing " << i + 2;
  }
  // Moved by the user, it comes back to the middle at its next showing.
  dlg.Show();
  // Both pos and move count the frame, so this shifts the whole window by exactly 50 and 70.
  dlg.move(dlg.pos() + QPoint(50, 70));
  dlg.Hide();
  dlg.Show();
  EXPECT_EQ(dlg.frameGeometry(), first);
}

TEST(WindowFrame, ModalFormBelongsToTheWindowThatOpenedIt) {
  gui::TApplication app;
  gui::TForm* main = nullptr;
  app.CreateForm(main);
  gui::TForm* first = nullptr;
  app.CreateForm(first);
  gui::TForm* second = nullptr;
  app.CreateForm(second);
  first->SetBorderStyle(gui::bsDialog);
  second->SetBorderStyle(gui::bsDialog);

  // Before the main form shows, a modal form has no window of ours to belong to.
  WhileModal(*first, [&] { EXPECT_EQ(TransientParentOf(*first), nullptr); });

  main->Show();
  // Activation arrives later from the window system. The owner is taken from the active window, so
  // the modal form must not open before main is active.
  ASSERT_TRUE(testsupport::WaitFor([&] { return QApplication::activeWindow() == main; }));
  QWindow* firstOwner = nullptr;
  QWindow* secondOwner = nullptr;
  WhileModal(*first, [&] {
    firstOwner = TransientParentOf(*first);
    // Needed before the second form opens, or main could still be the active window and become its
    // owner.
    EXPECT_TRUE(testsupport::WaitFor([&] { return QApplication::activeWindow() == first; }));
    WhileModal(*second, [&] { secondOwner = TransientParentOf(*second); });
  });
  EXPECT_EQ(firstOwner, main->windowHandle());
  EXPECT_EQ(secondOwner, first->windowHandle());

  // With no active form, as when another program has the focus, the main form owns it.
  main->Hide();
  main->Show();
  QWindow* owner = nullptr;
  // Unlike above, nothing waits for activation here: main has to be the owner whether or not it is
  // active yet.
  WhileModal(*second, [&] {
    first->Hide();
    owner = TransientParentOf(*second);
  });
  EXPECT_EQ(owner, main->windowHandle());
}
