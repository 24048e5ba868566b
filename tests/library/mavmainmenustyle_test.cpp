/*
 * Paints menus into images and checks single pixels, areas and text positions against the look the
 * style should give. The fixture builds the menus first, takes pictures of the unstyled bar and
 * File menu, and only then creates the style, because the style takes in just the items that exist
 * at that moment. Expected text positions are measured, not fixed: the same text is drawn with the
 * same font on an empty canvas and its ink located there. Tests change a style property and grab
 * the menu again to see the effect.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <memory>
#include <optional>

#include "library/controls/mavmainmenustyle.h"
#include "tests/support/test_support.h"

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Grey(0x80, 0x80, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Red(255, 0, 0);

// The bounding box of the pixels in Area that satisfy Test.
template <class Test>
std::optional<QRect> Ink(const QImage& image, const QRect& area, Test test) {
  // A null rectangle joined with another gives the other, so the box starts at the first matching
  // pixel and grows. No match leaves it null, reported as nullopt.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  if (box.isNull()) return std::nullopt;
  return box;
}

// Saves a menu picture three times enlarged under build/screenshots, for a person to look at.
void SaveLarge(const QImage& shot, const QString& name) {
  // SaveScreenshot takes a widget, so the enlarged picture is put on a label.
  QLabel label;
  label.setPixmap(QPixmap::fromImage(shot.scaled(shot.size() * 3)));
  label.adjustSize();
  testsupport::SaveScreenshot(&label, name.toStdString());
}

// Where the ink of Text lies relative to the point the text is written at.
QPoint InkOffset(const QString& text, const QFont& font) {
  QImage canvas(200, 60, QImage::Format_RGB32);
  canvas.fill(Black);
  {
    // The painter lives in its own block because it has to finish before the canvas is read.
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(White);
    // drawText places the baseline, so adding the ascent puts the top of the text line at (20,20).
    p.drawText(20, 20 + QFontMetrics(font).ascent(), text);
  }
  // The threshold leaves out the faint edge pixels of smoothed glyphs. Comparisons with this
  // offset use the same limit of 128.
  const auto box = Ink(canvas, canvas.rect(), [](QColor c) { return c.red() > 128; });
  return box ? box->topLeft() - QPoint(20, 20) : QPoint();
}

// A window with a menu bar: File (Open, &Open, Disabled, separator, Image, More > Deep) and
// Help (About), styled from the moment the style is created.
class MenuStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = new QMenuBar(&owner);
    file = bar->addMenu("&File");
    open = file->addAction("Open");
    ampOpen = file->addAction("&Open");
    disabled = file->addAction("Disabled");
    disabled->setEnabled(false);
    separator = file->addSeparator();
    QPixmap red(16, 16);
    red.fill(Red);
    image = file->addAction(QIcon(red), "Image");
    more = file->addMenu("More");
    deep = more->addAction("Deep");
    bar->addMenu("&Help")->addAction("About");
    owner.resize(300, 200);
    // Both pictures must be taken before the style exists, as they stand for the default look.
    barBefore = bar->grab().toImage();
    fileBefore = file->grab().toImage().convertToFormat(QImage::Format_RGB32);
    style = std::make_unique<TMavMainMenuStyle>(&owner);
  }

  // Grabs the menu without opening it. The active item is cleared afterwards, so a selection
  // doesn't leak into the next picture.
  QImage Menu(QMenu* menu, QAction* active = nullptr) {
    menu->setActiveAction(active);
    const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    menu->setActiveAction(nullptr);
    return shot;
  }
  QRect R(QAction* item, QMenu* menu = nullptr) { return (menu ? menu : file)->actionGeometry(item); }
  // The text's ink inside the item's rectangle.
  std::optional<QRect> TextInk(const QImage& shot, QAction* item, bool (*test)(const QColor&)) {
    QRect area = R(item);
    // Skips the four pixels of the stripe, whose light background would otherwise pass for text.
    area.setLeft(area.left() + 4);
    return Ink(shot, area, test);
  }

  // Declared before the style, so it is destroyed after it: the style goes while the menus still
  // exist.
  QWidget owner;
  QMenuBar* bar = nullptr;
  QMenu* file = nullptr;
  QMenu* more = nullptr;
  QAction *open, *ampOpen, *disabled, *separator, *image, *deep;
  QImage barBefore;
  QImage fileBefore;
  std::unique_ptr<TMavMainMenuStyle> style;
};

}  // namespace

TEST_F(MenuStyleTest, PlainItemIsBlackBesideTheStripeWithWhiteTextAtEightAndOne) {
  const QImage shot = Menu(file);
  SaveLarge(shot, "mavmainmenustyle_file");
  const QRect r = R(open);
  // The stripe shows what the menu shows there without the style: its own background.
  EXPECT_EQ(shot.copy(r.left(), r.top(), 4, r.height()), fileBefore.copy(r.left(), r.top(), 4, r.height()));
  EXPECT_NE(shot.pixelColor(r.left() + 3, r.center().y()), Black);
  for (int y = r.top(); y <= r.bottom(); ++y) EXPECT_EQ(shot.pixelColor(r.left() + 4, y), Black);
  EXPECT_EQ(shot.pixelColor(r.right(), r.bottom()), Black);

  const auto ink = TextInk(shot, open, [](const QColor& c) { return c.red() > 128; });
  ASSERT_TRUE(ink);
  // The text is written at (8,1) within the item, four pixels past the stripe. The glyph's own
  // offset is added because the ink doesn't start exactly at that point.
  EXPECT_EQ(ink->topLeft(), r.topLeft() + QPoint(8, 1) + InkOffset("Open", file->font()));
  // "&" is not shown: "&Open" looks exactly like "Open".
  EXPECT_EQ(shot.copy(R(ampOpen).adjusted(4, 0, 0, 0)), shot.copy(r.adjusted(4, 0, 0, 0)));
}

TEST_F(MenuStyleTest, SelectedItemGetsTheBarOrAFrame) {
  const QRect r = R(open);
  QImage shot = Menu(file, open);
  SaveLarge(shot, "mavmainmenustyle_selected");
  EXPECT_EQ(shot.pixelColor(r.left() + 4, r.top()), Grey);
  EXPECT_EQ(shot.pixelColor(r.right(), r.bottom()), Grey);
  // The bar starts at column 4 and leaves the stripe uncovered.
  EXPECT_NE(shot.pixelColor(r.left() + 3, r.top()), Grey);
  EXPECT_TRUE(TextInk(shot, open, [](const QColor& c) { return c == White; }));

  // Without the bar a selected item keeps its black ground and gets a silver frame one pixel wide,
  // so the pixel inside the corner is black.
  style->SetShowSelectBar(false);
  shot = Menu(file, open);
  for (QPoint edge : {QPoint(r.left() + 4, r.center().y()), QPoint(r.right(), r.center().y()),
                      QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())}) {
    EXPECT_EQ(shot.pixelColor(edge), Silver) << edge.x() << "," << edge.y();
  }
  EXPECT_EQ(shot.pixelColor(r.right() - 1, r.bottom() - 1), Black);
  EXPECT_TRUE(TextInk(shot, open, [](const QColor& c) { return c == White; }));
}

TEST_F(MenuStyleTest, DisabledItemHasSilverTextAlsoWhenSelected) {
  const QImage shot = Menu(file);
  const QRect r = R(disabled);
  EXPECT_EQ(shot.pixelColor(r.right(), r.top()), Black);
  EXPECT_TRUE(TextInk(shot, disabled, [](const QColor& c) { return c == Silver; }));
  EXPECT_FALSE(TextInk(shot, disabled, [](const QColor& c) { return c == White; }));

  // Selected and disabled at once: the disabled look wins over the bar.
  QImage drawn(r.size() + QSize(8, 0), QImage::Format_RGB32);
  // Calls the drawing directly with chosen state flags. The red fill makes any pixel left
  // unpainted stand out in the comparison.
  auto draw = [&](unsigned state) {
    drawn.fill(Red);
    QPainter p(&drawn);
    p.setFont(file->font());
    style->DrawMenuItem(disabled, p, QRect(QPoint(0, 0), r.size()), state);
    // The painter must end before the image is copied.
    p.end();
    return drawn.copy();
  };
  EXPECT_EQ(draw(odSelected | odDisabled), draw(odDisabled));
  // Guards the comparison above: if the state had no effect on the drawing, that one would hold
  // too.
  EXPECT_NE(draw(odSelected), draw(odDisabled));
}

TEST_F(MenuStyleTest, SeparatorIsASilverLineOrBlock) {
  const QRect r = R(separator);
  QImage shot = Menu(file);
  // Half the height is rounded down: a separator 5 pixels high has its line at offset 2.
  const int middle = r.top() + r.height() / 2;
  // ASSERT ends the test at the first wrong pixel instead of reporting each one.
  for (int x = r.left() + 4; x <= r.right(); ++x) ASSERT_EQ(shot.pixelColor(x, middle), Silver) << x;
  EXPECT_NE(shot.pixelColor(r.left() + 3, middle), Silver);
  EXPECT_EQ(shot.pixelColor(r.right(), r.top()), Black);

  // A thick separator fills the whole item right of the stripe, not just the middle row.
  style->SetThickSeperator(true);
  shot = Menu(file);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left() + 4; x <= r.right(); ++x) ASSERT_EQ(shot.pixelColor(x, y), Silver) << x << "," << y;
  }
}

TEST_F(MenuStyleTest, ImagesAndTextAreIndentedFromTheStripeOrTheEdge) {
  struct Case {
    bool stripe;
    int imageX;
    int textX;
    int fillX;  // first column of the item's black
  } cases[] = {{true, 8, 30, 4}, {false, 4, 26, 0}};
  for (const auto& c : cases) {
    // Without the stripe everything moves four pixels left. The text begins 22 pixels after the
    // image: 16 for its width and 6 of gap, so 8 becomes 30 and 4 becomes 26.
    style->SetLeftStripe(c.stripe);
    const QImage shot = Menu(file);
    const QRect r = R(image);
    const auto red = Ink(shot, r, [](const QColor& p) { return p == Red; });
    ASSERT_TRUE(red);
    EXPECT_EQ(*red, QRect(r.topLeft() + QPoint(c.imageX, 1), QSize(16, 16)));
    // Asking for green as well as red keeps the pure red image from counting as text.
    const auto text = Ink(shot, r.adjusted(c.textX - 2, 0, 0, 0), [](const QColor& p) { return p.red() > 128 && p.green() > 128; });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->topLeft(), r.topLeft() + QPoint(c.textX, 1) + InkOffset("Image", file->font()));
    EXPECT_EQ(shot.pixelColor(r.left() + c.fillX, r.bottom()), Black);
    const auto plain = TextInk(shot, open, [](const QColor& p) { return p.red() > 128; });
    ASSERT_TRUE(plain);
    // An item without an image has its text where the image would start, 22 pixels further left:
    // 30 - 22 = 8 with the stripe, 4 without.
    EXPECT_EQ(plain->left(), R(open).left() + c.textX - 22 + InkOffset("Open", file->font()).x());
  }
}

TEST_F(MenuStyleTest, OnlyItemsBelowTheBarThatExistedAtCreationAreStyled) {
  // The bar itself must look as it did before the style was created. Its File entry isn't hooked,
  // though the items below it are.
  EXPECT_EQ(bar->grab().toImage(), barBefore);
  EXPECT_TRUE(style->IsHooked(deep));
  EXPECT_FALSE(style->IsHooked(file->menuAction()));
  // A sub-menu's items are styled too.
  const QImage deepShot = Menu(more);
  EXPECT_EQ(deepShot.pixelColor(R(deep, more).right(), R(deep, more).top()), Black);

  // Added after the style was created, to a menu it already handles and, below, to a new one. Both
  // must keep the default look.
  QAction* later = file->addAction("Later");
  QMenu* laterMenu = bar->addMenu("Later");
  QAction* laterItem = laterMenu->addAction("Item");
  const QImage shot = Menu(file);
  EXPECT_NE(shot.pixelColor(R(later).right() - 1, R(later).top() + 1), Black);
  const QImage laterShot = Menu(laterMenu);
  EXPECT_NE(laterShot.pixelColor(R(laterItem, laterMenu).right() - 1, R(laterItem, laterMenu).top() + 1), Black);
}

TEST_F(MenuStyleTest, WithoutOwnerNothingIsHookedAndGoneStylesLeaveDefaultMenus) {
  TMavMainMenuStyle orphan(nullptr);
  EXPECT_FALSE(orphan.IsHooked(open));
  // Destroying the style has to release the items, which live on and are painted again right
  // after.
  style.reset();
  const QImage shot = Menu(file);
  EXPECT_NE(shot.pixelColor(R(open).right() - 1, R(open).top() + 1), Black);
}
