// The owner-drawn button: its pixels in each state, the hover rules, clicks and repaints.
#include "library/controls/mavbutton.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

// Distinct colours so that every pixel tells which property painted it.
constexpr gui::TColor kBorder = 0x0000FF;     // red
// TColor holds red in its low byte, so 0xFF0000 further down is blue and 0x00FFFF is yellow.
constexpr gui::TColor kHighl = 0x00FF00;      // lime
constexpr gui::TColor kShadw = 0xFF0000;      // blue
constexpr gui::TColor kHighlight = 0x00FFFF;  // yellow

// Converting back to TColor lets a pixel be compared directly with the value given to a colour
// property.
gui::TColor Pixel(const QImage& image, int x, int y) {
  return gui::FromQColor(image.pixelColor(x, y));
}

// The brightest pixel inside the frame: the caption's own colour where a glyph covers it fully.
gui::TColor CaptionColour(const QImage& image) {
  // Starting from black means an image with nothing brighter inside the frame gives black back. On
  // equal sums the first pixel found stays.
  QColor best(Qt::black);
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue()) best = c;
    }
  return gui::FromQColor(best);
}

// Runs several rounds because handling one event can post another, such as a paint request after a
// show, and a single pass could leave it queued.
void Process() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Delivers the event synchronously, so its effect can be checked on return. The buttons argument
// is the state after the event: left for a press, none for a release.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButtons buttons) {
  // The centre lies inside the button, so a release there counts as a click.
  const QPointF pos(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void Press(QWidget* w) { SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton); }
void Release(QWidget* w) { SendMouse(w, QEvent::MouseButtonRelease, Qt::NoButton); }

// Tells the button of an enter without moving the real cursor, so MouseInside() here follows the
// events sent, not the pointer's place.
void Enter(QWidget* w) {
  const QPointF pos(w->width() / 2.0, w->height() / 2.0);
  QEnterEvent event(pos, pos, w->mapToGlobal(pos));
  QApplication::sendEvent(w, &event);
}

void Leave(QWidget* w) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(w, &event);
}

// Drives one button in a shown host window with hand-made events. The host owns the button, so
// button_ is valid only as long as that host lives.
class MavButtonTest : public ::testing::Test {
 protected:
  // May be called again within a test: assigning the new host deletes the old one together with
  // its button, and button_ is then pointed at the new one.
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(200, 100);
    button_ = new TMavButton(host_.get());
    button_->setGeometry(10, 10, 75, 25);
    button_->setText("MMM");
    button_->SetBorderColor(kBorder);
    button_->SetBorderColorHighl(kHighl);
    button_->SetBorderColorShadw(kShadw);
    button_->SetHighlightColor(kHighlight);
    host_->show();
    Process();
  }

  // Grabbing paints the button afresh into an image, so the result shows its current state even
  // when no screen repaint has happened yet. Paints are also counted by an installed PaintCounter.
  QImage Look() { return button_->grab().toImage(); }

  std::unique_ptr<QWidget> host_;
  TMavButton* button_ = nullptr;
};

TEST_F(MavButtonTest, NewButton_HoldsTheStoredLookDefaults) {
  TMavButton b(nullptr);
  EXPECT_EQ(b.BorderColor(), gui::clSilver);
  EXPECT_EQ(b.BorderColorHighl(), gui::clWhite);
  EXPECT_EQ(b.BorderColorShadw(), gui::clGray);
  EXPECT_EQ(b.HighlightColor(), gui::clWhite);
  EXPECT_TRUE(b.HotTrack());
  EXPECT_FALSE(b.Down());
  EXPECT_FALSE(b.Flat());
  EXPECT_FALSE(b.MouseInside());
  // The palette's button text colour is the caption colour without hover, which is why the flat
  // rows in the table below expect clSilver.
  EXPECT_EQ(gui::FromQColor(b.palette().color(QPalette::ButtonText)), gui::clSilver);
}

// One row of the look table: the flags put the button into a state, the three colours are what
// must then be seen.
struct LookCase {
  const char* name;
  bool hover;
  bool pressed;
  bool enabled;
  bool hot_track;
  gui::TColor top_left;      // top row, left column and the top-right / bottom-left corners
  gui::TColor bottom_right;  // right column, bottom row and the bottom-right corner
  gui::TColor caption;
};

TEST_F(MavButtonTest, EachState_PaintsItsFrameAndCaption) {
  const LookCase cases[] = {
      {"flat", false, false, true, true, kBorder, kBorder, gui::clSilver},
      {"pressed from the keyboard stays flat", false, true, true, true, kBorder, kBorder,
       gui::clSilver},
      {"hover raised", true, false, true, true, kHighl, kShadw, kHighlight},
      {"hover without hot tracking", true, false, true, false, kHighl, kShadw, gui::clSilver},
      {"pressed sunken", true, true, true, true, kShadw, kHighl, kHighlight},
      {"disabled", false, false, false, true, kBorder, kBorder, gui::clGray},
      {"disabled under the mouse stays flat", true, false, false, true, kBorder, kBorder,
       gui::clGray},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds a fresh button for each row, so hover, pressed and disabled states don't carry over
    // from the row before.
    SetUp();
    button_->SetHotTrack(c.hot_track);
    // Hover has to come before disabling: a disabled button ignores the enter, and the row
    // "disabled under the mouse" could then not be reached.
    if (c.hover) Enter(button_);
    ASSERT_EQ(button_->MouseInside(), c.hover);
    button_->setEnabled(c.enabled);
    if (c.pressed) button_->setDown(true);  // the pressed state a draw request reports
    const QImage img = Look();
    // With one image pixel per widget pixel the 75 by 25 button gives r = 74 and b = 24, so the
    // middle samples lie at x = 37 and y = 12.
    const int r = img.width() - 1, b = img.height() - 1;
    EXPECT_EQ(Pixel(img, 0, 0), c.top_left);
    EXPECT_EQ(Pixel(img, r / 2, 0), c.top_left);
    EXPECT_EQ(Pixel(img, 0, b / 2), c.top_left);
    EXPECT_EQ(Pixel(img, r, 0), c.top_left);
    EXPECT_EQ(Pixel(img, 0, b), c.top_left);
    EXPECT_EQ(Pixel(img, r, b / 2), c.bottom_right);
    EXPECT_EQ(Pixel(img, r / 2, b), c.bottom_right);
    EXPECT_EQ(Pixel(img, r, b), c.bottom_right);
    // Black one pixel in from two opposite corners shows that the frame is a single pixel thick.
    EXPECT_EQ(Pixel(img, 1, 1), gui::clBlack);
    EXPECT_EQ(Pixel(img, r - 1, b - 1), gui::clBlack);
    EXPECT_EQ(CaptionColour(img), c.caption);
  }
}

// Goes through real press and release events, where the table above sets the pressed state by
// setDown.
TEST_F(MavButtonTest, MousePress_ShowsSunkenThenRaisedAgainOnRelease) {
  Enter(button_);
  Press(button_);
  EXPECT_EQ(Pixel(Look(), 0, 0), kShadw);
  Release(button_);
  // The release doesn't end the hover, so the look returns to raised and not to flat.
  EXPECT_EQ(Pixel(Look(), 0, 0), kHighl);
  testsupport::SaveScreenshot(button_, "mavbutton_hover");
}

TEST(DrawFrameTest, BottomRightFirst_TopLeftOwnsTheOtherCorners) {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::black);
  const gui::TColor tl = 0x00FF00, br = 0xFF0000;
  {
    QPainter p(&img);
    // The rectangle covers x 2 to 7 and y 3 to 7. Both colours lay claim to the corners (7,3) and
    // (2,7), and the top-left colour must win there.
    DrawFrame(p, QRect(2, 3, 6, 5), tl, br);  // right edge 8 and bottom edge 8 exclusive
  }
  // The entries wanting 0 are the neighbours just outside the frame and one point within it,
  // (4,5): the frame must neither spill over nor fill its inside.
  struct {
    int x, y;
    gui::TColor want;
  } const pixels[] = {
      {2, 3, tl}, {7, 3, tl}, {2, 7, tl},  {7, 7, br}, {4, 3, tl},         {2, 5, tl},
      {7, 5, br}, {4, 7, br}, {4, 5, 0},   {8, 3, 0},  {2, 8, 0},          {1, 3, 0},
      {2, 2, 0},  {8, 8, 0},  {7, 4, br},  {3, 7, br},
  };
  for (const auto& px : pixels) {
    SCOPED_TRACE(testing::Message() << px.x << "," << px.y);
    EXPECT_EQ(gui::FromQColor(img.pixelColor(px.x, px.y)), px.want);
  }
}

TEST_F(MavButtonTest, HoverEvents_RaisedOnceEachWithTheButtonAsSender) {
  std::vector<std::string> log;
  // Comparing the sender with button_ makes a wrong sender show up as "?" in the log.
  button_->OnMouseEnter = [&](QObject* s) { log.push_back(s == button_ ? "enter" : "?"); };
  button_->OnMouseExit = [&](QObject* s) { log.push_back(s == button_ ? "exit" : "?"); };
  Enter(button_);
  // A second enter without a leave between changes nothing and must stay silent, and the same goes
  // for the second leave.
  Enter(button_);
  Leave(button_);
  Leave(button_);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

// Tries three conditions that refuse the hover in turn: another widget holding the mouse,
// automatic dragging, and a disabled button.
TEST_F(MavButtonTest, NoHoverLook_WhileTheMouseIsCapturedOrDragIsAutomatic) {
  int entered = 0;
  button_->OnMouseEnter = [&](QObject*) { ++entered; };
  QWidget* other = new QWidget(host_.get());
  other->setGeometry(100, 10, 50, 50);
  other->show();
  // The enter is sent straight to the button, so it arrives despite the grab and the button itself
  // has to turn it down.
  other->grabMouse();
  Enter(button_);
  other->releaseMouse();
  EXPECT_FALSE(button_->MouseInside());

  button_->SetDragMode(dmAutomatic);
  Enter(button_);
  EXPECT_FALSE(button_->MouseInside());

  button_->setEnabled(false);
  // Back to manual dragging, so that being disabled is the one condition left to refuse the enter.
  button_->SetDragMode(dmManual);
  Enter(button_);
  EXPECT_FALSE(button_->MouseInside());
  // The counter spans all three attempts: a refused enter raises no event either.
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(Pixel(Look(), 0, 0), kBorder);
}

TEST_F(MavButtonTest, DisabledWhileHovered_KeepsHoverUntilEnteredAndLeftAgain) {
  Enter(button_);
  button_->setEnabled(false);
  // A disabled button ignores the leave as well, so MouseInside() stays true although the mouse
  // has gone.
  Leave(button_);
  EXPECT_TRUE(button_->MouseInside());
  button_->setEnabled(true);
  EXPECT_EQ(Pixel(Look(), 0, 0), kHighl);
  // The button still counts as entered, so this changes nothing. The leave after it, received
  // while enabled, is what clears the hover.
  Enter(button_);
  Leave(button_);
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_EQ(Pixel(Look(), 0, 0), kBorder);
}

TEST_F(MavButtonTest, BeingDragged_KeepsTheHoverLookOnLeave) {
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  Enter(button_);
  // Set only after the enter, because a button with automatic dragging would have refused the
  // hover.
  button_->SetDragMode(dmAutomatic);
  // With automatic dragging a press starts a drag instead of pushing the button.
  Press(button_);
  EXPECT_TRUE(button_->Dragging());
  Leave(button_);
  EXPECT_TRUE(button_->MouseInside());
  Release(button_);
  EXPECT_FALSE(button_->Dragging());
  // The same leave that was ignored during the drag now takes the hover away, even though the drag
  // mode is still automatic.
  Leave(button_);
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_EQ(clicks, 0);  // a drag is no click
}

TEST_F(MavButtonTest, DoubleClick_GivesTwoClicks) {
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  Press(button_);
  Release(button_);
  // Qt reports the second press of a double click as this event type instead of a press. It must
  // push the button too, or the release after it would give no click.
  SendMouse(button_, QEvent::MouseButtonDblClick, Qt::LeftButton);
  Release(button_);
  EXPECT_EQ(clicks, 2);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the watched widget still paints itself.
    return false;
  }
};

// Rows run in order on one button and build on each other: "HighlightColor unchanged" relies on
// the first row having set 0x123456.
TEST_F(MavButtonTest, LookProperties_RepaintAtOnce_FrameColoursWaitForTheNextPaint) {
  PaintCounter counter;
  button_->installEventFilter(&counter);
  struct {
    const char* name;
    std::function<void()> change;
    bool at_once;
  } const cases[] = {
      {"HighlightColor", [&] { button_->SetHighlightColor(0x123456); }, true},
      {"HotTrack", [&] { button_->SetHotTrack(false); }, true},
      {"Down", [&] { button_->SetDown(true); }, true},
      {"Flat", [&] { button_->SetFlat(true); }, true},
      {"HighlightColor unchanged", [&] { button_->SetHighlightColor(0x123456); }, false},
      {"BorderColor", [&] { button_->SetBorderColor(0x010203); }, false},
      {"BorderColorHighl", [&] { button_->SetBorderColorHighl(0x040506); }, false},
      {"BorderColorShadw", [&] { button_->SetBorderColorShadw(0x070809); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Process();
    // Taken after the queue has been emptied, so paints still due from the row before aren't
    // counted as this row's.
    const int before = counter.paints;
    c.change();
    // No events have run since the change, so a higher count can only come from a repaint made
    // inside the setter.
    EXPECT_EQ(counter.paints > before, c.at_once);
    Process();
    // For these rows the count must hold even after events have run: the setter doesn't schedule a
    // paint either.
    if (!c.at_once) {
      EXPECT_EQ(counter.paints, before);
    }
  }
  button_->repaint();
  // Down and Flat are still set from the rows above, but without hover the frame shows the plain
  // border colour, now the new one.
  EXPECT_EQ(Pixel(Look(), 0, 0), 0x010203);
}

TEST_F(MavButtonTest, EnteringRepaintsAtOnce_LeavingSchedulesIt) {
  PaintCounter counter;
  button_->installEventFilter(&counter);
  Process();
  int before = counter.paints;
  Enter(button_);
  // Checked before any events are processed, so the paint took place within the enter itself.
  EXPECT_GT(counter.paints, before);
  before = counter.paints;
  Leave(button_);
  // Still the old count right after the leave. The paint is only queued, and the Process() call
  // below carries it out.
  EXPECT_EQ(counter.paints, before);
  Process();
  EXPECT_GT(counter.paints, before);
}

TEST_F(MavButtonTest, FocusMakesItTheDefaultAndEnterPressesIt) {
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  // Qt gives the keyboard focus only within an active window, so the window is activated first and
  // the events are then run.
  host_->activateWindow();
  button_->setFocus();
  Process();
  EXPECT_TRUE(button_->IsDefault());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(button_, &enter);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

// A window with one button, at a known place on the screen, and the mouse moved as a user
// moves it: the platform then tells the button of every enter and leave it would tell.
class MavButtonWindowTest : public ::testing::Test {
 protected:
  // Sets the event handlers and parks the mouse away from the window before it is shown, so every
  // test starts without hover and with an empty log.
  void SetUp() override {
    home_ = QCursor::pos();
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 200, 100);
    button_ = new TMavButton(window_.get());
    button_->setGeometry(10, 10, 75, 25);
    button_->setText("Go");
    button_->SetBorderColor(kBorder);
    button_->SetBorderColorHighl(kHighl);
    button_->OnMouseEnter = [this](QObject*) { log_.push_back("enter"); };
    button_->OnMouseExit = [this](QObject*) { log_.push_back("exit"); };
    MoveMouse(Elsewhere());
    window_->show();
    Process();
  }
  void TearDown() override {
    // The window goes before the mouse moves back, so the trip home can't reach the button or its
    // handlers.
    window_.reset();
    MoveMouse(home_);
  }

  // Moving the cursor only makes the platform queue its events. They have to be processed before
  // the button knows of the move.
  static void MoveMouse(QPoint at) {
    QCursor::setPos(at);
    Process();
  }
  // The button covers x 10 to 84 and y 10 to 34 of the window, so (40,20) lies within it wherever
  // the window was placed.
  QPoint OverButton() const { return window_->geometry().topLeft() + QPoint(40, 20); }
  // The window is asked for at (100,100) with size 200 by 100, so this point is well clear of it.
  static QPoint Elsewhere() { return {600, 500}; }
  // The look a user sees: the top-left pixel is the raised frame's light side under the mouse.
  bool Hovered() { return Pixel(button_->grab().toImage(), 0, 0) == kHighl; }

  QPoint home_;
  std::unique_ptr<QWidget> window_;
  TMavButton* button_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(MavButtonWindowTest, MouseOverTheButton_GivesTheHoverLookAndMovingAwayTakesIt) {
  MoveMouse(OverButton());
  EXPECT_TRUE(button_->MouseInside());
  EXPECT_TRUE(Hovered());
  MoveMouse(Elsewhere());
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_FALSE(Hovered());
  EXPECT_EQ(log_, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(MavButtonWindowTest, WindowHiddenUnderTheMouse_DropsTheLookAndShowsFlatWhenReopenedElsewhere) {
  MoveMouse(OverButton());
  ASSERT_TRUE(button_->MouseInside());
  window_->hide();  // as a click on the button closes its dialog: the mouse stays where it was
  Process();
  // The mouse hasn't moved, so hiding alone has to end the hover. It raises the exit event too, as
  // the log below shows.
  EXPECT_FALSE(button_->MouseInside());
  MoveMouse(Elsewhere());
  window_->show();
  Process();
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_FALSE(Hovered());
  EXPECT_EQ(log_, (std::vector<std::string>{"enter", "exit"}));
  // The mouse coming back over it gives the look again, as before.
  MoveMouse(OverButton());
  EXPECT_TRUE(Hovered());
  MoveMouse(Elsewhere());
  EXPECT_FALSE(Hovered());
}

TEST_F(MavButtonWindowTest, WindowShownWithTheMouseOverTheButton_TakesTheLook) {
  MoveMouse(OverButton());
  window_->hide();
  Process();
  // Hidden, moved and shown again with the mouse still where the button now is.
  window_->show();
  Process();
  // No mouse movement follows the show: the button takes the hover from where the mouse already
  // is.
  EXPECT_TRUE(button_->MouseInside());
  EXPECT_TRUE(Hovered());
  MoveMouse(Elsewhere());
  EXPECT_FALSE(button_->MouseInside());
}

TEST_F(MavButtonWindowTest, ButtonHiddenAndShown_HoversOnlyWhereTheMouseIs) {
  MoveMouse(OverButton());
  button_->hide();
  // Checked without processing events, so the hover must be gone by the time hide() returns.
  EXPECT_FALSE(button_->MouseInside());
  button_->show();
  Process();
  EXPECT_TRUE(button_->MouseInside());
  button_->hide();
  MoveMouse(Elsewhere());
  button_->show();
  Process();
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_FALSE(Hovered());
}

// The window made last lies on top: the platform's own order when nothing raises a window.
TEST_F(MavButtonWindowTest, ShownUnderAnotherWindow_TakesNoLook) {
  MoveMouse(OverButton());
  button_->hide();
  // A second top-level window over the same area. The mouse is still within the button's
  // rectangle, but the cover lies between, so the position alone must not give the hover.
  QWidget cover;
  cover.setGeometry(window_->geometry());
  cover.show();
  cover.raise();
  Process();
  button_->show();
  Process();
  EXPECT_FALSE(button_->MouseInside());
}

TEST_F(MavButtonWindowTest, ShownDisabledOrSetToDragAutomatically_TakesNoLook) {
  MoveMouse(OverButton());
  window_->hide();
  // Changed while hidden, so the show that follows meets a button already disabled. The second
  // half does the same with automatic dragging.
  button_->setEnabled(false);
  window_->show();
  Process();
  EXPECT_FALSE(button_->MouseInside());
  window_->hide();
  button_->setEnabled(true);
  button_->SetDragMode(dmAutomatic);
  window_->show();
  Process();
  EXPECT_FALSE(button_->MouseInside());
}
