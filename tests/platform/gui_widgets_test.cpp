/*
 * Drives the spin edit, gauge, check list, status bar and timer with setters, key and focus events
 * and, for the timer, a running application loop. Painting is checked by grabbing a widget into an
 * image and reading single pixels. Events are counted or collected by handlers that the tests
 * install, usually after the starting values are set, so the set-up does not count. An error
 * thrown in a spin edit's or timer's handler must end in the application's OnException while the
 * control carries on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/button.h"
#include "platform/gui/checklistbox.h"
#include "platform/gui/form.h"
#include "platform/gui/gauge.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/spinedit.h"
#include "platform/gui/statusbar.h"
#include "platform/gui/timer.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/test_support.h"

using namespace gui;

namespace {

// Sends the event directly, so the widget need not have had the real focus. For the spin edit this
// is the moment when a typed number is brought into its limits.
void LoseFocus(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

// A key pressed and released on W, as the keyboard delivers it.
void KeyClick(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Replaces the whole text: Backspace deletes the selection, then each character is sent as a key.
// A letter gets its own key code, so "c" is Qt::Key_A + 2; other characters carry only their text.
// An empty text leaves just the deletion.
void TypeInto(TSpinEdit& spin, const QString& text) {
  spin.selectAll();
  KeyClick(&spin, Qt::Key_Backspace);
  for (QChar c : text) KeyClick(&spin, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown, c);
}

}  // namespace

TEST(SpinEdit, ValueRulesOfTheField) {
  QWidget parent;
  TSpinEdit spin(&parent);
  spin.SetMinValue(1);
  spin.SetMaxValue(286);
  struct Case {
    const char* typed;
    int32_t value;       // as read while the field has the focus
    int32_t afterLeave;  // once it has lost the focus
    const char* textAfterLeave;
  } cases[] = {
      {"255", 255, 255, "255"}, {"0", 0, 1, "1"},       {"-1", -1, 1, "1"},
      {"500", 500, 286, "286"}, {"", 1, 1, ""},         {"-", 1, 1, "-"},
      {"1.5", 1, 1, "1.5"},     {"abc", 1, 1, ""},  // letters cannot be typed at all
  };
  // Reading does not limit a typed number: 500 is read as 500 until the field is left, and then
  // becomes 286, text included. Text without a number, such as "-", reads as the minimum of 1 but
  // is left standing when the focus goes.
  for (const auto& c : cases) {
    TypeInto(spin, c.typed);
    EXPECT_EQ(spin.Value(), c.value) << c.typed;
    LoseFocus(&spin);
    EXPECT_EQ(spin.Value(), c.afterLeave) << c.typed;
    EXPECT_EQ(spin.Text(), c.textAfterLeave) << c.typed;
  }
  // A text set by the program that is no number reads as the minimum too.
  spin.SetText("x7");
  EXPECT_EQ(spin.Value(), 1);
  // Limits are stored only; the value is brought into them when written.
  spin.SetValue(200);
  spin.SetMaxValue(7);
  EXPECT_EQ(spin.Value(), 200);
  spin.SetValue(200);
  EXPECT_EQ(spin.Value(), 7);
  // Equal limits mean no limit.
  spin.SetMinValue(0);
  spin.SetMaxValue(0);
  spin.SetValue(-40);
  LoseFocus(&spin);
  EXPECT_EQ(spin.Value(), -40);
}

TEST(SpinEdit, ChangeFiresOnEveryChangeAndArrowsStepWithinTheRange) {
  QWidget parent;
  TSpinEdit spin(&parent);
  spin.SetMinValue(1);
  spin.SetMaxValue(3);
  spin.SetValue(1);
  int changes = 0;
  spin.OnChange = [&](QObject* sender) {
    EXPECT_EQ(sender, &spin);
    ++changes;
  };
  spin.SetValue(2);
  EXPECT_EQ(changes, 1);
  spin.SetValue(2);  // same text: no change
  EXPECT_EQ(changes, 1);
  TypeInto(spin, "12");  // the deletion and two keys: three changes
  EXPECT_EQ(changes, 4);
  // Typing was allowed to reach 12, past the maximum, so the value is set back to 2 before
  // stepping. The first step gives 3, the second is held there, and 3 - 5 = -2 is held at the
  // minimum of 1.
  spin.SetValue(2);
  spin.stepBy(1);
  spin.stepBy(1);
  EXPECT_EQ(spin.Value(), 3);
  spin.stepBy(-5);
  EXPECT_EQ(spin.Value(), 1);
  // An error in the handler goes to the application, and the value is still written.
  gui::TApplication app;
  std::vector<std::string> errors;
  app.OnException = [&](QObject*, const rtl::Exception& e) { errors.push_back(e.Message()); };
  // The handler throws in the middle of SetValue, yet SetValue must return normally and the new
  // value must stand.
  spin.OnChange = [](QObject*) { throw rtl::ERangeError(); };
  spin.SetValue(3);
  EXPECT_EQ(spin.Value(), 3);
  EXPECT_EQ(errors, std::vector<std::string>{"Range check error"});
}

TEST(SpinEdit, EnterPressesTheFormsDefaultButtonAndReachesKeyUp) {
  gui::TApplication app;
  TForm form;
  auto* spin = new TSpinEdit(&form);
  auto* go = new TButton(&form);
  go->SetDefault(true);
  int clicks = 0;
  go->OnClick = [&](QObject*) { ++clicks; };
  std::vector<uint16_t> released;
  spin->OnKeyUp = [&](QObject*, uint16_t& key, TShiftState) { released.push_back(key); };
  spin->SetMaxValue(9);
  spin->SetValue(5);
  form.Show();
  EXPECT_EQ(spin->Text(), "5");  // showing keeps the text
  spin->setFocus();
  // Return pressed in the spin edit clicks the form's default button, although the focus is
  // elsewhere. The release still reaches the spin edit, where the handler gets it as VK_RETURN.
  KeyClick(spin, Qt::Key_Return, "\r");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(released, std::vector<uint16_t>{VK_RETURN});
}

TEST(Gauge, ShowsThePercentageDoneOverTheBar) {
  QWidget parent;
  TGauge gauge(&parent);
  gauge.setGeometry(0, 0, 161, 13);
  gauge.SetForeColor(clSilver);
  gauge.SetBackColor(clGray);
  gauge.SetMaxValue(113);
  struct Case {
    // Progress is held between 0 and the maximum, so 200 becomes 113 and -5 becomes 0. The
    // percentage is cut and not rounded: 56 of 113 is about 49.6 and gives 49.
    int32_t set, progress, percent;
  } cases[] = {{0, 0, 0}, {56, 56, 49}, {113, 113, 100}, {200, 113, 100}, {-5, 0, 0}};
  for (const auto& c : cases) {
    gauge.SetProgress(c.set);
    EXPECT_EQ(gauge.Progress(), c.progress);
    EXPECT_EQ(gauge.PercentDone(), c.percent);
  }
  gauge.SetProgress(56);
  const QImage img = gauge.grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));        // frame
  // Inside the frame the bar covers x 1 to 159 and y 1 to 11. At 49 percent the fill ends near the
  // middle, so x = 3 is done and x = 157 is not; row 11 is the lowest inner row, clear of the
  // text.
  EXPECT_EQ(img.pixelColor(3, 11), QColor(192, 192, 192));    // done
  EXPECT_EQ(img.pixelColor(157, 11), QColor(128, 128, 128));  // to do
  // The centred text leaves pixels of the other colour in the middle.
  bool text = false;
  // Searches the columns around the centre at x = 80 and stops at the first pixel that has neither
  // bar colour.
  for (int x = 60; x < 100 && !text; ++x)
    for (int y = 2; y < 11 && !text; ++y) text = img.pixelColor(x, y) != QColor(192, 192, 192) &&
                                                 img.pixelColor(x, y) != QColor(128, 128, 128);
  EXPECT_TRUE(text);
  testsupport::SaveScreenshot(&gauge, "gui_gauge");

  EXPECT_THROW(gauge.SetMaxValue(-1), rtl::EInvalidOperation);
  try {
    // Called a second time because EXPECT_THROW checks only the type, and the message is needed
    // here.
    gauge.SetMaxValue(-1);
  } catch (const rtl::EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Value must be between 1 and 2147483647");
  }
  // The progress was 56, so lowering the maximum to 10 must pull it down as well.
  gauge.SetMaxValue(10);
  EXPECT_EQ(gauge.Progress(), 10);
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the widget still paints itself while being counted.
    return false;
  }
};

TEST(Gauge, AStepThatChangesNothingVisibleIsNotPaintedButTheLastStepIs) {
  QWidget parent;
  TGauge gauge(&parent);
  gauge.setGeometry(0, 0, 161, 13);
  parent.show();
  gauge.SetMaxValue(6349);
  // Lets the paintings caused by showing happen now, before the counter is installed.
  QApplication::processEvents();
  PaintCounter counter;
  gauge.installEventFilter(&counter);
  // No events are processed in this loop, so a painting is counted only if SetProgress brings it
  // about before it returns.
  for (int i = 0; i <= 6349; ++i) gauge.SetProgress(i);
  // At most one painting per pixel of the bar or per whole percent.
  EXPECT_GT(counter.paints, 100);
  // The bar is 161 - 2 = 159 pixels wide inside its frame and there are 101 whole percentages from
  // 0 to 100, so 6350 steps may cause at most 260 paintings.
  EXPECT_LE(counter.paints, 159 + 101);
  const QImage img = gauge.grab().toImage();
  EXPECT_EQ(img.pixelColor(158, 11), QColor(Qt::black));  // filled to the end in the fore colour
}

TEST(CheckListBox, ItemsFoundByTextAndUserChecksReported) {
  QWidget parent;
  TCheckListBox list(&parent);
  int clicks = 0;
  list.OnClickCheck = [&](QObject*) { ++clicks; };
  EXPECT_EQ(list.Add("Maximise on startup"), 0);
  EXPECT_EQ(list.Add("News on startup (if connected)"), 1);
  list.SetChecked(1, true);
  EXPECT_EQ(clicks, 0);  // set by the program: no event
  EXPECT_FALSE(list.Checked(0));
  EXPECT_TRUE(list.Checked(1));
  // The search ignores case; a text that is not in the list gives -1.
  EXPECT_EQ(list.IndexOf("NEWS ON STARTUP (IF CONNECTED)"), 1);
  EXPECT_EQ(list.IndexOf("Show tips at startup"), -1);
  // Changes the item itself and not through SetChecked, so it counts as the user's doing and
  // raises the event.
  list.item(0)->setCheckState(Qt::Checked);  // what a click on the box does
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(list.Checked(0));
  EXPECT_THROW(list.Checked(2), rtl::EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(StatusBar, OwnerDrawnPanelPaintsItsImageAndTextPanelItsText) {
  QWidget parent;
  parent.resize(300, 100);
  TStatusBar bar(&parent);
  bar.resize(bar.width(), 20);
  // The bar keeps its height of 20 and is laid along the lower edge of its parent: y is 100 - 20 =
  // 80 and the width is the full 300.
  Realign(&parent);
  EXPECT_EQ(bar.geometry(), QRect(0, 80, 300, 20));
  bar.AddPanel(18, psOwnerDraw);
  bar.AddPanel(50);
  bar.SetPanelText(1, "Chapter 2");
  TImageList images(nullptr);
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  images.Add(red);
  std::vector<QRect> drawn;
  // Runs during the grab below, and only for the psOwnerDraw panel. The rectangle is the inside of
  // the panel: 18 wide in a bar 20 high leaves 16 by 16, just enough for the image.
  bar.OnDrawPanel = [&](TStatusBar*, int panel, QPainter& canvas, const QRect& rect) {
    drawn.push_back(rect);
    EXPECT_EQ(panel, 0);
    QImage bitmap;
    ASSERT_TRUE(images.GetBitmap(0, bitmap));
    canvas.drawImage(rect.topLeft(), bitmap);
  };
  const QImage img = bar.grab().toImage();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].size(), QSize(16, 16));
  EXPECT_EQ(img.pixelColor(drawn[0].topLeft()), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(drawn[0].bottomRight()), QColor(Qt::red));
  // The last panel reaches the right edge.
  EXPECT_EQ(bar.PanelRect(1).right(), 300 - 2);
  QImage none;
  // An index without an image gives false and leaves the null image as it was.
  EXPECT_FALSE(images.GetBitmap(1, none));
  EXPECT_TRUE(none.isNull());
}

TEST(Timer, ExceptionsOfTheHandlerGoToTheApplicationAndTheTimerRunsOn) {
  gui::TApplication app;
  TForm* form = nullptr;
  app.CreateForm(form);
  std::vector<std::string> errors;
  app.OnException = [&](QObject* sender, const rtl::Exception& e) {
    EXPECT_NE(sender, nullptr);
    errors.push_back(e.Message());
  };
  TTimer timer(form);
  EXPECT_TRUE(timer.Enabled());
  timer.SetInterval(5);
  int ticks = 0;
  timer.OnTimer = [&](QObject*) {
    // The third tick ends the run but still throws, so its error must be delivered before Run
    // returns.
    if (++ticks == 3) app.Terminate();
    throw rtl::EConvertError("tick " + std::to_string(ticks));
  };
  // Ends the run after three seconds if the ticks stop after an error, so the test fails on the
  // list of errors and does not hang.
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&] { app.Terminate(); });
  watchdog.start(3000);
  app.Run();
  EXPECT_EQ(errors, (std::vector<std::string>{"tick 1", "tick 2", "tick 3"}));
  timer.SetEnabled(false);
  // Leaves time for several intervals of 5 to pass; a disabled timer must not add a tick.
  testsupport::Pump(30);
  EXPECT_EQ(ticks, 3);
}
