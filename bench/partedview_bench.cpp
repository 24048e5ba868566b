// A chapter's page in parts against the same page as one table (SetLayoutInParts(false)), in the
// bare HTML view, measured as a reader meets it:
// - a resize across the width where the page's header row stops fitting, the page laid out, at a
//   verse in its middle, all of it selected (BM_ResizeAcrossTheHeaderWidth), and the longest turn
//   after it until the page is laid out again;
// - Page Down pressed as soon as the top of the page is on the screen (BM_PageDownAtTheFirstScreen):
//   the press itself, and the longest turn of the message loop after it until the page is all
//   laid out;
// - the longest turn of the message loop after the first screen until the page is laid out, over
//   every chapter, at a view width (BM_LongestTurnOverAllChapters), with chapter 2's one-table
//   layout at that width for scale;
// - Go to a verse, about 40% into the chapter and to its last verse, as the program's Go does it
//   (the page written and the view taken to the verse in one turn: BM_GoToAVerse): that turn and
//   the longest turn after it until the page is laid out, against the same turn on the one table;
// - Ctrl+A, Ctrl+C right after the first screen (BM_CopyAtTheFirstScreen): the copy's turn,
//   against the one table's copy of its laid-out page and a bare parse of the page, and whether
//   the scroll bar's range ends as the one table's;
// - a resize from 420 px to 700 px, the page laid out and scrolled to its end
//   (BM_ResizeAtTheEnd);
// - a double click on a word of chapter 2's verse 3, held and dragged into verse 5, across the
//   join of the page's first two parts, in a view without a frame as the main window shows it,
//   scrolled to verse 3, the page laid out or just shown (BM_DoubleClickDragAcrossAJoin): the
//   whole gesture and its longest event, what a copy then takes, and the same gesture once more
//   on the same page (again_ms), against the same on the one table;
// - Ctrl+A, Ctrl+C pressed in the turn of a Go to the verse 40% into chapter 2
//   (BM_SelectAllAndCopyAfterGo): that turn, what the copy takes, and the turns after it until
//   the page is laid out, against the same on the one table.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/benchmodules.h"
#include "platform/browser/webbrowser.h"
#include "reader/pages/chapterpage.h"
#include "reader/settings.h"
#include "scripture/index/chapters.h"
#include "scripture/index/references.h"

namespace {

bench::BothModules& Loaded() {
  static bench::BothModules modules;
  return modules;
}

std::string Page(int chapter) {
  DefaultSettings(Settings);
  return BuildChapterPage(*Loaded().arabic, *Loaded().english, chapter);
}

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// Handles messages until DONE holds (or 20 s have passed); the longest turn meanwhile goes to
// LONGEST (milliseconds).
bool RunUntil(const std::function<bool()>& done, double* longest = nullptr) {
  QElapsedTimer clock, turn;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 20000) return false;
    turn.start();
    QApplication::processEvents(QEventLoop::AllEvents);
    if (longest) *longest = std::max(*longest, Ms(turn));
  }
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The view's frame: the widget's own, or none, as the main window shows the view.
enum class TFrame { Default, None };

// A view of WIDTH by 480, in parts or not, with its first (empty) document.
std::unique_ptr<browser::TWebBrowser> NewView(int width, bool inParts, TFrame frame = TFrame::Default) {
  auto view = std::make_unique<browser::TWebBrowser>();
  view->SetLayoutInParts(inParts);
  if (frame == TFrame::None) view->setFrameShape(QFrame::NoFrame);
  view->resize(width, 480);
  view->show();
  view->Navigate("about:blank");
  RunUntil([&] { return view->Document() != nullptr; });
  return view;
}

// Writes the page and handles messages until its top has been painted; gives how long that took.
double WriteUntilShown(browser::TWebBrowser& view, const std::string& page) {
  QElapsedTimer clock;
  clock.start();
  view.Document()->close();
  view.Document()->write(page);
  QApplication::processEvents();  // the paint of the page's top
  return Ms(clock);
}

// Writes the page and handles messages until it is laid out; gives how long that took.
double WriteUntilLaidOut(browser::TWebBrowser& view, const std::string& page, double* longest = nullptr) {
  QElapsedTimer clock;
  clock.start();
  WriteUntilShown(view, page);
  RunUntil([&] { return view.PageLaidOut(); }, longest);
  view.document()->documentLayout()->documentSize();
  return Ms(clock);
}

void PressPageDown(QWidget& view) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
}

// The view of 700 px laid out, at 2:114, all selected, made 420 px wide: the resize and the paint
// after it. Arg 1: in parts; 0: one table.
void BM_ResizeAcrossTheHeaderWidth(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const std::string page = Page(2);
  const auto view = NewView(700, state.range(0) != 0);
  std::vector<double> times, after;
  for (auto _ : state) {
    state.PauseTiming();
    view->resize(700, 480);
    WriteUntilLaidOut(*view, page);
    view->Document()->Links().Item(113).ScrollIntoView(true);
    view->selectAll();
    QApplication::processEvents();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    view->resize(420, 480);
    QApplication::processEvents();
    times.push_back(Ms(clock));
    state.SetIterationTime(times.back() / 1e3);
    state.PauseTiming();
    double longest = 0;
    RunUntil([&] { return view->PageLaidOut(); }, &longest);
    after.push_back(longest);
    state.ResumeTiming();
  }
  state.counters["median_ms"] = Median(times);
  state.counters["value_after"] = view->verticalScrollBar()->value();
  state.counters["turn_after_ms"] = Median(after);
}

// Page Down at the first screen of the chapter (the argument): the press (press_ms), the longest
// turn after it until the page is laid out (turn_ms), against the whole one-table layout of the
// same page (one_table_ms).
void BM_PageDownAtTheFirstScreen(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const std::string page = Page(static_cast<int>(state.range(0)));
  const auto parts = NewView(640, true);
  const auto one = NewView(640, false);
  std::vector<double> press, turn, whole;
  for (auto _ : state) {
    WriteUntilShown(*parts, page);
    QElapsedTimer clock;
    clock.start();
    PressPageDown(*parts);
    press.push_back(Ms(clock));
    double longest = 0;
    RunUntil([&] { return parts->PageLaidOut(); }, &longest);
    turn.push_back(longest);
    whole.push_back(WriteUntilLaidOut(*one, page));
    state.SetIterationTime(press.back() / 1e3);
  }
  state.counters["press_ms"] = Median(press);
  state.counters["turn_ms"] = Median(turn);
  state.counters["one_table_ms"] = Median(whole);
  state.counters["press_per_one"] = Median(press) / std::max(Median(whole), 1e-9);
}

// Every chapter at the width of the argument: the longest turn after the first screen over all
// (longest_turn_ms, in chapter), against chapter 2's one-table layout at that width.
void BM_LongestTurnOverAllChapters(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const int width = static_cast<int>(state.range(0));
  const auto parts = NewView(width, true);
  const auto one = NewView(width, false);
  double longest = 0, chapter2 = 0;
  int at = 0;
  for (auto _ : state) {
    for (int chapter = 1; chapter <= 114; ++chapter) {
      const std::string page = Page(chapter);
      WriteUntilShown(*parts, page);
      double turn = 0;
      RunUntil([&] { return parts->PageLaidOut(); }, &turn);
      if (turn > longest) {
        longest = turn;
        at = chapter;
      }
    }
    chapter2 = WriteUntilLaidOut(*one, Page(2));
  }
  state.counters["longest_turn_ms"] = longest;
  state.counters["in_chapter"] = at;
  state.counters["chapter2_one_table_ms"] = chapter2;
  state.counters["turn_per_chapter2"] = longest / std::max(chapter2, 1e-9);
}

// The index of the link of the verse PERCENT into the chapter (100: its last); the page has a link
// for each verse, in order. Not read from the page: reading its links is part of what is measured.
int VerseLink(int chapter, int percent) { return std::max(1, VerseCount(chapter) * percent / 100) - 1; }

// Writes the page and goes to the verse's link in one turn, as the program's Go does (it shows the
// chapter, then scrolls to the verse); gives how long that turn took.
double WriteAndGo(browser::TWebBrowser& view, const std::string& page, int link) {
  QElapsedTimer clock;
  clock.start();
  view.Document()->close();
  view.Document()->write(page);
  view.Document()->Links().Item(link).ScrollIntoView(true);
  return Ms(clock);
}

// Go to the verse (args: chapter, percent into it) as the program does it: the chapter's page
// written and the view taken to the verse in one turn (go_ms), and the longest turn from it on
// until the page is laid out (longest_turn_ms, the Go's own turn counted), against the same
// turn on the one table (one_table_go_ms, which lays its page out whole); ratio is
// longest_turn_ms / one_table_go_ms.
void BM_GoToAVerse(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const int chapter = static_cast<int>(state.range(0));
  const int link = VerseLink(chapter, static_cast<int>(state.range(1)));
  const std::string page = Page(chapter);
  const auto parts = NewView(640, true);
  const auto one = NewView(640, false);
  std::vector<double> go, turn, oneGo;
  for (auto _ : state) {
    go.push_back(WriteAndGo(*parts, page, link));
    double longest = go.back();
    RunUntil([&] { return parts->PageLaidOut(); }, &longest);
    turn.push_back(longest);
    oneGo.push_back(WriteAndGo(*one, page, link));
    RunUntil([&] { return one->PageLaidOut(); });
    QApplication::processEvents();
    if (parts->verticalScrollBar()->value() != one->verticalScrollBar()->value()) state.SkipWithError("not where the one table goes");
    state.SetIterationTime(longest / 1e3);
  }
  if (one->Document()->Links().Length() != VerseCount(chapter)) state.SkipWithError("a link for each verse expected");
  state.counters["go_ms"] = Median(go);
  state.counters["longest_turn_ms"] = Median(turn);
  state.counters["one_table_go_ms"] = Median(oneGo);
  state.counters["ratio"] = Median(turn) / std::max(Median(oneGo), 1e-9);
}

// Ctrl+A, Ctrl+C (selectAll, copy) right after the first screen of the chapter (the argument):
// their turn (copy_ms), against the same on the one table's laid-out page (one_table_copy_ms) and
// a bare parse of the page, not laid out (bare_parse_ms); copy_per_one_and_2_parses is
// copy_ms / (one_table_copy_ms + 2 * bare_parse_ms). range_ok: 1 when, in every iteration, the
// scroll bar's maximum ended as the one table's once both pages were laid out.
void BM_CopyAtTheFirstScreen(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const std::string page = Page(static_cast<int>(state.range(0)));
  const auto parts = NewView(640, true);
  const auto one = NewView(640, false);
  std::vector<double> copy, oneCopy, parse;
  bool rangeOk = true;
  for (auto _ : state) {
    WriteUntilShown(*parts, page);
    QElapsedTimer clock;
    clock.start();
    parts->selectAll();
    parts->copy();
    copy.push_back(Ms(clock));
    RunUntil([&] { return parts->PageLaidOut(); });
    WriteUntilLaidOut(*one, page);
    clock.start();
    one->selectAll();
    one->copy();
    oneCopy.push_back(Ms(clock));
    QApplication::processEvents();  // the scroll bars' ranges as the layouts now stand
    rangeOk = rangeOk && parts->verticalScrollBar()->maximum() == one->verticalScrollBar()->maximum();
    clock.start();
    {
      QTextDocument doc;
      doc.setHtml(QString::fromStdString(page));
      parse.push_back(Ms(clock));
    }
    state.SetIterationTime(copy.back() / 1e3);
  }
  state.counters["copy_ms"] = Median(copy);
  state.counters["one_table_copy_ms"] = Median(oneCopy);
  state.counters["bare_parse_ms"] = Median(parse);
  state.counters["copy_per_one_and_2_parses"] = Median(copy) / std::max(Median(oneCopy) + 2 * Median(parse), 1e-9);
  state.counters["range_ok"] = rangeOk ? 1 : 0;
}

// The view of 420 px laid out, scrolled to the page's end, made 700 px wide: the resize and the
// paint after it. Args: in parts (1) or one table (0), chapter.
void BM_ResizeAtTheEnd(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const std::string page = Page(static_cast<int>(state.range(1)));
  const auto view = NewView(420, state.range(0) != 0);
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    view->resize(420, 480);
    WriteUntilLaidOut(*view, page);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QApplication::processEvents();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    view->resize(700, 480);
    QApplication::processEvents();
    times.push_back(Ms(clock));
    state.SetIterationTime(times.back() / 1e3);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["value_after"] = view->verticalScrollBar()->value();
  state.counters["maximum_after"] = view->verticalScrollBar()->maximum();
}

// What a copy of the view's selection, as it stands, takes (nothing left from an earlier copy).
QString CopyOfSelection(browser::TWebBrowser& view) {
  QGuiApplication::clipboard()->clear();
  view.copy();
  return QGuiApplication::clipboard()->text();
}

// Where the character OFFSET characters into the first place TEXT is found on the view's page
// is (the middle of the caret before it), in the viewport's coordinates; nullopt when the
// document does not hold the text.
std::optional<QPoint> PointAt(browser::TWebBrowser& view, const QString& text, int offset) {
  const QTextCursor found = view.document()->find(text);
  if (found.isNull()) return std::nullopt;
  QTextCursor at(view.document());
  at.setPosition(found.selectionStart() + offset);
  return view.cursorRect(at).center();
}

// Sends a mouse event to the viewport as Qt gives it one; gives how long the view took with it.
double SendMouse(browser::TWebBrowser& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QElapsedTimer clock;
  clock.start();
  QApplication::sendEvent(view.viewport(), &event);
  return Ms(clock);
}

// Handles messages until the double-click interval has passed since CLICKED, so that the next
// press on the view is a first click, not a third.
void WaitPastDoubleClick(const QElapsedTimer& clicked) {
  if (!clicked.isValid()) return;
  RunUntil([&] { return clicked.elapsed() > QApplication::doubleClickInterval() + 50; });
}

// A double click at FROM, held and dragged to TO in a few moves, then released there, the events
// sent one after the other as Qt gives them to the viewport when they come together: press,
// release, the second press and the double click it makes, moves with the left button held,
// release. Gives how long they all took; the longest one goes to LONGEST, its number (from 1) to
// LONGEST_AT.
double DoubleClickAndDrag(browser::TWebBrowser& view, QPoint from, QPoint to, double* longest, int* longestAt) {
  constexpr int kMoves = 4;
  std::vector<double> events;
  events.push_back(SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton));
  events.push_back(SendMouse(view, QEvent::MouseButtonRelease, from, Qt::NoButton));
  events.push_back(SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton));
  events.push_back(SendMouse(view, QEvent::MouseButtonDblClick, from, Qt::LeftButton));
  for (int move = 1; move <= kMoves; ++move)
    events.push_back(SendMouse(view, QEvent::MouseMove, from + (to - from) * move / kMoves, Qt::LeftButton));
  events.push_back(SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton));
  const auto at = std::max_element(events.begin(), events.end());
  *longest = *at;
  *longestAt = static_cast<int>(at - events.begin()) + 1;
  double all = 0;
  for (const double event : events) all += event;
  return all;
}

// Chapter 2's page in a view of 700 by 480 without a frame, as the main window shows it; the page
// laid out (arg 1) or just shown (arg 0: its first screen painted, then the view scrolled). Verse
// 5 is below the first screen: the view is first scrolled to bring verse 3 near its top, as a
// reader does, and painted there. Then a double click on "unseen" in verse 3's English text, held
// and dragged into "course" in verse 5's, and released: the page's first part ends with verse 3,
// so the drag crosses the join of the first two parts. The whole gesture (gesture_ms, the manual
// time) and its longest event (longest_event_ms; longest_event_no, its number in the last
// iteration: 1-4 the clicks, 5-8 the moves, 9 the release), against the same on the one table
// (one_table_*), with ratio = gesture_ms / one_table_gesture_ms; pending_at_gesture, the
// iterations in which the page in parts was not yet all laid out when the gesture began; the
// characters a copy then takes on each view (copied_chars, one_table_copied_chars), and same_copy:
// 1 when, in every iteration, the two copies were the same text. The points are found anew in each
// view: the parts' seams may move them.
void BM_DoubleClickDragAcrossAJoin(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const bool laidOut = state.range(0) != 0;
  const std::string page = Page(2);
  const QString verse3 = QString::fromStdString(Loaded().english->GetVerse(2, 3));
  const QString verse5 = QString::fromStdString(Loaded().english->GetVerse(2, 5));
  const int inUnseen = verse3.indexOf("unseen") + 2, inCourse = verse5.indexOf("course") + 2;
  constexpr int kVerse3Top = 60;  // where verse 3's line is brought to, in the viewport
  const auto parts = NewView(700, true, TFrame::None);
  const auto one = NewView(700, false, TFrame::None);
  std::vector<double> gesture, longest, oneGesture, oneLongest, again, oneAgain;
  QElapsedTimer partsClicked, oneClicked;
  qsizetype copied = 0, oneCopied = 0;
  int pending = 0, longestAt = 0, partsLongestAt = 0;
  bool sameCopy = true;
  // Writes the page, makes the gesture and copies; false, with the reason given, when the gesture
  // cannot be made.
  const auto gestureOn = [&](browser::TWebBrowser& view, QElapsedTimer& clicked, std::vector<double>& times,
                             std::vector<double>& longestEvents, std::vector<double>& againTimes, QString& copy) {
    WaitPastDoubleClick(clicked);
    if (laidOut)
      WriteUntilLaidOut(view, page);
    else
      WriteUntilShown(view, page);
    const std::optional<QPoint> first = PointAt(view, verse3, inUnseen);
    if (!first) {
      state.SkipWithError("verse 3 is not in the document");
      return false;
    }
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + first->y() - kVerse3Top);
    QApplication::processEvents();
    const std::optional<QPoint> from = PointAt(view, verse3, inUnseen), to = PointAt(view, verse5, inCourse);
    if (!from || !to) {
      state.SkipWithError("verse 3 or 5 is not in the document");
      return false;
    }
    if (!view.viewport()->rect().contains(*from) || !view.viewport()->rect().contains(*to)) {
      state.SkipWithError("verse 3 or 5 is not on the screen");
      return false;
    }
    if (&view == parts.get() && !view.PageLaidOut()) ++pending;
    double longestEvent = 0;
    times.push_back(DoubleClickAndDrag(view, *from, *to, &longestEvent, &longestAt));
    clicked.start();
    longestEvents.push_back(longestEvent);
    copy = CopyOfSelection(view);
    // The same gesture once more on the same page.
    WaitPastDoubleClick(clicked);
    const std::optional<QPoint> from2 = PointAt(view, verse3, inUnseen), to2 = PointAt(view, verse5, inCourse);
    if (from2 && to2) {
      double ignored = 0;
      int ignoredAt = 0;
      againTimes.push_back(DoubleClickAndDrag(view, *from2, *to2, &ignored, &ignoredAt));
      clicked.start();
    }
    RunUntil([&] { return view.PageLaidOut(); });
    return true;
  };
  for (auto _ : state) {
    QString copy, oneCopy;
    if (!gestureOn(*parts, partsClicked, gesture, longest, again, copy)) break;
    partsLongestAt = longestAt;
    if (!gestureOn(*one, oneClicked, oneGesture, oneLongest, oneAgain, oneCopy)) break;
    copied = copy.size();
    oneCopied = oneCopy.size();
    sameCopy = sameCopy && !oneCopy.isEmpty() && copy == oneCopy;
    state.SetIterationTime(gesture.back() / 1e3);
  }
  state.counters["gesture_ms"] = Median(gesture);
  state.counters["longest_event_ms"] = Median(longest);
  state.counters["longest_event_no"] = partsLongestAt;
  state.counters["pending_at_gesture"] = pending;
  state.counters["one_table_gesture_ms"] = Median(oneGesture);
  state.counters["one_table_longest_event_ms"] = Median(oneLongest);
  state.counters["ratio"] = Median(gesture) / std::max(Median(oneGesture), 1e-9);
  state.counters["again_ms"] = Median(again);
  state.counters["one_table_again_ms"] = Median(oneAgain);
  state.counters["copied_chars"] = static_cast<double>(copied);
  state.counters["one_table_copied_chars"] = static_cast<double>(oneCopied);
  state.counters["same_copy"] = sameCopy ? 1 : 0;
}

// Presses the key sequence's first key with its modifiers on the view, as the keyboard sends it.
void PressKeys(QWidget& view, QKeySequence::StandardKey keys) {
  const QKeyCombination combination = QKeySequence(keys)[0];
  QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
  QApplication::sendEvent(&view, &press);
}

// Chapter 2 at 420 px: Go to the verse 40% into it as the program's Go does it (the page written
// and the view taken to the verse in one turn), and in the same turn, no message handled between,
// Ctrl+A, Ctrl+C pressed on the view. That turn (turn_ms, the manual time; keys_ms of it the two
// keys, select_all_ms of those Ctrl+A), the characters the copy takes (copied_chars), and the turns after it until the page is
// laid out (turns_after) with the longest of them (longest_after_ms; 0 when there are none),
// against the same on the one table (one_table_*); ratio is turn_ms / one_table_turn_ms,
// same_copy 1 when, in every iteration, the two copies were the same text.
void BM_SelectAllAndCopyAfterGo(benchmark::State& state) {
  if (!Loaded().Loaded()) state.SkipWithError("modules not loaded");
  const int chapter = 2;
  const int link = VerseLink(chapter, 40);
  const std::string page = Page(chapter);
  const auto parts = NewView(420, true);
  const auto one = NewView(420, false);
  std::vector<double> turn, keys, selectAll, after, turnsAfter;
  std::vector<double> oneTurn, oneKeys, oneSelectAll, oneAfter, oneTurnsAfter;
  qsizetype copied = 0, oneCopied = 0;
  bool sameCopy = true;
  // Go, then the keys in the same turn; the turns after it until the page is laid out.
  const auto goAndCopy = [&](browser::TWebBrowser& view, std::vector<double>& turns, std::vector<double>& keyTimes,
                             std::vector<double>& selectAllTimes, std::vector<double>& longestAfter,
                             std::vector<double>& turnCounts) {
    QGuiApplication::clipboard()->clear();
    const double go = WriteAndGo(view, page, link);
    QElapsedTimer clock;
    clock.start();
    PressKeys(view, QKeySequence::SelectAll);
    selectAllTimes.push_back(Ms(clock));
    PressKeys(view, QKeySequence::Copy);
    keyTimes.push_back(Ms(clock));
    turns.push_back(go + keyTimes.back());
    const QString copy = QGuiApplication::clipboard()->text();
    double longest = 0;
    int checks = 0;
    RunUntil(
        [&] {
          ++checks;
          return view.PageLaidOut();
        },
        &longest);
    longestAfter.push_back(longest);
    turnCounts.push_back(checks - 1);
    return copy;
  };
  for (auto _ : state) {
    const QString copy = goAndCopy(*parts, turn, keys, selectAll, after, turnsAfter);
    const QString oneCopy = goAndCopy(*one, oneTurn, oneKeys, oneSelectAll, oneAfter, oneTurnsAfter);
    copied = copy.size();
    oneCopied = oneCopy.size();
    sameCopy = sameCopy && !oneCopy.isEmpty() && copy == oneCopy;
    state.SetIterationTime(turn.back() / 1e3);
  }
  state.counters["turn_ms"] = Median(turn);
  state.counters["keys_ms"] = Median(keys);
  state.counters["select_all_ms"] = Median(selectAll);
  state.counters["longest_after_ms"] = Median(after);
  state.counters["turns_after"] = Median(turnsAfter);
  state.counters["one_table_turn_ms"] = Median(oneTurn);
  state.counters["one_table_keys_ms"] = Median(oneKeys);
  state.counters["one_table_select_all_ms"] = Median(oneSelectAll);
  state.counters["one_table_longest_after_ms"] = Median(oneAfter);
  state.counters["one_table_turns_after"] = Median(oneTurnsAfter);
  state.counters["ratio"] = Median(turn) / std::max(Median(oneTurn), 1e-9);
  state.counters["copied_chars"] = static_cast<double>(copied);
  state.counters["one_table_copied_chars"] = static_cast<double>(oneCopied);
  state.counters["same_copy"] = sameCopy ? 1 : 0;
}

BENCHMARK(BM_ResizeAcrossTheHeaderWidth)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageDownAtTheFirstScreen)
    ->Arg(3)->Arg(5)->Arg(6)->Arg(20)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_LongestTurnOverAllChapters)->Arg(300)->Arg(420)->Arg(558)->Arg(700)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GoToAVerse)
    ->Args({2, 40})->Args({2, 100})->Args({3, 40})->Args({3, 100})->Args({26, 40})->Args({26, 100})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_CopyAtTheFirstScreen)->Arg(2)->Arg(3)->Arg(26)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_ResizeAtTheEnd)
    ->Args({1, 3})->Args({0, 3})->Args({1, 2})->Args({0, 2})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DoubleClickDragAcrossAJoin)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelectAllAndCopyAfterGo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
