// Radio buttons, the memo, the picture control and a shape's mouse-down event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/image.h"
#include "platform/gui/memo.h"
#include "platform/gui/radiobutton.h"
#include "platform/gui/shape.h"

using namespace gui;

namespace {

// Sends the press straight to the widget, so the handlers have run when this returns. The point is
// in the widget's own coordinates.
void Press(QWidget* w, Qt::MouseButton button, QPoint at = {3, 3}) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// A release reports no button as still held, hence Qt::NoButton for the state. The event goes to
// the widget even when the point lies outside it, as it does in Qt while the mouse is grabbed
// after a press.
void Release(QWidget* w, Qt::MouseButton button, QPoint at = {3, 3}) {
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Three radio buttons on one parent and one on another; every click is logged by tag.
struct RadioGroups {
  // The order matters: members are destroyed in reverse, so right and left leave top before top
  // goes and would delete its children. The vector does not own the buttons; their parents do.
  QWidget top, left, right;
  std::vector<TRadioButton*> buttons;
  std::string log;
  RadioGroups() {
    left.setParent(&top);
    right.setParent(&top);
    for (int i = 0; i < 4; ++i) {
      // Buttons 0 to 2 share one parent and button 3 has the other, so the shared parent is what
      // makes a group. The tag equals the index in the vector.
      auto* b = new TRadioButton(i < 3 ? &left : &right);
      b->SetTag(i);
      b->setGeometry(0, 20 * (i % 3), 40, 17);
      b->OnClick = [this, b](QObject* s) {
        EXPECT_EQ(s, b);
        EXPECT_TRUE(b->Checked());  // the others are off before the handler runs
        for (TRadioButton* o : buttons) {
          if (o != b && o->parentWidget() == b->parentWidget()) {
            EXPECT_FALSE(o->Checked());
          }
        }
        log += std::to_string(b->Tag());
      };
      buttons.push_back(b);
    }
    top.show();
  }
  // One character for each button in tag order: "-x-x" means that 1 and 3 are checked.
  std::string Checked() const {
    std::string s;
    for (TRadioButton* b : buttons) s += b->Checked() ? "x" : "-";
    return s;
  }
};

}  // namespace

TEST(RadioButton, CheckingUnchecksTheGroupThenClicks_CheckingAgainDoesNothing) {
  RadioGroups g;
  g.buttons[1]->SetChecked(true);
  g.buttons[3]->SetChecked(true);  // another parent: the first group keeps its choice
  EXPECT_EQ(g.Checked(), "-x-x");
  g.buttons[0]->click();           // the user's click
  EXPECT_EQ(g.Checked(), "x--x");
  g.buttons[0]->click();           // already checked: no change, no click event
  g.buttons[0]->SetChecked(true);
  EXPECT_EQ(g.Checked(), "x--x");
  g.buttons[0]->SetChecked(false);  // unchecking runs nothing and leaves the group empty
  EXPECT_EQ(g.Checked(), "---x");
  // Clicks were raised by SetChecked on 1 and 3 and by the click on 0. Checking 0 again and
  // unchecking it added nothing.
  EXPECT_EQ(g.log, "130");
}

TEST(RadioButton, ArrowKeysMoveWithinTheGroupAndCheck) {
  RadioGroups g;
  g.buttons[2]->SetChecked(true);
  Key(g.buttons[2], Qt::Key_Down);  // wraps to the first of the group
  EXPECT_EQ(g.Checked(), "x---");
  g.buttons[2]->setEnabled(false);
  Key(g.buttons[0], Qt::Key_Up);  // the disabled button is passed over
  EXPECT_EQ(g.Checked(), "-x--");
  // Checking by an arrow key raises the click event too: 2 from SetChecked, 0 from Down, and 1
  // from Up, which wraps past the disabled button 2.
  EXPECT_EQ(g.log, "201");
}

TEST(Memo, TextUsesCrLfBetweenLines) {
  QWidget parent;
  TMemo memo(&parent);
  struct Case {
    // CR LF, a lone LF and a lone CR in the given text are each one line break, and each is read
    // back as CR LF.
    std::string given, read;
  } cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"Al-Qur'an, 002.255\r\nAlso", "Al-Qur'an, 002.255\r\nAlso"},
      {"a\r\n", "a\r\n"},
      {"a\nb\rc", "a\r\nb\r\nc"},
  };
  for (const Case& c : cases) {
    memo.SetText(c.given);
    EXPECT_EQ(memo.Text(), c.read) << c.given;
    // Each break read back holds one LF, so the document must have that many blocks plus one:
    // "a\r\n" gives two, the second one empty.
    EXPECT_EQ(memo.document()->blockCount(), int(std::count(c.read.begin(), c.read.end(), '\n')) + 1);
  }
  memo.Clear();
  EXPECT_EQ(memo.Text(), "");
}

TEST(Image, ClickIsALeftPressAndReleaseOverThePicture) {
  QWidget parent;
  TImage image(&parent);
  image.setGeometry(0, 0, 20, 20);
  int clicks = 0;
  image.OnClick = [&](QObject* s) {
    EXPECT_EQ(s, &image);
    ++clicks;
  };
  Press(&image, Qt::LeftButton);
  Release(&image, Qt::LeftButton);
  Press(&image, Qt::RightButton);
  Release(&image, Qt::RightButton);
  Press(&image, Qt::LeftButton);
  // The image is 20 pixels wide, so x = 30 lies outside and the press before it does not become a
  // click. Of the three pairs only the first counts.
  Release(&image, Qt::LeftButton, {30, 3});  // released outside
  EXPECT_EQ(clicks, 1);
}

TEST(Shape, MouseDownReportsTheButtonAndThePoint) {
  QWidget parent;
  TShape shape(&parent);
  shape.setGeometry(0, 0, 14, 14);
  std::vector<std::pair<TMouseButton, QPoint>> downs;
  shape.OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState, int x, int y) {
    EXPECT_EQ(s, &shape);
    downs.push_back({b, QPoint(x, y)});
  };
  Press(&shape, Qt::RightButton, {5, 6});
  Press(&shape, Qt::LeftButton, {1, 2});
  // Asserted, since the lines below would read past the end of a shorter vector.
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].first, mbRight);
  EXPECT_EQ(downs[0].second, QPoint(5, 6));
  EXPECT_EQ(downs[1].first, mbLeft);
  EXPECT_EQ(downs[1].second, QPoint(1, 2));
}
