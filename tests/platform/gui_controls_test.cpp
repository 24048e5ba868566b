/*
 * Checks how labels, shapes, panels and bevels look and take their size, without showing a window.
 * Label captions are read back through a QTextDocument, since the label holds its text as markup
 * while accelerators are on. The painted controls are grabbed into an image and probed at single
 * pixels, mostly at corners, where an outline that is one pixel off shows up.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/gui/align.h"
#include "platform/gui/bevel.h"
#include "platform/gui/color.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/shape.h"
#include "tests/support/test_support.h"

using namespace gui;

namespace {

// The characters a label shows, with '_' after each one that is underlined.
std::string Shown(const TLabel& label) {
  QTextDocument doc;
  doc.setHtml(label.text());
  std::string out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (!out.empty()) out += '\n';
    // A block's length counts its closing separator, hence the minus one. A cursor's charFormat
    // describes the character before it, so the cursor goes to i + 1 to read the underline of
    // character i.
    for (int i = 0; i < b.length() - 1; ++i) {
      QTextCursor c(&doc);
      c.setPosition(b.position() + i + 1);
      out += b.text().mid(i, 1).toStdString();
      if (c.charFormat().fontUnderline()) out += '_';
    }
  }
  return out;
}

QImage Render(QWidget& w) { return w.grab().toImage(); }

}  // namespace

TEST(Label, AmpersandUnderlinesTheNextCharacterAndDoubledShowsOne) {
  QWidget parent;
  TLabel label(&parent);
  struct Case {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"&File", "F_ile"},       {"Save &As", "Save A_s"},   {"Tom && Jerry", "Tom & Jerry"},
      {"a&&&b", "a&b_"},        {"end&", "end"},            {"<b>x</b>", "<b>x</b>"},
      {"two  spaces", "two  spaces"},
  };
  // In "a&&&b" the first two ampersands give one shown "&" and the third underlines b; a lone one
  // at the end vanishes. Tags must come out as typed and double spaces must survive HTML's
  // whitespace collapsing.
  for (const auto& c : cases) {
    label.SetCaption(c.caption);
    EXPECT_EQ(Shown(label), c.shown) << c.caption;
    EXPECT_EQ(label.Caption(), c.caption);
  }
  label.SetShowAccelChar(false);
  // With accelerators off the caption is the label's text as it stands, both ampersands included.
  label.SetCaption("A&&B");
  EXPECT_EQ(label.text().toStdString(), "A&&B");
}

TEST(Label, AutoSizeFitsTheCaptionAndFixedSizeKeepsTheBounds) {
  QWidget parent;
  TLabel fitted(&parent);
  fitted.SetCaption("A short caption");
  const int shortWidth = fitted.width();
  fitted.SetCaption("A much longer caption than before");
  EXPECT_GT(fitted.width(), shortWidth);

  TLabel fixed(&parent);
  fixed.SetAutoSize(false);
  fixed.setGeometry(20, 40, 328, 92);
  fixed.SetWordWrap(true);
  // With auto-size off, neither word wrap nor 400 characters without a break may move or resize
  // the label.
  fixed.SetCaption(std::string(400, 'x'));
  EXPECT_EQ(fixed.geometry(), QRect(20, 40, 328, 92));
}

TEST(Shape, ThreePixelRuleIsAWhiteLineBetweenBlackOutlines) {
  QWidget form;
  form.setStyleSheet("background: black");
  TShape shape(&form);
  // At three pixels high the outline takes rows 0 and 2 and columns 0 and 324, leaving only row 1,
  // from x 1 to 323, for the white fill.
  shape.setGeometry(0, 0, 325, 3);
  const QImage img = Render(shape);
  for (int x : {0, 100, 324}) {
    EXPECT_EQ(img.pixelColor(x, 0), QColor(Qt::black)) << x;
    EXPECT_EQ(img.pixelColor(x, 2), QColor(Qt::black)) << x;
  }
  EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(323, 1), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(0, 1), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(324, 1), QColor(Qt::black));
}

TEST(Panel, BevelsFrameTheColourAndKeepAlignedChildrenInside) {
  QWidget parent;
  TPanel panel(&parent);
  panel.setGeometry(0, 0, 40, 30);
  panel.SetColor(0x3E3E3E);
  const QColor light = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
  struct Case {
    TBevelCut cut;
    QColor topLeft, bottomRight;
  } cases[] = {{bvRaised, light, shadow}, {bvLowered, shadow, light}};
  for (const auto& c : cases) {
    panel.SetBevelOuter(c.cut);
    const QImage img = Render(panel);
    EXPECT_EQ(img.pixelColor(0, 0), c.topLeft);
    EXPECT_EQ(img.pixelColor(0, 28), c.topLeft);
    EXPECT_EQ(img.pixelColor(38, 0), c.topLeft);
    // The bottom colour owns the bottom row and the right column, corners included.
    EXPECT_EQ(img.pixelColor(0, 29), c.bottomRight);
    EXPECT_EQ(img.pixelColor(39, 0), c.bottomRight);
    EXPECT_EQ(img.pixelColor(39, 29), c.bottomRight);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(62, 62, 62));
  }
  panel.SetBevelOuter(bvNone);
  EXPECT_EQ(Render(panel).pixelColor(0, 0), QColor(62, 62, 62));

  panel.SetBevelOuter(bvRaised);
  panel.SetBevelInner(bvLowered);
  panel.SetBorderWidth(2);
  auto* child = new QWidget(&panel);
  SetAlign(child, alClient);
  // Each side loses 1 for the outer bevel, 1 for the inner and 2 for the border: 40 - 8 = 32 wide,
  // 30 - 8 = 22 high.
  EXPECT_EQ(child->geometry(), QRect(4, 4, 32, 22));
}

TEST(Bevel, RaisedFrameIsTwoOutlinesAPixelApart) {
  QWidget parent;
  TBevel bevel(&parent);
  bevel.setGeometry(0, 0, 20, 10);
  bevel.SetShape(bsFrame);
  bevel.SetStyle(bsRaised);
  // In the 20 by 10 bevel the light outline has its corners at (0, 0), (18, 0) and (0, 8), and the
  // shadow one lies a pixel right and down, from (1, 1) to (19, 9).
  const QImage img = Render(bevel);
  const QColor light = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
  EXPECT_EQ(img.pixelColor(0, 0), light);
  EXPECT_EQ(img.pixelColor(18, 0), light);
  EXPECT_EQ(img.pixelColor(1, 1), shadow);
  EXPECT_EQ(img.pixelColor(19, 9), shadow);
  EXPECT_EQ(img.pixelColor(0, 8), light);
}
