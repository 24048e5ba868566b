#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <memory>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/message.h"
#include "platform/gui/panel.h"
#include "library/controls/scheme.h"
#include "library/controls/schemepanel.h"
#include "library/controls/schemestore.h"

namespace {

// A tile whose every pixel tells where in the tile it lies.
QImage NumberedTile(int w, int h) {
  QImage tile(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tile.setPixelColor(x, y, QColor(x * 3, y * 3, 200));
  return tile;
}

// A frame strip whose eight 6 x 5 pieces are each one colour: piece k is (20 k, 255 - 20 k, 7).
QColor PieceColour(int k) { return QColor(20 * k, 255 - 20 * k, 7); }
QImage PieceStrip() {
  QImage strip(48, 5, QImage::Format_RGB32);
  for (int k = 0; k < 8; ++k)
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) strip.setPixelColor(6 * k + x, y, PieceColour(k));
  return strip;
}

QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A form that records the window messages it handles.
class TRecordingForm : public gui::TForm {
 public:
  struct Received {
    int Msg;
    intptr_t WParam;
    intptr_t LParam;
  };
  std::vector<Received> received;

 protected:
  void customEvent(QEvent* event) override {
    if (gui::TMessage* m = gui::AsMessage(event, WM_SCHEMECHANGED))
      received.push_back({m->Msg, m->WParam, m->LParam});
  }
};

// Sees every message that reaches the watched object, even one its own class no longer handles.
class TMessageSpy : public QObject {
 public:
  int seen = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (gui::AsMessage(event, WM_SCHEMECHANGED)) ++seen;
    return false;
  }
};

// A form with the program's arrangement: a store, a scheme linked to it, and a title strip.
class SchemePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new gui::TForm();
    store = new TepSchemeStore(form);
    scheme = new TepScheme(form);
    scheme->SetSchemeStore(store);
    store->SetWallPaper(NumberedTile(64, 64));
    panel = new TepSchemePanel(form);
  }
  void TearDown() override {
    if (form) form->Free();
  }

  // How the panel paints plainly: a panel of the same size, bevels, border and caption.
  QImage PlainLook() {
    gui::TPanel plain(nullptr);
    plain.resize(panel->size());
    plain.SetBorderWidth(6);
    plain.SetCaption(panel->Caption());
    return Grab(plain);
  }

  gui::TForm* form = nullptr;
  TepSchemeStore* store = nullptr;
  TepScheme* scheme = nullptr;
  TepSchemePanel* panel = nullptr;
};

}  // namespace

TEST_F(SchemePanelTest, WallpaperIsTiledOverTheWholePanelFromTheTopLeft) {
  const QImage tile = store->WallPaper();
  for (QSize size : {QSize(570, 45), QSize(128, 45), QSize(130, 140), QSize(20, 16)}) {
    panel->resize(size);
    const QImage shot = Grab(*panel);
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        if (shot.pixelColor(x, y) != tile.pixelColor(x % 64, y % 64)) ++wrong;
    EXPECT_EQ(wrong, 0) << size.width() << " x " << size.height();
  }
}

TEST(SchemeTiles, EveryColumnAndRowUpToTheBoundsIncluded) {
  struct Case {
    int W, H;
    std::vector<QPoint> origins;
  } cases[] = {
      // A 570 x 45 title strip: nine tiles in one row, the last at 512.
      {570, 45, {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {256, 0}, {320, 0}, {384, 0}, {448, 0}, {512, 0}}},
      // 128 wide: a third column at 128, wholly outside the panel.
      {128, 45, {{0, 0}, {64, 0}, {128, 0}}},
      // Columns outer, rows inner; a row at 64 on a 64-high panel.
      {70, 64, {{0, 0}, {0, 64}, {64, 0}, {64, 64}}},
      {0, 0, {{0, 0}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SchemeTileOrigins(c.W, c.H, 64, 64), c.origins) << c.W << " x " << c.H;
  EXPECT_TRUE(SchemeTileOrigins(100, 100, 0, 64).empty());
}

TEST(SchemeFrame, CopiesGoEdgesFirstThenCornersWithTheTopEdgeBetween) {
  // A 16-high title strip 12 wide: side edges at y = 5, 10, 15, bottom corners at y = 11.
  const std::vector<std::pair<int, QPoint>> expected = {
      {1, {6, 11}}, {1, {12, 11}},                 // bottom edge, i = 1 .. 12 div 6
      {6, {0, 5}},  {6, {0, 10}},  {6, {0, 15}},   // left edge, j = 1 .. 16 div 5
      {7, {6, 5}},  {7, {6, 10}},  {7, {6, 15}},   // right edge
      {0, {0, 11}}, {2, {6, 11}},                  // bottom corners
      {4, {6, 0}},  {4, {12, 0}},                  // top edge
      {3, {0, 0}},  {5, {6, 0}},                   // top corners
  };
  std::vector<std::pair<int, QPoint>> copies;
  for (const TFrameCopy& c : SchemeFrameCopies(12, 16)) copies.emplace_back(c.Piece, c.At);
  EXPECT_EQ(copies, expected);
}

TEST_F(SchemePanelTest, FramePiecesAreCopiedOverTheWallpaperCornersLast) {
  store->SetSmBorder(PieceStrip());
  panel->resize(20, 8);
  const QImage shot = Grab(*panel);
  struct Case {
    int x, y, piece;
  } cases[] = {
      {0, 0, 3},  {5, 4, 3},    // top-left corner over the left edge and bottom-left corner
      {0, 5, 0},  {5, 7, 0},    // bottom-left corner drawn after the left edge
      {8, 4, 4},  {13, 2, 4},   // top edge drawn after the bottom edge
      {8, 5, 1},  {13, 7, 1},   // bottom edge below it
      {19, 0, 5}, {14, 4, 5},   // top-right corner last of all
      {19, 6, 2}, {14, 7, 2},   // bottom-right corner over the right edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(shot.pixelColor(c.x, c.y), PieceColour(c.piece)) << c.x << ", " << c.y;

  // A frame strip inside a larger panel leaves the wallpaper in the middle.
  panel->resize(64, 40);
  const QImage big = Grab(*panel);
  EXPECT_EQ(big.pixelColor(30, 20), store->WallPaper().pixelColor(30, 20));
  EXPECT_EQ(big.pixelColor(0, 20), PieceColour(6));
  EXPECT_EQ(big.pixelColor(63, 20), PieceColour(7));
}

TEST_F(SchemePanelTest, WithoutWallpaperThePanelIsFilledWithItsColour) {
  store->SetWallPaper(QImage());
  panel->SetCaption("Title");
  panel->SetColor(gui::RGB(10, 120, 30));
  const QImage shot = Grab(*panel);
  for (QPoint p : {QPoint(0, 0), QPoint(50, 25), QPoint(99, 49)})
    EXPECT_EQ(shot.pixelColor(p), QColor(10, 120, 30));
  EXPECT_EQ(shot.pixelColor(50, 25), shot.pixelColor(45, 22)) << "no caption is drawn";
}

TEST_F(SchemePanelTest, WithoutSchemeOrStoreThePanelPaintsPlainly) {
  panel->SetCaption("Plain");
  ASSERT_NE(Grab(*panel), PlainLook());

  scheme->SetSchemeStore(nullptr);
  EXPECT_EQ(Grab(*panel), PlainLook()) << "scheme without a store";
  scheme->SetSchemeStore(store);
  panel->SetScheme(nullptr);
  EXPECT_EQ(Grab(*panel), PlainLook()) << "no scheme";
}

TEST_F(SchemePanelTest, DestroyedStoreLeavesPanelsPaintingPlainly) {
  // A second window's strip on the same scheme.
  gui::TForm other;
  TepSchemePanel strip(&other);
  strip.SetScheme(scheme);
  strip.resize(panel->size());
  ASSERT_NE(Grab(strip), PlainLook());

  delete store;
  store = nullptr;
  EXPECT_EQ(scheme->SchemeStore(), nullptr);
  EXPECT_EQ(Grab(*panel), PlainLook());
  EXPECT_EQ(Grab(strip), PlainLook());
}

TEST_F(SchemePanelTest, DestroyedSchemeIsClearedAlsoOnOtherWindows) {
  gui::TForm other;
  TepSchemePanel strip(&other);
  strip.SetScheme(scheme);
  strip.resize(panel->size());

  form->Free();  // the scheme goes with its window
  form = nullptr;
  EXPECT_EQ(strip.Scheme(), nullptr);
  gui::TPanel plain(nullptr);
  plain.resize(strip.size());
  plain.SetBorderWidth(6);
  EXPECT_EQ(Grab(strip), Grab(plain));
}

TEST(SchemePanelCreate, TakesTheFirstSchemeOfAFormOwnerAndItsCaptionColour) {
  gui::TForm form;
  auto* store = new TepSchemeStore(&form);
  QImage caption(120, 18, QImage::Format_RGB32);
  caption.fill(Qt::white);
  caption.setPixelColor(110, 17, QColor(1, 2, 3));
  store->SetActiveCaption(caption);
  caption.fill(Qt::black);  // the store keeps its own copy
  auto* first = new TepScheme(&form);
  auto* second = new TepScheme(&form);
  second->SetSchemeStore(store);
  first->SetSchemeStore(store);

  TepSchemePanel onForm(&form);
  EXPECT_EQ(onForm.Scheme(), first);
  EXPECT_EQ(onForm.Color(), gui::RGB(1, 2, 3));
  EXPECT_EQ(onForm.size(), QSize(100, 50));
  EXPECT_EQ(TepSchemePanel::FindFormScheme(&form), first);

  // Relinking takes the colour again; an empty caption image reads as the no-colour value.
  onForm.SetColor(gui::clWhite);
  store->SetActiveCaption(QImage());
  onForm.SetScheme(second);
  EXPECT_EQ(onForm.Color(), -1);

  TepSchemePanel onPanel(&onForm);  // not a form
  EXPECT_EQ(onPanel.Scheme(), nullptr);
  gui::TForm bare;
  TepSchemePanel onBare(&bare);
  EXPECT_EQ(onBare.Scheme(), nullptr);
  EXPECT_EQ(TepSchemePanel::FindFormScheme(&bare), nullptr);
}

TEST(SchemeOwner, EveryStoreChangeReachesTheOwnerBeforeTheCallReturns) {
  auto* form = new TRecordingForm();
  auto* scheme = new TepScheme(form);
  auto* store = new TepSchemeStore(form);
  scheme->SetSchemeStore(store);
  ASSERT_EQ(form->received.size(), 1u);
  EXPECT_EQ(form->received[0].Msg, 0x4C9);
  EXPECT_EQ(form->received[0].WParam, 1000);
  EXPECT_EQ(form->received[0].LParam, 1000);
  scheme->SetSchemeStore(nullptr);
  EXPECT_EQ(form->received.size(), 2u);

  scheme->SetSchemeStore(store);
  delete store;  // the link is cleared and the owner told
  EXPECT_EQ(scheme->SchemeStore(), nullptr);
  EXPECT_EQ(form->received.size(), 4u);

  // A scheme owned by no window tells nobody, and a panel handles the message by repainting.
  TepScheme loose(nullptr);
  loose.SetSchemeStore(nullptr);
  auto* panel = new TepSchemePanel(form);
  EXPECT_EQ(panel->Scheme(), scheme);
  EXPECT_EQ(gui::SendMessage(panel, WM_SCHEMECHANGED, 1000, 1000), 0);
  form->Free();
}

TEST(SchemeOwner, AFormBeingDestroyedIsToldNothing) {
  TMessageSpy spy;
  auto* form = new gui::TForm();
  form->installEventFilter(&spy);
  auto* store = new TepSchemeStore(form);  // goes before the scheme
  auto* scheme = new TepScheme(form);
  scheme->SetSchemeStore(store);
  ASSERT_EQ(spy.seen, 1);
  form->Free();
  EXPECT_EQ(spy.seen, 1);
}
