// The splitter: it resizes the control before it within the limits of both sides.
#include "platform/gui/splitter.h"

#include <gtest/gtest.h>

#include "platform/gui/align.h"

namespace {

struct Frame {
  QWidget parent;
  QWidget* left;
  gui::TSplitter* bar;
  QWidget* rest;
  Frame() {
    parent.resize(600, 300);
    left = new QWidget(&parent);
    gui::SetBounds(left, 0, 0, 199, 300);
    gui::SetAlign(left, gui::alLeft);
    bar = new gui::TSplitter(&parent);
    gui::SetBounds(bar, 199, 0, 9, 300);
    gui::SetAlign(bar, gui::alLeft);
    rest = new QWidget(&parent);
    gui::SetMinConstraints(rest, 300, 0);
    gui::SetAlign(rest, gui::alClient);
  }
};

TEST(Splitter, ResizesTheControlBeforeItWithinBothSidesLimits) {
  Frame f;
  ASSERT_EQ(f.bar->ResizedControl(), f.left);
  EXPECT_EQ(f.rest->width(), 600 - 199 - 9);
  struct Step {
    int delta;
    int leftWidth;
  } steps[] = {
      {-50, 149},
      {-500, 30},    // the control keeps MinSize
      {+100, 130},
      {+1000, 291},  // the rest keeps its minimum width: 600 - 9 - 300
  };
  for (const Step& s : steps) {
    f.bar->MoveBy(s.delta);
    EXPECT_EQ(f.left->width(), s.leftWidth) << s.delta;
    EXPECT_EQ(f.bar->x(), s.leftWidth) << s.delta;
    EXPECT_EQ(f.rest->x(), s.leftWidth + 9) << s.delta;
    EXPECT_EQ(f.rest->width(), 600 - 9 - s.leftWidth) << s.delta;
  }
}

}  // namespace
