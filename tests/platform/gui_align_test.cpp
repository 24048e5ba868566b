#include <gtest/gtest.h>

#include <QWidget>

#include "platform/gui/align.h"

using namespace gui;

TEST(Align, EdgesTakeTheirStripsInOrderAndClientTakesTheRest) {
  QWidget parent;
  parent.resize(300, 200);
  auto make = [&](TAlign a, int w, int h) {
    auto* c = new QWidget(&parent);
    c->resize(w, h);
    SetAlign(c, a);
    return c;
  };
  QWidget* top1 = make(alTop, 10, 20);
  QWidget* bottom = make(alBottom, 10, 30);
  QWidget* left = make(alLeft, 40, 10);
  QWidget* top2 = make(alTop, 10, 5);
  QWidget* right = make(alRight, 9, 10);
  QWidget* client = make(alClient, 1, 1);
  QWidget* hidden = make(alTop, 10, 50);
  hidden->hide();

  EXPECT_EQ(top1->geometry(), QRect(0, 0, 300, 20));
  EXPECT_EQ(top2->geometry(), QRect(0, 20, 300, 5));
  EXPECT_EQ(bottom->geometry(), QRect(0, 170, 300, 30));
  EXPECT_EQ(left->geometry(), QRect(0, 25, 40, 145));
  EXPECT_EQ(right->geometry(), QRect(291, 25, 9, 145));
  EXPECT_EQ(client->geometry(), QRect(40, 25, 251, 145));

  // A new parent size lays everything out anew; the contents margins are kept free.
  parent.setContentsMargins(2, 2, 2, 2);
  parent.resize(400, 300);
  Realign(&parent);
  EXPECT_EQ(top1->geometry(), QRect(2, 2, 396, 20));
  EXPECT_EQ(bottom->geometry(), QRect(2, 268, 396, 30));
  EXPECT_EQ(client->geometry(), QRect(42, 27, 347, 241));
}

// A least size is the splitter's limit only: a parent narrower than its aligned children's least
// sizes still holds them whole, each in its strip, however small.
TEST(Align, LeastSizesNeverPushAControlPastItsParent) {
  QWidget parent;
  parent.resize(800, 400);
  auto* left = new QWidget(&parent);
  SetBounds(left, 0, 0, 199, 400);
  SetAlign(left, alLeft);
  auto* top = new QWidget(&parent);
  SetBounds(top, 0, 0, 800, 45);
  SetAlign(top, alTop);
  auto* client = new QWidget(&parent);
  SetMinConstraints(client, 540, 300);
  SetAlign(client, alClient);
  EXPECT_EQ(MinConstraints(client), QSize(540, 300));
  EXPECT_EQ(MinConstraints(left), QSize(0, 0));

  struct Case {
    QSize parent;
    QRect client;
  } cases[] = {
      {{800, 400}, QRect(199, 45, 601, 355)},
      {{612, 373}, QRect(199, 45, 413, 328)},  // narrower and lower than the least size
      {{250, 100}, QRect(199, 45, 51, 55)},
  };
  for (const Case& c : cases) {
    parent.resize(c.parent);
    Realign(&parent);
    EXPECT_EQ(client->geometry(), c.client) << c.parent.width() << "x" << c.parent.height();
    for (QWidget* w : {left, top, client})
      EXPECT_TRUE(parent.rect().contains(w->geometry()))
          << c.parent.width() << "x" << c.parent.height();
  }
}

TEST(Anchors, RightAndBottomKeepTheirDistancesWhenTheParentResizes) {
  QWidget parent;
  parent.resize(442, 147);
  struct Case {
    TAnchors anchors;
    QRect after;  // once the parent is 40 wider and 50 taller
  } cases[] = {
      {akLeft | akTop, QRect(20, 40, 100, 30)},
      {akRight | akBottom, QRect(60, 90, 100, 30)},
      {akLeft | akTop | akRight, QRect(20, 40, 140, 30)},
      {akLeft | akTop | akRight | akBottom, QRect(20, 40, 140, 80)},
      {akTop, QRect(40, 40, 100, 30)},
  };
  std::vector<QWidget*> children;
  for (const auto& c : cases) {
    auto* w = new QWidget(&parent);
    SetBounds(w, 20, 40, 100, 30);
    SetAnchors(w, c.anchors);
    children.push_back(w);
  }
  parent.resize(482, 197);
  Realign(&parent);
  for (size_t i = 0; i < children.size(); ++i)
    EXPECT_EQ(children[i]->geometry(), cases[i].after) << "anchors " << cases[i].anchors;
  // Back to the stored size, back to the stored places.
  parent.resize(442, 147);
  Realign(&parent);
  for (QWidget* w : children) EXPECT_EQ(w->geometry(), QRect(20, 40, 100, 30));
}

TEST(Anchors, NestedAlignedPanelPassesItsNewSizeOnAtOnce) {
  QWidget parent;
  parent.resize(200, 100);
  auto* panel = new QWidget(&parent);
  SetAlign(panel, alClient);
  auto* corner = new QWidget(panel);
  SetBounds(corner, 150, 70, 40, 20);
  SetAnchors(corner, akRight | akBottom);
  parent.resize(300, 150);  // hidden widgets get no resize event until shown
  Realign(&parent);
  EXPECT_EQ(corner->geometry(), QRect(250, 120, 40, 20));
}
