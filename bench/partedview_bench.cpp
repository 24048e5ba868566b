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
//   (BM_ResizeAtTheEnd).
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>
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

// A view of WIDTH by 480, in parts or not, with its first (empty) document.
std::unique_ptr<browser::TWebBrowser> NewView(int width, bool inParts) {
  auto view = std::make_unique<browser::TWebBrowser>();
  view->SetLayoutInParts(inParts);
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

}  // namespace
