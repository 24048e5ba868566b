#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gui/application.h"
#include "library/controls/mavtreeview.h"
#include "library/system/startupglobals.h"
#include "tests/support/test_support.h"

namespace {

QPixmap Square(QColor colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return pixmap;
}

// A shown window holding a tree: "Introduction", "The Holy Qur'an" with three chapters,
// "Sites" with one collapsed child.
class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(220, 200);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Takes the focus when the window is shown, so the tree gets it only when a test says so.
    layout->addWidget(new QLineEdit(&window));
    tree = new TMavTreeView(&window);
    layout->addWidget(tree);
    tree->SetColor(0xE5E5E5);
    tree->SetImages({Square(Qt::darkGreen), Square(Qt::darkYellow), Square(Qt::darkBlue)});
    intro = Add(nullptr, "Introduction", -1, 2);
    root = Add(nullptr, "The Holy Qur'an", -2, 1);
    for (int c = 1; c <= 3; ++c) chapters.push_back(Add(root, std::to_string(c) + ". Chapter", c, 2));
    sites = Add(nullptr, "Sites", -20, 0);
    hidden = Add(sites, "Collapsed child", -40, 1);
    root->SetExpanded(true);
    tree->OnChange = [this](QObject* sender, TTreeNode* node) {
      EXPECT_EQ(sender, tree);
      changes.push_back(node);
    };
    window.show();
    QApplication::processEvents();
  }

  TTreeNode* Add(TTreeNode* parent, const std::string& text, int32_t data, int image) {
    TTreeNode* node = tree->AddChild(parent, text);
    node->SetData(data);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    return node;
  }

  void SendMouse(QEvent::Type type, TTreeNode* node, Qt::MouseButton button = Qt::NoButton) {
    const QPoint at = tree->visualItemRect(node).center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &event);
  }
  void Hover(TTreeNode* node) { SendMouse(QEvent::MouseMove, node); }
  void Click(TTreeNode* node) {
    SendMouse(QEvent::MouseButtonPress, node, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, node, Qt::LeftButton);
  }
  // What the tree shows of one entry's row.
  QImage Row(TTreeNode* node) {
    tree->viewport()->repaint();
    return tree->viewport()->grab(tree->visualItemRect(node)).toImage().convertToFormat(QImage::Format_RGB32);
  }

  QWidget window;
  TMavTreeView* tree = nullptr;
  TTreeNode* intro = nullptr;
  TTreeNode* root = nullptr;
  std::vector<TTreeNode*> chapters;
  TTreeNode* sites = nullptr;
  TTreeNode* hidden = nullptr;
  std::vector<TTreeNode*> changes;
};

// The longest run of pixels of Colour in one row of Image, and that row.
std::pair<int, int> LongestRun(const QImage& image, QColor colour) {
  int best = 0;
  int bestRow = -1;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = image.pixelColor(x, y) == colour ? run + 1 : 0;
      if (run > best) {
        best = run;
        bestRow = y;
      }
    }
  }
  return {best, bestRow};
}

int CountPixels(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

}  // namespace

TEST_F(TreeTest, AbsolutePositionsCountEveryEntryInPreOrder) {
  const std::vector<TTreeNode*> order = {intro, root, chapters[0], chapters[1], chapters[2], sites, hidden};
  ASSERT_EQ(tree->Count(), static_cast<int>(order.size()));
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i]->AbsoluteIndex(), static_cast<int>(i)) << order[i]->Text();
    EXPECT_EQ(tree->Items(static_cast<int>(i)), order[i]);
  }
  EXPECT_EQ(tree->Items(3)->Data(), 2);
  EXPECT_EQ(tree->Items(3)->Text(), "2. Chapter");
  for (int outside : {-1, -2, 7, 1000}) {
    try {
      tree->Items(outside);
      ADD_FAILURE() << outside;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Invalid index");
    }
  }
  tree->Clear();
  EXPECT_EQ(tree->Count(), 0);
  EXPECT_THROW(tree->Items(0), ETreeViewError);
}

TEST_F(TreeTest, EverySelectionChangeRaisesTheChangeEvent) {
  tree->SetSelected(chapters[1]);
  tree->SetSelected(chapters[1]);  // no change, no event
  ASSERT_EQ(changes, std::vector<TTreeNode*>{chapters[1]});
  EXPECT_EQ(tree->Selected(), chapters[1]);

  // By the user: a click selects first, then the click event sees the new selection.
  TTreeNode* selectedAtClick = nullptr;
  tree->OnClick = [&](QObject*) { selectedAtClick = tree->Selected(); };
  Click(intro);
  EXPECT_EQ(changes.back(), intro);
  EXPECT_EQ(selectedAtClick, intro);

  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(tree, &down);
  EXPECT_EQ(changes.back(), root);

  tree->SetSelected(nullptr);
  EXPECT_EQ(changes.back(), nullptr);
  tree->SetSelected(sites);
  tree->Clear();
  EXPECT_EQ(changes.back(), nullptr);
  const size_t count = changes.size();
  tree->Clear();  // nothing was selected
  EXPECT_EQ(changes.size(), count);
}

TEST_F(TreeTest, ChangeHandlerErrorReachesTheCodeThatSelectedOrTheApplication) {
  tree->OnChange = [](QObject*, TTreeNode* node) {
    if (node && node->Data() == 2) throw rtl::ERangeError();
  };
  EXPECT_THROW(tree->SetSelected(chapters[1]), rtl::ERangeError);
  EXPECT_EQ(tree->Selected(), chapters[1]);

  // Chosen by the user, the error goes to the application's handling and the tree carries on.
  tree->SetSelected(intro);
  std::vector<std::string> handled;
  gui::Application().OnException = [&](QObject*, const rtl::Exception& e) { handled.push_back(e.Message()); };
  Click(chapters[1]);
  gui::Application().OnException = nullptr;
  EXPECT_EQ(handled, std::vector<std::string>{"Range check error"});
  EXPECT_EQ(tree->Selected(), chapters[1]);
}

TEST_F(TreeTest, FocusWithoutSelectionSelectsTheFirstVisibleEntry) {
  window.activateWindow();
  tree->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(tree->hasFocus());
  EXPECT_EQ(tree->Selected(), intro);
  EXPECT_EQ(changes, std::vector<TTreeNode*>{intro});

  // Gaining the focus again with an entry selected changes nothing.
  tree->clearFocus();
  tree->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TreeTest, FocusSelectsTheTopEntryOfTheScrolledView) {
  for (int i = 0; i < 40; ++i) Add(nullptr, "Entry " + std::to_string(i), i + 100, 0);
  tree->scrollToItem(tree->Items(tree->Count() - 1));
  QApplication::processEvents();
  TTreeNode* top = static_cast<TTreeNode*>(tree->itemAt(QPoint(0, 0)));
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top, intro);
  window.activateWindow();
  tree->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(tree->Selected(), top);
  EXPECT_EQ(changes, std::vector<TTreeNode*>{top});
}

TEST_F(TreeTest, HotEntryIsUnderlinedInTheHotTrackColour) {
  struct Case {
    gui::TColor colour;  // $00BBGGRR
    QColor expected;
  } cases[] = {
      {tree->HotTrackColor(), QColor(0, 0, 0)},  // a new tree draws its hot entry in black
      {gui::clRed, QColor(255, 0, 0)},
      {gui::clGreen, QColor(0, 128, 0)},
  };
  EXPECT_EQ(tree->HotTrackColor(), gui::clBlack);
  const QImage plain = Row(chapters[0]);
  for (const auto& c : cases) {
    tree->SetHotTrackColor(c.colour);
    Hover(chapters[0]);
    ASSERT_EQ(tree->HotNode(), chapters[0]);
    const QImage hot = Row(chapters[0]);
    const auto [run, row] = LongestRun(hot, c.expected);
    // The underline spans the text ("1. Chapter" is far wider than 40 pixels) below its middle.
    EXPECT_GT(run, 40) << c.expected.name().toStdString();
    EXPECT_GT(row, hot.height() / 2);
    EXPECT_LT(LongestRun(plain, c.expected).first, 20);
    // The rest of the row stays on the tree's background.
    EXPECT_EQ(hot.pixelColor(hot.width() - 3, 2), QColor(0xE5, 0xE5, 0xE5));
  }
  testsupport::SaveScreenshot(&window, "mavtreeview_hot");
  // Leaving the tree leaves no hot entry.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(tree->viewport(), &leave);
  EXPECT_EQ(tree->HotNode(), nullptr);
  EXPECT_EQ(CountPixels(Row(chapters[0]), QColor(0, 128, 0)), CountPixels(plain, QColor(0, 128, 0)));
}

TEST_F(TreeTest, HotEntryLooksTheSameSelectedOrNotAndWithAnyFontStyle) {
  tree->SetHotTrackColor(gui::clBlue);
  const QImage unselectedPlain = Row(chapters[1]);
  tree->SetSelected(chapters[1]);
  const QImage selectedPlain = Row(chapters[1]);
  ASSERT_NE(selectedPlain, unselectedPlain);  // the selection shows when the entry is not hot

  Hover(chapters[1]);
  const QImage hotSelected = Row(chapters[1]);
  tree->SetSelected(intro);
  Hover(chapters[1]);
  const QImage hotUnselected = Row(chapters[1]);
  EXPECT_EQ(hotSelected, hotUnselected);
  EXPECT_GT(CountPixels(hotSelected, QColor(0, 0, 255)), 40);
  testsupport::SaveScreenshot(&window, "mavtreeview_hot_selected");

  // Bold and italic of the tree's font give way to the underline alone.
  QFont font = tree->font();
  font.setBold(true);
  font.setItalic(true);
  tree->setFont(font);
  Hover(chapters[1]);
  EXPECT_EQ(Row(chapters[1]), hotUnselected);
}

// The selection covers the entry's text only: the indent and the image keep the tree's look, so
// the hot entry, whose text is drawn on the tree's background, shows no highlight anywhere.
TEST_F(TreeTest, SelectionCoversTheTextOnlyAndTheHotEntryShowsNone) {
  const QColor highlights[] = {tree->palette().color(QPalette::Active, QPalette::Highlight),
                               tree->palette().color(QPalette::Inactive, QPalette::Highlight)};
  // The whole row across the viewport, indent included, and where its highlight starts.
  const auto wholeRow = [&](TTreeNode* node) {
    tree->viewport()->repaint();
    const QRect item = tree->visualItemRect(node);
    return tree->viewport()
        ->grab(QRect(0, item.top(), tree->viewport()->width(), item.height()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto highlightFrom = [&](const QImage& row) {
    int first = row.width();
    int count = 0;
    for (int y = 0; y < row.height(); ++y) {
      for (int x = 0; x < row.width(); ++x) {
        // Near a highlight colour: the focused bar is shaded a little.
        const QColor pixel = row.pixelColor(x, y);
        const auto near = [&](const QColor& h) {
          return std::abs(pixel.red() - h.red()) + std::abs(pixel.green() - h.green()) +
                     std::abs(pixel.blue() - h.blue()) <=
                 60;
        };
        if (std::none_of(std::begin(highlights), std::end(highlights), near)) continue;
        first = std::min(first, x);
        ++count;
      }
    }
    return std::pair{first, count};
  };

  tree->SetSelected(chapters[1]);
  const QRect item = tree->visualItemRect(chapters[1]);
  ASSERT_GT(item.left(), 19);  // a chapter is indented under its root
  const int textStart = item.left() + tree->iconSize().width();
  for (bool focused : {false, true}) {
    if (focused) {
      tree->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
    }
    ASSERT_EQ(tree->hasFocus(), focused);
    const QImage row = wholeRow(chapters[1]);
    const auto [first, count] = highlightFrom(row);
    EXPECT_GT(count, 200) << focused;  // the text's bar shows
    EXPECT_GE(first, textStart) << focused;
    EXPECT_EQ(CountPixels(row, Qt::darkBlue), 16 * 16) << focused;  // the image whole, untinted

    Hover(chapters[1]);
    ASSERT_EQ(tree->HotNode(), chapters[1]);
    EXPECT_EQ(highlightFrom(wholeRow(chapters[1])).second, 0) << focused;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tree->viewport(), &leave);
  }
  testsupport::SaveScreenshot(&window, "mavtreeview_selected_text_only");
}

// The handler itself: only a hot entry is drawn by it, over its whole cell, and only then is
// the default drawing skipped.
TEST_F(TreeTest, CustomDrawItemDrawsOnlyTheHotEntryAndThenSkipsTheDefault) {
  tree->SetHotTrackColor(gui::clBlue);
  QStyleOptionViewItem state;
  state.initFrom(tree->viewport());
  state.widget = tree;
  state.rect = QRect(0, 0, 160, 20);
  state.text = "1. Chapter";
  state.features |= QStyleOptionViewItem::HasDisplay;
  state.state |= QStyle::State_Selected;
  const auto draw = [&](bool& defaultDraw) {
    QImage image(160, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter canvas(&image);
    tree->CustomDrawItem(tree, chapters[0], state, canvas, defaultDraw);
    canvas.end();
    return image;
  };

  bool defaultDraw = false;
  QImage image = draw(defaultDraw);
  EXPECT_TRUE(defaultDraw);
  EXPECT_EQ(CountPixels(image, Qt::red), 160 * 20);  // not hot: nothing drawn

  state.state |= QStyle::State_MouseOver;
  image = draw(defaultDraw);
  EXPECT_FALSE(defaultDraw);
  EXPECT_EQ(CountPixels(image, Qt::red), 0);  // the tree's background, no selection colour
  EXPECT_GT(CountPixels(image, QColor(0xE5, 0xE5, 0xE5)), 160 * 10);
  EXPECT_GT(LongestRun(image, QColor(0, 0, 255)).first, 40);

  const TOSKind saved = OSKind;
  OSKind = osNT4;
  image = draw(defaultDraw);
  OSKind = saved;
  EXPECT_TRUE(defaultDraw);
  EXPECT_EQ(CountPixels(image, Qt::red), 160 * 20);
}

TEST_F(TreeTest, OldWindowsKindsKeepTheDefaultDrawingAndWhitenTheTree) {
  const TOSKind saved = OSKind;
  tree->SetHotTrackColor(gui::clRed);
  for (TOSKind kind : {osWin95, osNT4}) {
    OSKind = kind;
    TMavTreeView other;
    other.SetColor(0xE5E5E5);
    other.SetImages({Square(Qt::red)});
    other.SetHotTrackColor(gui::clRed);
    EXPECT_EQ(other.Color(), gui::clWhite);
    EXPECT_TRUE(other.Images().empty());
    EXPECT_EQ(other.HotTrackColor(), gui::clRed);

    const QImage plain = Row(chapters[0]);
    Hover(chapters[0]);
    EXPECT_EQ(tree->HotNode(), chapters[0]);
    EXPECT_EQ(Row(chapters[0]), plain) << int(kind);
    SendMouse(QEvent::MouseMove, sites);
  }
  OSKind = saved;
  // Elsewhere the colour leaves the tree's background and images alone.
  tree->SetHotTrackColor(gui::clRed);
  EXPECT_EQ(tree->Color(), 0xE5E5E5);
  EXPECT_EQ(tree->Images().size(), 3u);
}
