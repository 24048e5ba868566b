// What a reader does by hand to a long page shown in parts (a selection with the mouse, keys
// pressed before the rest of the page has followed, a resize), held to the same page as one table
// in the same process: the view must not show the parts in anything it does.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSize>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "reader/settings.h"
#include "tests/reader/pageviews.h"
#include "tests/reader/realmodules.h"
#include "tests/support/test_support.h"

namespace {

using browser::TWebBrowser;
using pageviews::ChapterPage;
using pageviews::CopyOfSelection;
using pageviews::FinalRange;
using pageviews::LaidOutWithRange;
using pageviews::PressKey;
using pageviews::TFrame;
using pageviews::VerseAtTop;
using pageviews::ViewOf;
using testsupport::WaitFor;

using PagesByHandTest = pageviews::PagesTest;

// Names each test of a table of cases by its case's name.
struct TCaseName {
  template <class TCase>
  std::string operator()(const ::testing::TestParamInfo<TCase>& info) const {
    return info.param.name;
  }
};

// A view of PAGE as the main window shows it (no frame), in parts or as one table.
std::unique_ptr<TWebBrowser> Shown(const std::string& page, QSize size, bool inParts) {
  return ViewOf(page, size.width(), inParts, TFrame::None, size.height());
}

int Value(TWebBrowser& view) { return view.verticalScrollBar()->value(); }
int Range(TWebBrowser& view) { return view.verticalScrollBar()->maximum(); }

// Waits until the view in parts has laid its page out with the one table's range; says where it
// stands when it does not come to it.
::testing::AssertionResult SettlesWithRange(TWebBrowser& parts, int range) {
  if (WaitFor([&] { return LaidOutWithRange(parts, range); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "laid out " << parts.PageLaidOut() << ", range " << Range(parts)
                                       << " against " << range;
}

// The two views paint the same screen, pixel for pixel; where they differ otherwise.
::testing::AssertionResult SameScreen(TWebBrowser& parts, TWebBrowser& one) {
  const QImage a = parts.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage b = one.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  if (a == b) return ::testing::AssertionSuccess();
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << "the screen is " << a.width() << "x" << a.height() << " against "
                                         << b.width() << "x" << b.height();
  int first = -1, last = -1, rows = 0;
  for (int y = 0; y < a.height(); ++y) {
    if (std::equal(a.constScanLine(y), a.constScanLine(y) + a.bytesPerLine(), b.constScanLine(y))) continue;
    if (first < 0) first = y;
    last = y;
    ++rows;
  }
  return ::testing::AssertionFailure() << rows << " of " << a.height() << " rows differ, from " << first << " to "
                                       << last;
}

// The two copies are the same text; their lengths and where they part otherwise.
::testing::AssertionResult SameText(const QString& parts, const QString& one) {
  if (parts == one) return ::testing::AssertionSuccess();
  const auto at = std::mismatch(parts.begin(), parts.end(), one.begin(), one.end()).first - parts.begin();
  return ::testing::AssertionFailure() << parts.size() << " characters against " << one.size() << ", apart from "
                                       << at << ": \"" << parts.mid(at, 40).toStdString() << "\" against \""
                                       << one.mid(at, 40).toStdString() << "\"";
}

// ---------------------------------------------------------------------------------------------
// A selection made with the mouse across the join of two parts. Qt widens a selection whose ends
// lie in two different tables to the whole of both: the one table selects the cells between the
// ends only.

// A place in the text of chapter 2's page: Offset characters into the first place Text is found.
struct TSpot {
  std::function<std::string()> text;
  int offset;
};

std::string English(int verse) { return testsupport::DataVerse("english.txt", 2, verse); }
std::string Arabic(int verse) { return testsupport::DataVerse("arabic.txt", 2, verse); }

// Where the spot is in the view (the middle of the caret there), in the viewport's coordinates.
QPoint PointAt(TWebBrowser& view, const TSpot& spot) {
  const QString text = QString::fromStdString(spot.text());
  const QTextCursor found = view.document()->find(text);
  EXPECT_FALSE(found.isNull()) << "no " << text.toStdString();
  QTextCursor at(view.document());
  at.setPosition(found.selectionStart() + spot.offset);
  return view.cursorRect(at).center();
}

void SendMouse(TWebBrowser& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, modifiers);
  QApplication::sendEvent(view.viewport(), &event);
}

enum class TGesture {
  Drag,        // press at one end, move to the other, release there
  DragAgain,   // a drag across the join of verses 3 and 4 first, then a drag as above
  ShiftClick,  // a click at one end, then a click with Shift at the other
  ScrollDrag,  // press, then move below the view: the view scrolls by itself; release once it has
  // A double-click (a word) or a triple-click (a line) at one end, the button held and moved to
  // the other end, or let go and then a click with Shift there: the selection grows by words or
  // lines.
  DoubleClickDrag,
  DoubleClickShiftClick,
  TripleClickDrag,
  TripleClickShiftClick,
  // Ctrl+A, then a press at one end on the selected page, the button held: a drag of the
  // selection may follow, the selection stays meanwhile.
  SelectAllThenPress,
  // Ctrl+A, then a press at one end on the selected page, a move shorter than a drag and a
  // release (a click: the caret comes there), then a click with Shift at the other end.
  SelectAllThenClickAndShiftClick,
  SelectAllThenShiftClick,  // Ctrl+A, then a click with Shift at one end
  // A triple-click at one end and a click inside the line it selected (the line stays the unit of
  // the selection), then Ctrl+A and a click with Shift at the other end: the line grows to there.
  TripleClickClickSelectAllShiftClick,
  ClickGoShiftClick,        // a click at one end, the view taken to Verse, then a click with Shift at the other
};

struct TMouseSelection {
  const char* name;
  TGesture gesture;
  TSpot from, to;  // To is not used by a drag below the view
  // The verse the view is taken to first, as the program goes to a verse (0: none); for
  // ClickGoShiftClick, between its clicks.
  int verse = 0;
};

void PrintTo(const TMouseSelection& selection, std::ostream* os) { *os << selection.name; }

// Chapter 2's page holds its header row and verses 1 to 3 in its first part, 4 to 7 in the second,
// 8 to 11 in the third.
const TMouseSelection kMouseSelections[] = {
    {"WithinAPart", TGesture::Drag, {[] { return English(1); }, 2}, {[] { return English(2); }, 20}},
    {"AcrossTheJoinOfVerses3And4", TGesture::Drag, {[] { return English(3); }, 10}, {[] { return English(4); }, 20}},
    {"UpAcrossTheJoinOfVerses3And4", TGesture::Drag, {[] { return English(4); }, 20}, {[] { return English(3); }, 10}},
    {"FromVerse7To9", TGesture::Drag, {[] { return English(7); }, 10}, {[] { return English(9); }, 20}},
    {"FromArabicToEnglish", TGesture::Drag, {[] { return Arabic(3); }, 6}, {[] { return English(5); }, 20}},
    {"FromTheHeaderIntoAVerse",
     TGesture::Drag,
     {[] { return std::string("In the Name of Allah"); }, 3},
     {[] { return English(5); }, 20}},
    {"ShiftClickAcrossTheJoinOfVerses3And4",
     TGesture::ShiftClick,
     {[] { return English(3); }, 10},
     {[] { return English(4); }, 20}},
    {"ScrollingBelowTheView", TGesture::ScrollDrag, {[] { return English(1); }, 2}, {}},
    // A press outside the selection but within the parts it reaches starts a selection anew.
    {"FromTheHeaderAfterASelectionAcrossAJoin",
     TGesture::DragAgain,
     {[] { return std::string("In the Name of Allah"); }, 3},
     {[] { return English(5); }, 20}},
    // Words and lines: the selection grows by them on the one table, across the joins as within a
    // part.
    {"DoubleClickInVerse3DraggedIntoVerse5",
     TGesture::DoubleClickDrag,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    {"DoubleClickInVerse5DraggedUpIntoVerse3",
     TGesture::DoubleClickDrag,
     {[] { return English(5); }, 20},
     {[] { return English(3); }, 10}},
    {"DoubleClickInVerse3ThenShiftClickInVerse5",
     TGesture::DoubleClickShiftClick,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    {"DoubleClickInArabicVerse3DraggedIntoVerse5",
     TGesture::DoubleClickDrag,
     {[] { return Arabic(3); }, 6},
     {[] { return Arabic(5); }, 6}},
    {"TripleClickInVerse3DraggedIntoVerse5",
     TGesture::TripleClickDrag,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    {"TripleClickInVerse5DraggedUpIntoVerse3",
     TGesture::TripleClickDrag,
     {[] { return English(5); }, 20},
     {[] { return English(3); }, 10}},
    {"TripleClickInArabicVerse3DraggedIntoVerse5",
     TGesture::TripleClickDrag,
     {[] { return Arabic(3); }, 6},
     {[] { return Arabic(5); }, 6}},
    {"TripleClickInVerse3ThenShiftClickInVerse5",
     TGesture::TripleClickShiftClick,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    // The whole page selected with the keys, then the mouse on it.
    {"PressOnThePageSelectedWhole", TGesture::SelectAllThenPress, {[] { return English(3); }, 10}, {}},
    {"ClickOnThePageSelectedWholeThenShiftClick",
     TGesture::SelectAllThenClickAndShiftClick,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    {"TripleClickInVerse3ClickInItSelectAllShiftClickInVerse5",
     TGesture::TripleClickClickSelectAllShiftClick,
     {[] { return English(3); }, 10},
     {[] { return English(5); }, 20}},
    {"ShiftClickOnThePageSelectedWholeAtItsTop",
     TGesture::SelectAllThenShiftClick,
     {[] { return English(5); }, 20},
     {}},
    {"ShiftClickOnThePageSelectedWholeAtVerse40",
     TGesture::SelectAllThenShiftClick,
     {[] { return English(43); }, 20},
     {},
     40},
    {"ShiftClickOnThePageSelectedWholeAtVerse150",
     TGesture::SelectAllThenShiftClick,
     {[] { return English(152); }, 20},
     {},
     150},
    {"ShiftClickOnThePageSelectedWholeAtVerse283",
     TGesture::SelectAllThenShiftClick,
     {[] { return English(284); }, 20},
     {},
     283},
    // A verse gone to between a click and a click with Shift: the selection runs from the first.
    {"ClickThenGoToVerse100ThenShiftClick",
     TGesture::ClickGoShiftClick,
     {[] { return English(2); }, 10},
     {[] { return English(101); }, 20},
     100},
    {"ClickThenGoToVerse250ThenShiftClick",
     TGesture::ClickGoShiftClick,
     {[] { return English(5); }, 10},
     {[] { return English(251); }, 20},
     250},
};

// Takes the view to the verse of chapter 2, as the program goes to one (its link brought to the
// view's top).
void GoToVerse(TWebBrowser& view, int verse) { view.Document()->Links().Item(verse - 1).ScrollIntoView(true); }

// A double-click as Qt delivers it: press, release, double-click, the button still held.
void DoubleClickHeld(TWebBrowser& view, QPoint at) {
  SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
}

// A triple-click: a press at the same place soon after a double-click, the button still held.
void TripleClickHeld(TWebBrowser& view, QPoint at) {
  DoubleClickHeld(view, at);
  SendMouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

// The spot's point in the view, which must show it.
QPoint ShownPoint(TWebBrowser& view, const TSpot& spot, bool& shown) {
  const QPoint at = PointAt(view, spot);
  shown = view.viewport()->rect().contains(at);
  EXPECT_TRUE(shown) << at.x() << "," << at.y();
  return at;
}

// Makes the selection in the view, as the mouse does.
void Select(TWebBrowser& view, const TMouseSelection& selection) {
  if (selection.gesture == TGesture::DragAgain) {
    Select(view, {"AcrossTheJoin", TGesture::Drag, {[] { return English(3); }, 10}, {[] { return English(4); }, 20}});
    Select(view, {selection.name, TGesture::Drag, selection.from, selection.to});
    return;
  }
  if (selection.verse > 0 && selection.gesture != TGesture::ClickGoShiftClick) GoToVerse(view, selection.verse);
  const QPoint from = PointAt(view, selection.from);
  ASSERT_TRUE(view.viewport()->rect().contains(from)) << from.x() << "," << from.y();
  bool shown = true;
  switch (selection.gesture) {
    case TGesture::DoubleClickDrag:
    case TGesture::TripleClickDrag: {
      const QPoint to = ShownPoint(view, selection.to, shown);
      if (!shown) return;
      if (selection.gesture == TGesture::DoubleClickDrag)
        DoubleClickHeld(view, from);
      else
        TripleClickHeld(view, from);
      SendMouse(view, QEvent::MouseMove, to, Qt::LeftButton);
      SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
      break;
    }
    case TGesture::DoubleClickShiftClick:
    case TGesture::TripleClickShiftClick: {
      const QPoint to = ShownPoint(view, selection.to, shown);
      if (!shown) return;
      if (selection.gesture == TGesture::DoubleClickShiftClick)
        DoubleClickHeld(view, from);
      else
        TripleClickHeld(view, from);
      SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
      SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
      SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
      break;
    }
    case TGesture::SelectAllThenPress:
      PressKey(view, Qt::Key_A, Qt::ControlModifier);
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      break;
    case TGesture::SelectAllThenClickAndShiftClick: {
      const QPoint to = ShownPoint(view, selection.to, shown);
      if (!shown) return;
      PressKey(view, Qt::Key_A, Qt::ControlModifier);
      // Moved less than a drag starts from.
      const QPoint near = from + QPoint(QApplication::startDragDistance() / 2, 0);
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      SendMouse(view, QEvent::MouseMove, near, Qt::LeftButton);
      SendMouse(view, QEvent::MouseButtonRelease, near, Qt::NoButton);
      SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
      SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
      break;
    }
    case TGesture::TripleClickClickSelectAllShiftClick: {
      const QPoint to = ShownPoint(view, selection.to, shown);
      if (!shown) return;
      TripleClickHeld(view, from);
      SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
      PressKey(view, Qt::Key_A, Qt::ControlModifier);
      SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
      SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
      break;
    }
    case TGesture::SelectAllThenShiftClick:
      PressKey(view, Qt::Key_A, Qt::ControlModifier);
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::ShiftModifier);
      SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton, Qt::ShiftModifier);
      break;
    case TGesture::ClickGoShiftClick: {
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
      GoToVerse(view, selection.verse);
      const QPoint to = ShownPoint(view, selection.to, shown);
      if (!shown) return;
      SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
      SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
      break;
    }
    case TGesture::DragAgain:
    case TGesture::Drag:
    case TGesture::ShiftClick: {
      const QPoint to = PointAt(view, selection.to);
      ASSERT_TRUE(view.viewport()->rect().contains(to)) << to.x() << "," << to.y();
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      if (selection.gesture == TGesture::Drag) {
        SendMouse(view, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
      } else {
        SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
        SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
        SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
      }
      break;
    }
    case TGesture::ScrollDrag: {
      // A little below the view, so that the view scrolls a line at a time, a few turns apart. The
      // view follows the pointer from where the cursor is, not from the events.
      const QPoint below(from.x(), view.viewport()->height() + 14);
      QCursor::setPos(view.viewport()->mapToGlobal(below));
      ASSERT_EQ(QCursor::pos(), view.viewport()->mapToGlobal(below));
      SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
      // The move itself brings the line below into the view; the view then scrolls on its own.
      SendMouse(view, QEvent::MouseMove, below, Qt::LeftButton);
      const int moved = Value(view);
      ASSERT_TRUE(WaitFor([&] { return Value(view) > moved; })) << "the view did not scroll on its own";
      SendMouse(view, QEvent::MouseButtonRelease, below, Qt::NoButton);
      break;
    }
  }
}

}  // namespace

class MouseSelectionTest : public PagesByHandTest, public ::testing::WithParamInterface<TMouseSelection> {};

TEST_P(MouseSelectionTest, SelectsAndPaintsWhatTheOneTableDoes) {
  const std::string page = ChapterPage(2);
  const auto one = Shown(page, {700, 1400}, false);
  const auto parts = Shown(page, {700, 1400}, true);
  const int range = FinalRange(*one);
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  // Positions differ between the two views (the parts' seams): each is found in its own view.
  Select(*one, GetParam());
  Select(*parts, GetParam());
  const QString copied = CopyOfSelection(*one);
  ASSERT_FALSE(copied.isEmpty()) << "the one table selected nothing";
  EXPECT_TRUE(SameText(CopyOfSelection(*parts), copied));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Gestures, MouseSelectionTest, ::testing::ValuesIn(kMouseSelections), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// End pressed as soon as the page is written, and another key at once after it: the second key
// goes from the page's end, as on the one table, although the rest of the page has not followed.

struct TEndThenKey {
  const char* name;
  int chapter;
  int key;
};

void PrintTo(const TEndThenKey& keys, std::ostream* os) { *os << keys.name; }

const TEndThenKey kEndThenKeys[] = {
    {"PageUp", 2, Qt::Key_PageUp},
    {"PageDown", 2, Qt::Key_PageDown},
    {"Up", 4, Qt::Key_Up},
    {"Home", 2, Qt::Key_Home},
};

}  // namespace

class EndThenAnotherKeyTest : public PagesByHandTest, public ::testing::WithParamInterface<TEndThenKey> {};

TEST_P(EndThenAnotherKeyTest, GoesWhereTheOneTableGoes) {
  const TEndThenKey& keys = GetParam();
  const std::string page = ChapterPage(keys.chapter);
  const auto one = Shown(page, {700, 480}, false);
  const int range = FinalRange(*one);
  const auto parts = Shown(page, {700, 480}, true);
  ASSERT_FALSE(parts->PageLaidOut());
  PressKey(*parts, Qt::Key_End);
  PressKey(*parts, keys.key);
  PressKey(*one, Qt::Key_End);
  ASSERT_EQ(Value(*one), range) << "the one table did not go to its end";
  PressKey(*one, keys.key);
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_EQ(VerseAtTop(*parts).toStdString(), VerseAtTop(*one).toStdString());
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Keys, EndThenAnotherKeyTest, ::testing::ValuesIn(kEndThenKeys), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// The page's end asked for as soon as the page is written, then the view resized before the rest
// has followed. The one table went to its end at the old width and keeps that scroll value
// through the resize.

enum class TToTheEnd { EndKey, ThumbToTheBottom };

void GoToTheEnd(TWebBrowser& view, TToTheEnd way) {
  if (way == TToTheEnd::EndKey) {
    PressKey(view, Qt::Key_End);
    return;
  }
  // As the scroll bar reports a drag of its thumb.
  QScrollBar& bar = *view.verticalScrollBar();
  bar.setSliderDown(true);
  bar.setSliderPosition(bar.maximum());
  bar.setSliderDown(false);
}

struct TEndThenResize {
  const char* name;
  int chapter;
  QSize from, to;  // the view's sizes
  TToTheEnd way;
};

void PrintTo(const TEndThenResize& resize, std::ostream* os) { *os << resize.name; }

const TEndThenResize kEndThenResizes[] = {
    {"Chapter2From700To420ByEnd", 2, {700, 480}, {420, 480}, TToTheEnd::EndKey},
    {"Chapter2From700To420ByThumb", 2, {700, 480}, {420, 480}, TToTheEnd::ThumbToTheBottom},
    {"Chapter3From700To420ByEnd", 3, {700, 480}, {420, 480}, TToTheEnd::EndKey},
    {"Chapter3From700To420ByThumb", 3, {700, 480}, {420, 480}, TToTheEnd::ThumbToTheBottom},
    {"Chapter26From700To420ByEnd", 26, {700, 480}, {420, 480}, TToTheEnd::EndKey},
    {"Chapter26From700To420ByThumb", 26, {700, 480}, {420, 480}, TToTheEnd::ThumbToTheBottom},
    {"Chapter2From1000To700ByEnd", 2, {1000, 480}, {700, 480}, TToTheEnd::EndKey},
    {"Chapter2From1000To700ByThumb", 2, {1000, 480}, {700, 480}, TToTheEnd::ThumbToTheBottom},
    // The height alone changed: the one table keeps its value, which is no longer its end.
    {"Chapter2From480To300HighByEnd", 2, {700, 480}, {700, 300}, TToTheEnd::EndKey},
    {"Chapter2From480To300HighByThumb", 2, {700, 480}, {700, 300}, TToTheEnd::ThumbToTheBottom},
    {"Chapter2From480To470HighByEnd", 2, {700, 480}, {700, 470}, TToTheEnd::EndKey},
    {"Chapter2From420x700To420x480ByEnd", 2, {420, 700}, {420, 480}, TToTheEnd::EndKey},
    {"Chapter2From420x700To420x480ByThumb", 2, {420, 700}, {420, 480}, TToTheEnd::ThumbToTheBottom},
    {"Chapter9From480To300HighByEnd", 9, {700, 480}, {700, 300}, TToTheEnd::EndKey},
    {"Chapter9From480To300HighByThumb", 9, {700, 480}, {700, 300}, TToTheEnd::ThumbToTheBottom},
    {"Chapter26From480To300HighByEnd", 26, {700, 480}, {700, 300}, TToTheEnd::EndKey},
    {"Chapter26From480To300HighByThumb", 26, {700, 480}, {700, 300}, TToTheEnd::ThumbToTheBottom},
};

}  // namespace

class EndThenResizeTest : public PagesByHandTest, public ::testing::WithParamInterface<TEndThenResize> {};

TEST_P(EndThenResizeTest, KeepsTheScrollValueTheOneTableKeeps) {
  const TEndThenResize& resize = GetParam();
  const std::string page = ChapterPage(resize.chapter);
  const auto one = Shown(page, resize.from, false);
  FinalRange(*one);
  const auto parts = Shown(page, resize.from, true);
  ASSERT_FALSE(parts->PageLaidOut());
  GoToTheEnd(*parts, resize.way);
  parts->resize(resize.to);
  GoToTheEnd(*one, resize.way);
  ASSERT_GT(Value(*one), 0) << "the one table did not go to its end";
  one->resize(resize.to);
  const int range = FinalRange(*one);
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_FALSE(VerseAtTop(*one).isEmpty());
  EXPECT_EQ(VerseAtTop(*parts).toStdString(), VerseAtTop(*one).toStdString());
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Resizes, EndThenResizeTest, ::testing::ValuesIn(kEndThenResizes), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A resize of a page laid out in parts: from the state the resize leaves on, turn after turn while
// the parts are laid out anew, the view shows the horizontal scroll bar as the one table does
// (which shows none at these widths), and so keeps the one table's viewport. A bar shown for a
// while takes its height from the viewport, and from Page Down's step.

struct TBarResize {
  const char* name;
  int chapter;
  int from, to;   // the view's widths
  int pageDowns;  // pressed at once after the resize
};

void PrintTo(const TBarResize& resize, std::ostream* os) { *os << resize.name; }

const TBarResize kBarResizes[] = {
    {"Chapter2From1200To700", 2, 1200, 700, 0},
    {"Chapter2From1000To700", 2, 1000, 700, 0},
    {"Chapter2From700To600", 2, 700, 600, 0},
    {"Chapter20From1200To700", 20, 1200, 700, 0},
    {"Chapter20From700To600", 20, 700, 600, 0},
    {"Chapter26From1200To700", 26, 1200, 700, 0},
    {"Chapter26From700To600", 26, 700, 600, 0},
    {"Chapter2From434To1117ThenPageDowns", 2, 434, 1117, 8},
};

bool BarShown(TWebBrowser& view) { return view.horizontalScrollBar()->isVisible(); }

std::string BarAndViewport(bool bar, int height) {
  return std::string("bar ") + (bar ? "shown" : "hidden") + ", viewport " + std::to_string(height) + " high";
}

}  // namespace

class HorizontalBarTest : public PagesByHandTest, public ::testing::WithParamInterface<TBarResize> {};

TEST_P(HorizontalBarTest, IsTheOneTablesAtEveryTurnOfAResize) {
  const TBarResize& resize = GetParam();
  const std::string page = ChapterPage(resize.chapter);
  const auto one = Shown(page, {resize.from, 480}, false);
  const auto parts = Shown(page, {resize.from, 480}, true);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  // The one table's bar as the resize leaves it stays so once it is laid out.
  one->resize(resize.to, 480);
  const bool bar = BarShown(*one);
  const int height = one->viewport()->height();
  const int range = FinalRange(*one);
  ASSERT_EQ(BarAndViewport(BarShown(*one), one->viewport()->height()), BarAndViewport(bar, height));
  for (int press = 0; press < resize.pageDowns; ++press) PressKey(*one, Qt::Key_PageDown);
  // As the resize leaves it (turn 0), then after each turn of the event loop until the page in
  // parts is laid out again; the Page Downs come between the resize and the first turn.
  int turn = 0, wrong = 0, lastWrong = -1;
  std::string first;
  const auto check = [&] {
    if (BarShown(*parts) != bar || parts->viewport()->height() != height) {
      if (wrong++ == 0)
        first = "turn " + std::to_string(turn) + ": " + BarAndViewport(BarShown(*parts), parts->viewport()->height());
      lastWrong = turn;
    }
    ++turn;
  };
  parts->resize(resize.to, 480);
  check();
  for (int press = 0; press < resize.pageDowns; ++press) PressKey(*parts, Qt::Key_PageDown);
  const bool settled = WaitFor([&] {
    check();
    return LaidOutWithRange(*parts, range);
  });
  EXPECT_EQ(wrong, 0) << "at " << wrong << " of " << turn << " turns, the first " << first << ", the last turn "
                      << lastWrong << "; the one table's " << BarAndViewport(bar, height);
  ASSERT_TRUE(settled) << "laid out " << parts->PageLaidOut() << ", range " << Range(*parts) << " against " << range;
  if (resize.pageDowns == 0) return;
  ASSERT_GT(Value(*one), 0) << "the one table did not move";
  EXPECT_EQ(Value(*parts), Value(*one));
}

INSTANTIATE_TEST_SUITE_P(Resizes, HorizontalBarTest, ::testing::ValuesIn(kBarResizes), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A page laid out in parts in a narrow view, widened, and at once copied whole with the keys and
// paged down: the copy is the one table's, and Page Down goes as far.

// How the keys reach the view: each handled as it is pressed, or queued and handled in one turn of
// the event loop (keys typed faster than the view handles them).
enum class TKeys { Sent, QueuedPageDowns, AllQueued };

struct TWidening {
  const char* name;
  int chapter;
  int from, to;  // the view's widths
  TKeys keys = TKeys::Sent;
};

void PrintTo(const TWidening& widening, std::ostream* os) { *os << widening.name; }

const TWidening kWidenings[] = {
    {"Chapter36From434To1117", 36, 434, 1117},
    {"Chapter2From434To1117", 2, 434, 1117},
    {"Chapter36From434To1117PageDownsInOneTurn", 36, 434, 1117, TKeys::QueuedPageDowns},
    {"Chapter36From434To1117AllKeysInOneTurn", 36, 434, 1117, TKeys::AllQueued},
    {"Chapter2From434To1117AllKeysInOneTurn", 2, 434, 1117, TKeys::AllQueued},
};

// Presses the key sequence's first key with its modifiers, as the keyboard sends it.
void PressKeys(TWebBrowser& view, QKeySequence::StandardKey keys) {
  const QKeyCombination combination = QKeySequence(keys)[0];
  PressKey(view, combination.key(), combination.keyboardModifiers());
}

// A key press queued for the view, as the window system delivers it.
void QueueKey(TWebBrowser& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, key, modifiers));
}

void QueueKeys(TWebBrowser& view, QKeySequence::StandardKey keys) {
  const QKeyCombination combination = QKeySequence(keys)[0];
  QueueKey(view, combination.key(), combination.keyboardModifiers());
}

// Select all and copy with the keys, then Page Down eight times; gives what the copy took.
QString CopyAllAndPageDown(TWebBrowser& view, TKeys keys) {
  QGuiApplication::clipboard()->clear();
  if (keys == TKeys::AllQueued) {
    QueueKeys(view, QKeySequence::SelectAll);
    QueueKeys(view, QKeySequence::Copy);
  } else {
    PressKeys(view, QKeySequence::SelectAll);
    PressKeys(view, QKeySequence::Copy);
  }
  for (int press = 0; press < 8; ++press) {
    if (keys == TKeys::Sent)
      PressKey(view, Qt::Key_PageDown);
    else
      QueueKey(view, Qt::Key_PageDown);
  }
  // One turn of the event loop delivers the keys queued, after what the view queued before them.
  if (keys != TKeys::Sent) QCoreApplication::processEvents();
  return QGuiApplication::clipboard()->text();
}

}  // namespace

class CopyAfterWideningTest : public PagesByHandTest, public ::testing::WithParamInterface<TWidening> {};

TEST_P(CopyAfterWideningTest, CopiesThePageAndPagesDownAsTheOneTable) {
  const TWidening& widening = GetParam();
  const std::string page = ChapterPage(widening.chapter);
  const auto one = Shown(page, {widening.from, 480}, false);
  const auto parts = Shown(page, {widening.from, 480}, true);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  one->resize(widening.to, 480);
  const int range = FinalRange(*one);
  const QString copied = CopyAllAndPageDown(*one, widening.keys);
  ASSERT_GT(copied.size(), 1000) << "the one table copied too little";
  ASSERT_GT(Value(*one), 0) << "the one table did not move";
  // At once after the resize, before the page in parts is laid out anew.
  parts->resize(widening.to, 480);
  const QString copiedFromParts = CopyAllAndPageDown(*parts, widening.keys);
  EXPECT_TRUE(SameText(copiedFromParts, copied));
  EXPECT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_EQ(Value(*parts), Value(*one));
}

INSTANTIATE_TEST_SUITE_P(Widenings, CopyAfterWideningTest, ::testing::ValuesIn(kWidenings), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A short page (a few parts, laid out at once) scrolled to its end, then resized: the view shows
// what the one table shows, from the same scroll value. A change of width and height at once
// leaves the one table short of its new end (the bar below comes after the value is kept).

struct TShortPageResize {
  const char* name;
  int chapter;
  QSize from, to;
};

void PrintTo(const TShortPageResize& resize, std::ostream* os) { *os << resize.name; }

const TShortPageResize kShortPageResizes[] = {
    {"Chapter91From1081x480To251x700", 91, {1081, 480}, {251, 700}},
    {"Chapter91From1081x480To251x480", 91, {1081, 480}, {251, 480}},
    {"Chapter91From1081x480To1081x700", 91, {1081, 480}, {1081, 700}},
    {"Chapter91From251x700To1081x480", 91, {251, 700}, {1081, 480}},
};

}  // namespace

class ShortPageAtItsEndResizedTest : public PagesByHandTest,
                                     public ::testing::WithParamInterface<TShortPageResize> {};

TEST_P(ShortPageAtItsEndResizedTest, ShowsWhatTheOneTableShows) {
  const TShortPageResize& resize = GetParam();
  const std::string page = ChapterPage(resize.chapter);
  const auto one = Shown(page, resize.from, false);
  const auto parts = Shown(page, resize.from, true);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  ASSERT_GT(parts->document()->rootFrame()->childFrames().size(), 1) << "the page is not in parts";
  for (TWebBrowser* view : {one.get(), parts.get()}) view->verticalScrollBar()->setValue(Range(*view));
  ASSERT_GT(Value(*one), 0) << "the page fits the view";
  ASSERT_EQ(Value(*parts), Value(*one));
  one->resize(resize.to);
  parts->resize(resize.to);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_EQ(VerseAtTop(*parts).toStdString(), VerseAtTop(*one).toStdString());
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Resizes, ShortPageAtItsEndResizedTest, ::testing::ValuesIn(kShortPageResizes), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// End pressed as soon as the page is written, then the wheel turned up over the vertical scroll
// bar (not over the page) before the rest has followed: the steps count from the page's end, as
// on the one table.

struct TEndThenWheel {
  const char* name;
  int chapter;
  int notches;  // up, one event each
};

void PrintTo(const TEndThenWheel& wheel, std::ostream* os) { *os << wheel.name; }

const TEndThenWheel kEndThenWheels[] = {
    {"Chapter2OneNotch", 2, 1},
    {"Chapter2ThreeNotches", 2, 3},
    {"Chapter26ThreeNotches", 26, 3},
};

// A notch of the wheel turned up, the pointer over the vertical scroll bar.
void WheelUpOverTheBar(TWebBrowser& view) {
  QScrollBar& bar = *view.verticalScrollBar();
  const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
  QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&bar, &wheel);
}

}  // namespace

class EndThenWheelOverTheBarTest : public PagesByHandTest, public ::testing::WithParamInterface<TEndThenWheel> {};

TEST_P(EndThenWheelOverTheBarTest, StepsUpFromTheEndAsTheOneTable) {
  const TEndThenWheel& wheel = GetParam();
  const std::string page = ChapterPage(wheel.chapter);
  const auto one = Shown(page, {700, 480}, false);
  const int range = FinalRange(*one);
  const auto parts = Shown(page, {700, 480}, true);
  ASSERT_FALSE(parts->PageLaidOut());
  PressKey(*parts, Qt::Key_End);
  for (int notch = 0; notch < wheel.notches; ++notch) WheelUpOverTheBar(*parts);
  PressKey(*one, Qt::Key_End);
  ASSERT_EQ(Value(*one), range) << "the one table did not go to its end";
  for (int notch = 0; notch < wheel.notches; ++notch) WheelUpOverTheBar(*one);
  ASSERT_LT(Value(*one), range) << "the wheel did not move the one table";
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Wheels, EndThenWheelOverTheBarTest, ::testing::ValuesIn(kEndThenWheels), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A verse gone to as soon as the page is written, then the whole page selected with the keys a
// few turns of the event loop later, and copied once it is laid out: the copy is the whole page.

struct TGoThenSelectAll {
  const char* name;
  int verse;  // of chapter 2
  int turns;  // between going to the verse and Ctrl+A
};

void PrintTo(const TGoThenSelectAll& go, std::ostream* os) { *os << go.name; }

const TGoThenSelectAll kGoThenSelectAlls[] = {
    {"Verse115AtOnce", 115, 0},
    {"Verse115AfterOneTurn", 115, 1},
    {"Verse115AfterTwoTurns", 115, 2},
    {"Verse115AfterFiveTurns", 115, 5},
    {"Verse250AfterOneTurn", 250, 1},
};

void GoThenSelectAll(TWebBrowser& view, const TGoThenSelectAll& go) {
  GoToVerse(view, go.verse);
  for (int turn = 0; turn < go.turns; ++turn) QCoreApplication::processEvents();
  PressKeys(view, QKeySequence::SelectAll);
}

// What Ctrl+C puts on the clipboard (nothing left from an earlier copy).
QString CopiedWithTheKeys(TWebBrowser& view) {
  QGuiApplication::clipboard()->clear();
  PressKeys(view, QKeySequence::Copy);
  return QGuiApplication::clipboard()->text();
}

}  // namespace

class GoThenSelectAllTest : public PagesByHandTest, public ::testing::WithParamInterface<TGoThenSelectAll> {};

TEST_P(GoThenSelectAllTest, CopiesTheWholePageAsTheOneTable) {
  const TGoThenSelectAll& go = GetParam();
  const std::string page = ChapterPage(2);
  const auto one = Shown(page, {420, 480}, false);
  const auto parts = Shown(page, {420, 480}, true);
  ASSERT_FALSE(parts->PageLaidOut());
  GoThenSelectAll(*parts, go);
  GoThenSelectAll(*one, go);
  const int range = FinalRange(*one);
  ASSERT_GT(Value(*one), 0) << "the one table did not go to the verse";
  const QString copied = CopiedWithTheKeys(*one);
  ASSERT_GT(copied.size(), 100000) << "the one table did not copy the whole page";
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_TRUE(SameText(CopiedWithTheKeys(*parts), copied));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Verses, GoThenSelectAllTest, ::testing::ValuesIn(kGoThenSelectAlls), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A drag let go past the view's top or bottom at once, before the view has scrolled on its own:
// the view brings the selection's end into sight as the one table does, to the same scroll value.

struct TDragPastTheEdge {
  const char* name;
  int margin;     // around the document
  int pageDowns;  // pressed first
  int verse;      // of chapter 2, gone to first (0: none)
  int past;       // pixels below the view's bottom where the drag ends; above its top when negative
};

void PrintTo(const TDragPastTheEdge& drag, std::ostream* os) { *os << drag.name; }

constexpr int kQtMargin = pageviews::kQtDocumentMargin;
constexpr int kMainWindowMargin = 2;

const TDragPastTheEdge kDragsPastTheEdge[] = {
    {"FromTheTopTo40Below", kQtMargin, 0, 0, 40},
    {"FromTheTopTo200Below", kQtMargin, 0, 0, 200},
    {"AfterTwoPageDownsTo40Above", kQtMargin, 2, 0, -40},
    {"AtVerse114To40Below", kQtMargin, 0, 114, 40},
    {"MainWindowMarginFromTheTopTo40Below", kMainWindowMargin, 0, 0, 40},
    {"MainWindowMarginAfterFourPageDownsTo40Above", kMainWindowMargin, 4, 0, -40},
};

// Where the view stands when the drag begins.
void ScrollBeforeTheDrag(TWebBrowser& view, const TDragPastTheEdge& drag) {
  for (int press = 0; press < drag.pageDowns; ++press) PressKey(view, Qt::Key_PageDown);
  if (drag.verse > 0) GoToVerse(view, drag.verse);
}

// Press in the view, one move past its edge and the release there, with no turn of the event
// loop between them (the view's scroll timer never fires).
void DragPastTheEdge(TWebBrowser& view, const TDragPastTheEdge& drag) {
  const int middle = view.viewport()->width() / 2;
  const QPoint from(middle, view.viewport()->height() / 3);
  const QPoint to(middle, drag.past > 0 ? view.viewport()->height() + drag.past : drag.past);
  SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  SendMouse(view, QEvent::MouseMove, to, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

class DragPastTheEdgeTest : public PagesByHandTest, public ::testing::WithParamInterface<TDragPastTheEdge> {};

TEST_P(DragPastTheEdgeTest, ScrollsAndSelectsAsTheOneTable) {
  const TDragPastTheEdge& drag = GetParam();
  const std::string page = ChapterPage(2);
  const auto one = ViewOf(page, 700, false, TFrame::None, 480, drag.margin);
  const auto parts = ViewOf(page, 700, true, TFrame::None, 480, drag.margin);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  ScrollBeforeTheDrag(*one, drag);
  ScrollBeforeTheDrag(*parts, drag);
  ASSERT_EQ(Value(*parts), Value(*one)) << "the views stand apart before the drag";
  DragPastTheEdge(*one, drag);
  DragPastTheEdge(*parts, drag);
  const QString copied = CopyOfSelection(*one);
  ASSERT_FALSE(copied.isEmpty()) << "the one table selected nothing";
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameText(CopyOfSelection(*parts), copied));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Drags, DragPastTheEdgeTest, ::testing::ValuesIn(kDragsPastTheEdge), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// At the page's end, a drag from the last verse into the blank below the page's table: the
// selection, copied and painted, is the one table's.

struct TDragBelowTheTable {
  const char* name;
  int chapter;
  QSize size;
  int verse;  // the verse the drag begins in
};

void PrintTo(const TDragBelowTheTable& drag, std::ostream* os) { *os << drag.name; }

const TDragBelowTheTable kDragsBelowTheTable[] = {
    {"Chapter36FromItsLastVerse", 36, {552, 700}, 83},
    {"Chapter36FromTheVerseBeforeItsLast", 36, {552, 700}, 82},
    {"Chapter2FromItsLastVerse", 2, {700, 480}, 286},
};

// How far below the view's top the page's last table ends.
int TableBottom(TWebBrowser& view) {
  QTextFrame* table = nullptr;
  for (QTextFrame* frame : view.document()->rootFrame()->childFrames())
    if (qobject_cast<QTextTable*>(frame)) table = frame;
  if (!table) return -1;
  return qRound(view.document()->documentLayout()->frameBoundingRect(table).bottom()) - Value(view);
}

}  // namespace

class DragBelowTheTableTest : public PagesByHandTest, public ::testing::WithParamInterface<TDragBelowTheTable> {};

TEST_P(DragBelowTheTableTest, SelectsAndPaintsWhatTheOneTableDoes) {
  const TDragBelowTheTable& drag = GetParam();
  const std::string page = ChapterPage(drag.chapter);
  const auto one = Shown(page, drag.size, false);
  const auto parts = Shown(page, drag.size, true);
  ASSERT_TRUE(SettlesWithRange(*parts, FinalRange(*one)));
  for (TWebBrowser* view : {one.get(), parts.get()}) view->verticalScrollBar()->setValue(Range(*view));
  ASSERT_EQ(Value(*parts), Value(*one));
  // The view's last row of pixels, below the table (the page's margin).
  const QPoint below(one->viewport()->width() / 2, one->viewport()->height() - 1);
  const int bottom = TableBottom(*one);
  ASSERT_GE(bottom, 0);
  ASSERT_LE(bottom, below.y()) << "the table goes on below the view";
  const TSpot from{[&] { return testsupport::DataVerse("english.txt", drag.chapter, drag.verse); }, 10};
  for (TWebBrowser* view : {one.get(), parts.get()}) {
    const QPoint at = PointAt(*view, from);
    ASSERT_TRUE(view->viewport()->rect().contains(at)) << at.x() << "," << at.y();
    SendMouse(*view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(*view, QEvent::MouseMove, below, Qt::LeftButton);
    SendMouse(*view, QEvent::MouseButtonRelease, below, Qt::NoButton);
  }
  const QString copied = CopyOfSelection(*one);
  ASSERT_FALSE(copied.isEmpty()) << "the one table selected nothing";
  EXPECT_TRUE(SameText(CopyOfSelection(*parts), copied));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Drags, DragBelowTheTableTest, ::testing::ValuesIn(kDragsBelowTheTable), TCaseName());

namespace {

// ---------------------------------------------------------------------------------------------
// A click on the first screen as soon as the page is written, a verse of the same page gone to,
// then a click with Shift there: the selection runs from the first click, as on the one table.

struct TClickGoShiftClick {
  const char* name;
  int verse;  // of chapter 2, gone to between the clicks
  TSpot from;
};

void PrintTo(const TClickGoShiftClick& clicks, std::ostream* os) { *os << clicks.name; }

const TClickGoShiftClick kClickGoShiftClicks[] = {
    {"FromVerse1ToVerse100", 100, {[] { return English(1); }, 10}},
    {"FromVerse2ToVerse250", 250, {[] { return English(2); }, 10}},
    {"FromTheHeaderToVerse40", 40, {[] { return std::string("In the Name of Allah"); }, 3}},
};

void ClickGoShiftClick(TWebBrowser& view, const TClickGoShiftClick& clicks) {
  const QPoint from = PointAt(view, clicks.from);
  ASSERT_TRUE(view.viewport()->rect().contains(from)) << from.x() << "," << from.y();
  SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton);
  GoToVerse(view, clicks.verse);
  const QPoint to = PointAt(view, {[&] { return English(clicks.verse); }, 20});
  ASSERT_TRUE(view.viewport()->rect().contains(to)) << to.x() << "," << to.y();
  SendMouse(view, QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::ShiftModifier);
}

}  // namespace

class ClickGoShiftClickTest : public PagesByHandTest, public ::testing::WithParamInterface<TClickGoShiftClick> {};

TEST_P(ClickGoShiftClickTest, SelectsFromTheClickAsTheOneTable) {
  const std::string page = ChapterPage(2);
  const auto one = Shown(page, {700, 480}, false);
  const int range = FinalRange(*one);
  const auto parts = Shown(page, {700, 480}, true);
  ASSERT_FALSE(parts->PageLaidOut());
  ClickGoShiftClick(*parts, GetParam());
  ClickGoShiftClick(*one, GetParam());
  ASSERT_FALSE(HasFatalFailure());
  const QString copied = CopyOfSelection(*one);
  ASSERT_FALSE(copied.isEmpty()) << "the one table selected nothing";
  ASSERT_GT(one->textCursor().selectionStart(), 0) << "the one table selected from the page's top";
  ASSERT_TRUE(SettlesWithRange(*parts, range));
  EXPECT_TRUE(SameText(CopyOfSelection(*parts), copied));
  EXPECT_EQ(Value(*parts), Value(*one));
  EXPECT_TRUE(SameScreen(*parts, *one));
}

INSTANTIATE_TEST_SUITE_P(Verses, ClickGoShiftClickTest, ::testing::ValuesIn(kClickGoShiftClicks), TCaseName());
