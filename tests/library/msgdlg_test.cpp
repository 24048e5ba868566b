// The message dialog: captions, heading colours, the five button sets, results, the close box,
// heights and the stored layout, with a screenshot of the severe verification failure.
#include "library/controls/msgdlg.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "library/files/filefingerprint.h"
#include "platform/gui/application.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/test_support.h"

namespace {

// A fresh application object owning a fresh dialog for each test.
class MsgDlgTest : public ::testing::Test {
 protected:
  // CreateForm fills the global frmMsgDlg, which ShowMsgDlg and the helpers below all use. The
  // application object owns the form.
  void SetUp() override {
    app_ = std::make_unique<gui::TApplication>();
    app_->CreateForm(frmMsgDlg);
  }
  void TearDown() override {
    // Destroying the application also destroys the dialog and must reset the global pointer, or
    // the next test would start with a dangling one.
    app_.reset();
    EXPECT_EQ(frmMsgDlg, nullptr);
  }

  // Runs SHOW; once the dialog is up and modal, WHILE_SHOWN looks at it and ends it (or not).
  static int ShowAnd(const std::function<int()>& show, const std::function<void()>& while_shown) {
    // Set by the timer callback. It tells a dialog that was really shown from a call that returned
    // without running an event loop.
    bool ran = false;
    // Queued before show() blocks, so the callback runs inside the dialog's own modal loop.
    // WHILE_SHOWN has to lead to the dialog closing, since show() does not return before that.
    QTimer::singleShot(0, [&] {
      ran = true;
      EXPECT_TRUE(frmMsgDlg->isVisible());
      EXPECT_TRUE(frmMsgDlg->Modal());
      while_shown();
    });
    const int result = show();
    // Without this check, a show() that never entered its loop would skip every expectation in
    // WHILE_SHOWN unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(frmMsgDlg->isVisible());
    return result;
  }

  std::unique_ptr<gui::TApplication> app_;
};

TMavButton* Button(int i) {
  TMavButton* const buttons[] = {frmMsgDlg->btnR1, frmMsgDlg->btnR2, frmMsgDlg->btnR3};
  return buttons[i];
}

// The visible buttons as "caption=result" separated by blanks; hidden ones as "-".
std::string ButtonsShown() {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    if (i) s += " ";
    TMavButton* b = Button(i);
    // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
    // depend on the dialog itself being on screen. Two buttons with the third hidden give "Yes=6
    // No=7 -".
    s += b->isVisibleTo(frmMsgDlg) ? b->Caption() + "=" + std::to_string(b->ModalResult()) : "-";
  }
  return s;
}

// Colours compare as 0x00BBGGRR, so 0x0000FFFF in the table below is full red and green, which is
// yellow.
gui::TColor HeadingColour() {
  return gui::FromQColor(frmMsgDlg->lblHeading->palette().color(QPalette::WindowText));
}

// Each set is a sum of single bits: Yes and No make 3, OK is 4 and Cancel is 8, so Yes/No/Cancel
// is 3 + 8 = 11 and OK/Cancel is 4 + 8 = 12. Abort, Retry and Ignore take the next three bits, 16
// + 32 + 64 = 112.
TEST(MsgDlgConstants, ButtonSetsAreTheirMasks) {
  EXPECT_EQ(ButtonsOK, 4);
  EXPECT_EQ(ButtonsYesNoCancel, 11);
  EXPECT_EQ(ButtonsYesNo, 3);
  EXPECT_EQ(ButtonsOKCancel, 12);
  EXPECT_EQ(ButtonsAbortRetryIgnore, 112);
}

// One row of the table: the arguments of a call, how the dialog is ended, and what it must show
// and return.
struct Call {
  TMsgKind kind;
  bool coloured;
  TMsgButtons buttons;
  int press;  // 0..2: that button; -1: the close box
  const char* caption;
  gui::TColor heading;
  const char* shown;
  int result;
};

// One dialog through a sequence of calls, so each call also shows that nothing of the one
// before it remains.
TEST_F(MsgDlgTest, EachCall_SetsCaptionHeadingAndButtons_ReturnsTheResult) {
  // Neighbouring rows mostly differ in kind and in number of buttons, so a caption, colour or
  // button left over from the previous call would fail the next row. The uncoloured rows come
  // last, after coloured ones, to show that the heading goes back to white.
  const Call calls[] = {
      {mkWarning, true, ButtonsAbortRetryIgnore, 1, " Warning!", 0x0000FFFF,
       "Abort=3 Retry=4 Ignore=5", 4},
      {mkConfirmation, true, ButtonsYesNo, 1, " Confirmation!", 0x0000FF00, "Yes=6 No=7 -", 7},
      {mkError, true, ButtonsOK, 0, " Error!", 0x004080FF, "OK=1 - -", 1},
      {mkInformation, true, ButtonsYesNoCancel, 2, " Information!", 0x00FFAD5B,
       "Yes=6 No=7 Cancel=2", 2},
      {mkSevere, true, ButtonsOKCancel, 0, "  Severe/Critical Error!", 0x000000FF,
       "OK=1 Cancel=2 -", 1},
      {mkWarning, true, ButtonsAbortRetryIgnore, 2, " Warning!", 0x0000FFFF,
       "Abort=3 Retry=4 Ignore=5", 5},
      {mkWarning, true, ButtonsAbortRetryIgnore, 0, " Warning!", 0x0000FFFF,
       "Abort=3 Retry=4 Ignore=5", 3},
      {mkConfirmation, true, ButtonsYesNo, 0, " Confirmation!", 0x0000FF00, "Yes=6 No=7 -", 6},
      // The close box gives 2 whatever buttons are shown.
      {mkInformation, true, ButtonsOK, -1, " Information!", 0x00FFAD5B, "OK=1 - -", 2},
      {mkConfirmation, true, ButtonsYesNo, -1, " Confirmation!", 0x0000FF00, "Yes=6 No=7 -", 2},
      // Without colour the heading is white; the caption still names the kind.
      {mkSevere, false, ButtonsOK, 0, "  Severe/Critical Error!", gui::clWhite, "OK=1 - -", 1},
      {mkWarning, false, ButtonsOK, 0, " Warning!", gui::clWhite, "OK=1 - -", 1},
  };
  int n = 0;
  for (const Call& c : calls) {
    // Names the failing row, since all rows share the same expectations.
    SCOPED_TRACE(testing::Message() << "call " << n);
    const std::string heading = "Heading " + std::to_string(n), msg = "Message " + std::to_string(n);
    ++n;
    const int result = ShowAnd(
        [&] { return ShowMsgDlg(c.kind, MsgHeightSmall, c.coloured, heading, msg, c.buttons); },
        [&] {
          EXPECT_EQ(frmMsgDlg->Caption(), c.caption);
          EXPECT_EQ(HeadingColour(), c.heading);
          EXPECT_EQ(frmMsgDlg->lblHeading->Caption(), heading);
          EXPECT_EQ(frmMsgDlg->lblMessage->Caption(), msg);
          EXPECT_EQ(ButtonsShown(), c.shown);
          // close() goes through the close box path, which sets its own result; click() returns
          // the result stored in the button.
          if (c.press < 0)
            frmMsgDlg->close();
          else
            Button(c.press)->click();
        });
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(MsgDlgTest, ShowInformation_IsTheSmallInformationWithOK) {
  const int result = ShowAnd([] { return ShowInformation("Base class", "Nothing set"); }, [] {
    EXPECT_EQ(frmMsgDlg->Caption(), " Information!");
    EXPECT_EQ(HeadingColour(), 0x00FFAD5B);
    EXPECT_EQ(frmMsgDlg->Height(), MsgHeightSmall);
    EXPECT_EQ(ButtonsShown(), "OK=1 - -");
    frmMsgDlg->btnR1->click();
  });
  EXPECT_EQ(result, 1);
}

// Only an exact match with one of the five masks 3, 4, 11, 12 and 112 sets up the buttons. The
// value 5 is 1 + 4, Yes with OK, and matches none of them.
TEST_F(MsgDlgTest, UnknownButtonSet_LeavesTheButtonsAsTheyWere) {
  // Before any showing: the stored captions, all visible, no result, so a click ends nothing.
  int result = ShowAnd([] { return ShowMsgDlg(mkWarning, MsgHeightSmall, true, "h", "m", 5); },
                       [] {
                         EXPECT_EQ(ButtonsShown(), "btnR1=0 btnR2=0 btnR3=0");
                         frmMsgDlg->btnR1->click();
                         // Gives a close that the click might have queued the chance to happen
                         // before visibility is checked.
                         QApplication::processEvents();
                         EXPECT_TRUE(frmMsgDlg->isVisible());
                         // The buttons carry no result here, so the close box is what ends the
                         // modal loop.
                         frmMsgDlg->close();
                       });
  EXPECT_EQ(result, 2);

  // Puts Yes and No in place, so the unmatched sets below have a known state to leave alone.
  ShowAnd([] { return ShowMsgDlg(mkWarning, MsgHeightSmall, true, "h", "m", ButtonsYesNo); },
          [] { frmMsgDlg->btnR1->click(); });
  // A subset or a superset of a known set is no match either.
  for (TMsgButtons set : {TMsgButtons(0), MsgButtonBit(mbYes), TMsgButtons(ButtonsYesNo | 0x80)}) {
    // The three sets are 0, the Yes bit alone, and 3 | 0x80 = 131. In each case No still returns 7
    // from the earlier call.
    result = ShowAnd([&] { return ShowMsgDlg(mkWarning, MsgHeightSmall, true, "h", "m", set); },
                     [] {
                       EXPECT_EQ(ButtonsShown(), "Yes=6 No=7 -");
                       frmMsgDlg->btnR2->click();
                     });
    EXPECT_EQ(result, 7);
  }
}

TEST_F(MsgDlgTest, Keys_EnterPressesTheFocusedButton_EscapeDoesNothing) {
  const int result = ShowAnd(
      [] { return ShowMsgDlg(mkConfirmation, MsgHeightSmall, true, "h", "m", ButtonsYesNo); },
      [] {
        // The dialog is made active first, so that the focus given to the second button can take
        // effect.
        frmMsgDlg->activateWindow();
        frmMsgDlg->btnR2->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key at once, and the events are then processed so that a delayed
        // close would be noticed too.
        QApplication::sendEvent(frmMsgDlg->btnR2, &escape);
        QApplication::processEvents();
        EXPECT_TRUE(frmMsgDlg->isVisible());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Return presses the focused No button, which gives 7; the first button would have given
        // 6.
        QApplication::sendEvent(frmMsgDlg->btnR2, &enter);
      });
  EXPECT_EQ(result, 7);
}

// Reads the form before it is ever shown, so these are the stored sizes, without any height passed
// to ShowMsgDlg.
TEST_F(MsgDlgTest, StoredLayout) {
  TfrmMsgDlg& d = *frmMsgDlg;
  EXPECT_EQ(d.ClientWidth(), 442);
  EXPECT_EQ(d.ClientHeight(), 147);
  EXPECT_EQ(d.BorderStyle(), gui::bsDialog);
  EXPECT_TRUE(d.StayOnTop());
  EXPECT_EQ(d.Color(), gui::clBlack);
  // The strip ends flush with the client area: 353 + 89 = 442.
  EXPECT_EQ(d.Panel1->geometry(), QRect(353, 0, 89, 147));
  EXPECT_EQ(d.Panel1->Color(), 0x3E3E3E);
  // Button positions are relative to the strip. They are 25 high and 28 apart, which leaves gaps
  // of 3.
  EXPECT_EQ(d.btnR1->geometry(), QRect(8, 24, 75, 25));
  EXPECT_EQ(d.btnR2->geometry(), QRect(8, 52, 75, 25));
  EXPECT_EQ(d.btnR3->geometry(), QRect(8, 80, 75, 25));
  for (TMavButton* b : {d.btnR1, d.btnR2, d.btnR3}) {
    EXPECT_EQ(b->parentWidget(), d.Panel1);
    // With neither flag set, Enter acts on the focused button alone and Escape ends nothing, as
    // the key test relies on.
    EXPECT_FALSE(b->Default());
    EXPECT_FALSE(b->Cancel());
  }
  EXPECT_EQ(d.btnR1->nextInFocusChain(), d.btnR2);
  EXPECT_EQ(d.btnR2->nextInFocusChain(), d.btnR3);
  EXPECT_EQ(d.Shape1->geometry(), QRect(12, 28, 325, 3));
  EXPECT_EQ(d.lblHeading->geometry(), QRect(12, 12, 323, 16));
  EXPECT_EQ(d.lblMessage->geometry(), QRect(20, 40, 328, 92));
  EXPECT_TRUE(d.lblMessage->WordWrap());
  EXPECT_FALSE(d.lblHeading->WordWrap());
}

// A taller dialog gives all of its extra height to the message; nothing else moves.
TEST_F(MsgDlgTest, Height_OnlyTheMessageAndTheStripFollowIt) {
  // Large comes first and again after Small, so the layout has to shrink and grow back without
  // adding up earlier changes.
  for (int height : {MsgHeightLarge, MsgHeightMedium, MsgHeightSmall, MsgHeightLarge}) {
    SCOPED_TRACE(height);
    ShowAnd([&] { return ShowMsgDlg(mkError, height, true, "h", "m", ButtonsOK); }, [&] {
      TfrmMsgDlg& d = *frmMsgDlg;
      EXPECT_EQ(d.Height(), height);
      EXPECT_EQ(d.ClientWidth(), 442);
      // Extra client height over the stored 147. For example, a height of 200 with 20 of frame
      // leaves 180 inside, so this is 33 and the message becomes 92 + 33 = 125 high.
      const int grow = d.ClientHeight() - 147;
      // The height is outside, with the frame the window system put around the dialog.
      const QMargins frame = d.windowHandle()->frameMargins();
      EXPECT_EQ(grow, height - 147 - frame.top() - frame.bottom());
      EXPECT_EQ(d.lblMessage->geometry(), QRect(20, 40, 328, 92 + grow));
      EXPECT_EQ(d.Panel1->geometry(), QRect(353, 0, 89, d.ClientHeight()));
      EXPECT_EQ(d.btnR1->geometry(), QRect(8, 24, 75, 25));
      EXPECT_EQ(d.Shape1->geometry(), QRect(12, 28, 325, 3));
      EXPECT_EQ(d.lblHeading->geometry(), QRect(12, 12, 323, 16));
      d.btnR1->click();
    });
  }
}

// QRect's bottom() and right() are the last row and column inside the area, hence <= in both
// loops. The area has to lie within the image.
bool HasPixel(const QImage& img, const QRect& area, gui::TColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (gui::FromQColor(img.pixelColor(x, y)) == colour) return true;
  return false;
}

TEST_F(MsgDlgTest, SevereVerificationFailure_LooksLikeAFinishedDialog) {
  QImage img;
  ShowAnd(
      [] {
        return ShowMsgDlg(mkSevere, MsgHeightLarge, true, "Verification Failed!", VerifyFailedText,
                          ButtonsOK);
      },
      [&] {
        // Lets pending layout and painting finish before the pictures are taken.
        QApplication::processEvents();
        testsupport::SaveScreenshot(frmMsgDlg, "msgdlg_severe");
        // The picture is kept in the outer variable because the click below closes the dialog, and
        // the pixels are examined afterwards.
        img = frmMsgDlg->grab().toImage();
        frmMsgDlg->btnR1->click();
      });
  ASSERT_FALSE(img.isNull());
  // The client height depends on the window frame, so positions near the bottom are counted from
  // the picture's own height.
  const int h = img.height();
  EXPECT_EQ(gui::FromQColor(img.pixelColor(5, 5)), gui::clBlack);             // the form
  EXPECT_EQ(gui::FromQColor(img.pixelColor(400, 5)), 0x3E3E3E);               // the strip
  EXPECT_EQ(gui::FromQColor(img.pixelColor(400, h - 2)), 0x3E3E3E);           // full height
  // The rule covers rows 28 to 30, so 29 is its middle and 28 its upper edge.
  EXPECT_EQ(gui::FromQColor(img.pixelColor(100, 29)), gui::clWhite);          // the rule
  EXPECT_EQ(gui::FromQColor(img.pixelColor(100, 28)), gui::clBlack);          // its outline
  EXPECT_TRUE(HasPixel(img, QRect(12, 12, 323, 16), 0x000000FF));             // red heading
  // The message label ends 15 pixels above the bottom (40 + 92 = 132 of 147), so white pixels in
  // this band show that the text reaches down to the label's end.
  EXPECT_TRUE(HasPixel(img, QRect(20, h - 60, 328, 50), gui::clWhite));       // message's end
  // The strip starts at 353 and the button 8 further in, so 361, 24 is the button's top left
  // corner.
  EXPECT_EQ(gui::FromQColor(img.pixelColor(361, 24)), gui::clSilver);         // OK's frame
  // Rows 52 to 111 take in the places of both the second and the third button, which must be
  // hidden for an OK-only dialog.
  EXPECT_FALSE(HasPixel(img, QRect(361, 52, 75, 60), gui::clSilver));         // nothing below
}

TEST_F(MsgDlgTest, WithoutTheDialog_RaisesInsteadOfShowing) {
  // Takes the dialog away early; the ASSERT stops the test if the global pointer survives, as the
  // next call would then show a modal dialog that nobody ends.
  app_.reset();
  ASSERT_EQ(frmMsgDlg, nullptr);
  EXPECT_THROW(ShowInformation("h", "m"), rtl::EInvalidOperation);
  app_ = std::make_unique<gui::TApplication>();
  app_->CreateForm(frmMsgDlg);
  // 5 is no valid kind. The error has to come before the dialog is shown, so no timer is needed
  // here to end it.
  EXPECT_THROW(ShowMsgDlg(static_cast<TMsgKind>(5), MsgHeightSmall, true, "h", "m", ButtonsOK),
               rtl::ERangeError);
  EXPECT_FALSE(frmMsgDlg->isVisible());
}

}  // namespace
