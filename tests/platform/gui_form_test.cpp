/*
 * Drives forms through an event loop to check how a modal run ends and how outer size, client size
 * and child layout relate through the window frame. The modal tests queue an action before
 * ShowModal blocks, so the action runs inside the modal loop and decides the returned result.
 * Until a form is shown, its sizes are worked out with an assumed frame; the tests that show one
 * can then compare this with what the window system reports. In each test the application object
 * is made before the first form.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/fonts.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/shape.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/test_support.h"

namespace {

// A dialog with a 200 by 100 client area and two buttons that differ in one point: btnOK is given
// a modal result and btnNone is not. The click handler of btnOK records whether the form was still
// visible while it ran, which tells closing before the handler from closing after it.
class TDialog : public gui::TForm {
 public:
  TDialog() {
    SetBorderStyle(gui::bsDialog);
    SetClientSize(200, 100);
    btnOK = new gui::TButton(this);
    btnOK->SetModalResult(gui::mrOk);
    btnNone = new gui::TButton(this);
    btnOK->OnClick = [this](QObject*) { visibleInClick = isVisible(); };
  }
  gui::TButton* btnOK;
  gui::TButton* btnNone;
  bool visibleInClick = false;
};

// Runs ACTION on the form once its modal loop runs, and returns ShowModal's result.
template <class F>
int ShowModalAnd(gui::TForm& form, F action) {
  // ShowModal blocks, so the action has to be queued first; a zero timer fires only once an event
  // loop runs, which here is the modal one. With the form as context, the call is dropped if the
  // form is destroyed before it fires.
  QTimer::singleShot(0, &form, action);
  return form.ShowModal();
}

}  // namespace

TEST(FormModal, ButtonWithResultClosesAfterItsClickHandler) {
  gui::TApplication app;
  TDialog dlg;
  EXPECT_EQ(ShowModalAnd(dlg, [&] { dlg.btnOK->click(); }), gui::mrOk);
  EXPECT_TRUE(dlg.visibleInClick);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_FALSE(dlg.Modal());
}

TEST(FormModal, ResultsOfButtonsCloseBoxAndTerminate) {
  struct Case {
    const char* what;
    // Runs inside the modal loop and must bring it to an end, at once or through a timer it
    // queues; otherwise ShowModalAnd does not return.
    std::function<void(TDialog&, gui::TApplication&)> act;
    int expected;
  } cases[] = {
      {"close box", [](TDialog& d, gui::TApplication&) { d.close(); }, gui::mrCancel},
      {"button without result, then Yes",
       [](TDialog& d, gui::TApplication&) {
         d.btnNone->click();
         // The second step waits for a later turn of the loop, so a form wrongly closed by the
         // first click would be seen as hidden here. The result is changed to mrYes just before
         // the click, so the value returned is the one the button holds when clicked.
         QTimer::singleShot(0, &d, [&d] {
           EXPECT_TRUE(d.isVisible());
           d.btnOK->SetModalResult(gui::mrYes);
           d.btnOK->click();
         });
       },
       gui::mrYes},
      {"click handler takes the result back, then close box",
       [](TDialog& d, gui::TApplication&) {
         // Replaces the handler set in TDialog. For mrNone to win over the button's mrOk, the form
         // must have received the button's result before the handler runs. The loop then carries
         // on until the close box ends it with mrCancel.
         d.btnOK->OnClick = [&d](QObject*) { d.SetModalResult(gui::mrNone); };
         d.btnOK->click();
         QTimer::singleShot(0, &d, [&d] {
           EXPECT_TRUE(d.isVisible());
           d.close();
         });
       },
       gui::mrCancel},
      {"terminate", [](TDialog&, gui::TApplication& a) { a.Terminate(); }, gui::mrCancel},
  };
  for (auto& c : cases) {
    // A case may change the result or handler of btnOK or terminate the application, so both
    // objects are made anew for each one.
    gui::TApplication app;
    TDialog dlg;
    EXPECT_EQ(ShowModalAnd(dlg, [&] { c.act(dlg, app); }), c.expected) << c.what;
    EXPECT_FALSE(dlg.isVisible()) << c.what;
  }
}

TEST(FormModal, AVisibleFormCannotBeMadeModal) {
  gui::TApplication app;
  TDialog dlg;
  dlg.Show();
  // The call must throw before it enters a modal loop: no action has been queued here that would
  // end one.
  EXPECT_THROW(dlg.ShowModal(), rtl::EInvalidOperation);
}

TEST(FormSize, OuterSizeIncludesTheFrameOfTheBorderStyle) {
  gui::TApplication app;
  TDialog dlg;
  dlg.SetClientSize(442, 147);
  // SetHeight takes the outer height, so the client height becomes 164 less the frame and caption,
  // while the client width stays 442. With bsNone below there is no frame, and the outer height of
  // 259 is the client height too.
  dlg.SetHeight(164);
  EXPECT_EQ(dlg.Height(), 164);
  EXPECT_EQ(dlg.ClientHeight(), 164 - dlg.NonClientHeight());
  EXPECT_EQ(dlg.ClientWidth(), 442);
  dlg.SetBorderStyle(gui::bsNone);
  dlg.SetHeight(259);
  EXPECT_EQ(dlg.ClientHeight(), 259);
}

// An outer size, and a least outer size, hold with the frame the window system reports: the
// classic frame stands in only until the window has been framed.
TEST(FormSize, OuterSizeCountsTheFrameTheWindowSystemReports) {
  struct Case {
    const char* form;
    gui::TBorderStyle style;
    gui::TPosition position;
    QSize outer;
    bool least;  // the outer size is also the least outer size
  } cases[] = {
      {"sizeable, centred, least size", gui::bsSizeable, gui::poScreenCenter, {440, 280}, true},
      {"dialog, centred", gui::bsDialog, gui::poScreenCenter, {426, 392}, false},
      {"sizeable, where designed", gui::bsSizeable, gui::poDesigned, {620, 434}, false},
      {"tool window, where designed", gui::bsToolWindow, gui::poDesigned, {300, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    gui::TApplication app;
    gui::TForm form;
    form.SetBorderStyle(c.style);
    form.SetPosition(c.position);
    form.SetOuterSize(c.outer.width(), c.outer.height());
    if (c.least) form.SetMinOuterSize(c.outer.width(), c.outer.height());
    const QSize classic(form.NonClientWidth(), form.NonClientHeight());
    // Qt's size() leaves the frame out, so before showing it is the outer size less the assumed
    // frame, while Width and Height give back the outer size as set.
    EXPECT_EQ(form.size(), c.outer - classic);
    EXPECT_EQ(QSize(form.Width(), form.Height()), c.outer);

    form.Show();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !form.windowHandle()->frameMargins().isNull(); }));
    const QMargins frame = form.windowHandle()->frameMargins();
    // If the reported frame equalled the assumed one, the checks below would pass without any
    // correction having taken place, so the test stops here.
    ASSERT_NE(QSize(frame.left() + frame.right(), frame.top() + frame.bottom()), classic)
        << "the reported frame shows no difference";
    EXPECT_TRUE(testsupport::WaitFor([&] { return form.frameGeometry().size() == c.outer; }))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    EXPECT_EQ(QSize(form.Width(), form.Height()), c.outer);
    if (c.least) {
      // Qt's minimum size also leaves the frame out; with the reported margins added it must come
      // to 440 by 280 again.
      EXPECT_EQ(form.minimumSize().grownBy(frame), c.outer);
    }
    // Once framed, a new outer height counts that frame at once.
    form.SetHeight(c.outer.height() + 30);
    EXPECT_TRUE(testsupport::WaitFor(
        [&] { return form.frameGeometry().size() == c.outer + QSize(0, 30); }));
  }
}

// The size set last wins: a client size set after an outer size is not changed when the window
// system frames the form.
TEST(FormSize, AClientSizeSetAfterAnOuterSizeStaysWhenFramed) {
  gui::TApplication app;
  gui::TForm form;
  form.SetOuterSize(440, 280);
  form.SetClientSize(300, 200);
  form.Show();
  ASSERT_TRUE(testsupport::WaitFor([&] { return !form.windowHandle()->frameMargins().isNull(); }));
  // The wait above ends as soon as the margins are known. Events are pumped a little longer so
  // that a resize caused by the framing would show before the size is read.
  testsupport::Pump(50);
  EXPECT_EQ(form.size(), QSize(300, 200));
}

TEST(FormSize, CentredOnTheScreenWhenShown) {
  gui::TApplication app;
  TDialog dlg;
  dlg.SetPosition(gui::poScreenCenter);
  dlg.Show();
  // The frame the window system put around it is centred, whatever its size.
  const QRect screen = dlg.screen()->geometry();
  // QRect::center rounds to whole pixels, so an even and an odd extent can differ by one.
  EXPECT_NEAR(dlg.frameGeometry().center().x(), screen.center().x(), 1);
  EXPECT_NEAR(dlg.frameGeometry().center().y(), screen.center().y(), 1);
}

TEST(FormLayout, StoredLayoutFollowsTheOuterHeight) {
  gui::TApplication app;
  gui::TForm form;
  form.SetBorderStyle(gui::bsDialog);
  form.SetColor(gui::clBlack);
  form.SetClientSize(442, 147);
  auto* strip = new gui::TPanel(&form);
  strip->SetBevelOuter(gui::bvNone);
  strip->SetColor(0x3E3E3E);
  // The strip ends at 353 + 89 = 442, the client width, and has the full client height, so
  // aligning it to the right moves nothing yet.
  gui::SetBounds(strip, 353, 0, 89, 147);
  gui::SetAlign(strip, gui::alRight);
  auto* button = new gui::TButton(strip);
  gui::SetBounds(button, 8, 24, 75, 25);
  button->SetCaption("&OK");
  auto* rule = new gui::TShape(&form);
  gui::SetBounds(rule, 12, 28, 325, 3);
  gui::SetAnchors(rule, gui::akLeft | gui::akTop | gui::akRight);
  auto* heading = new gui::TLabel(&form);
  heading->SetAutoSize(false);
  gui::SetBounds(heading, 12, 12, 323, 16);
  heading->SetFont(gui::FontOfHeight("Verdana", 13, gui::fsBold));
  heading->SetFontColor(0x0000FF);
  heading->SetCaption("A &Heading");
  auto* message = new gui::TLabel(&form);
  message->SetAutoSize(false);
  message->SetWordWrap(true);
  gui::SetBounds(message, 20, 40, 328, 92);
  // Anchored on all four sides, the label keeps its distances to the client edges: 442 - 348 = 94
  // on the right and 147 - 132 = 15 at the bottom. These come from the client size in force now,
  // so the height may change only after the layout is stored.
  gui::SetAnchors(message, gui::akLeft | gui::akTop | gui::akRight | gui::akBottom);
  message->SetFont(gui::FontOfHeight("Verdana", 11));
  message->SetFontColor(gui::clWhite);
  message->SetCaption("A message long enough to wrap over more than one line of the label, "
                      "so that the wrapping can be seen.");

  form.SetHeight(240);
  // The outer height of 240 includes a frame whose size depends on the platform, so the growth is
  // measured, not written as a number. The width stays 442, which is why the rule, not anchored at
  // the bottom, must not change at all.
  const int grown = form.ClientHeight() - 147;
  EXPECT_EQ(message->geometry(), QRect(20, 40, 328, 92 + grown));
  EXPECT_EQ(strip->geometry(), QRect(353, 0, 89, form.ClientHeight()));
  EXPECT_EQ(rule->geometry(), QRect(12, 28, 325, 3));
  form.Show();
  testsupport::SaveScreenshot(&form, "gui_stored_layout");
}
