// The pages as the reader sees them: written into the HTML view and saved as screenshots.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWheelEvent>
#include <QTextFrame>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser/webbrowser.h"
#include "reader/pages/chapterpage.h"
#include "reader/pages/welcomepage.h"
#include "reader/settings.h"
#include "scripture/index/references.h"
#include "scripture/modules/qurandllhelper.h"
#include "tests/reader/mainwindow_support.h"
#include "tests/reader/pageviews.h"
#include "tests/reader/realmodules.h"
#include "tests/support/test_support.h"

namespace {

using pageviews::CopyOfAll;
using pageviews::CopyOfSelection;
using pageviews::FinalRange;
using pageviews::LaidOutWithRange;
using pageviews::PressKey;
using pageviews::VerseAtTop;
using pageviews::ViewOf;

class PagesInViewTest : public pageviews::PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    view_.resize(640, 480);
    view_.show();
    view_.Navigate("about:blank");
    ASSERT_TRUE(testsupport::WaitFor([this] { return view_.Document() != nullptr; }));
  }

  void Write(const std::string& page) {
    view_.Document()->close();
    view_.Document()->write(page);
    QApplication::processEvents();
  }

  browser::TWebBrowser view_;
};

}  // namespace

TEST_F(PagesInViewTest, Chapter2ShowsOneLinkPerVerse) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  const auto& links = view_.Document()->Links();
  ASSERT_EQ(links.Length(), 286);
  EXPECT_EQ(links.Item(0).OuterText(), "002.001");
  EXPECT_EQ(links.Item(254).OuterText(), "002.255");
  testsupport::SaveScreenshot(&view_, "chapterpage_002");
  links.Item(254).ScrollIntoView(true);
  testsupport::SaveScreenshot(&view_, "chapterpage_002_255");
}

TEST_F(PagesInViewTest, WelcomePageHasNoLinks) {
  Write(BuildWelcomePage());
  EXPECT_EQ(view_.Document()->Links().Length(), 0);
  EXPECT_NE(view_.toPlainText().indexOf("English Translation by Marvendi"), -1);
  testsupport::SaveScreenshot(&view_, "welcomepage");
}

namespace {

// The whole page as the view paints it, the view made as tall as the page.
QImage WholePage(browser::TWebBrowser& view) {
  view.document()->documentLayout()->documentSize();
  const QSize size = view.document()->documentLayout()->documentSize().toSize();
  view.resize(640, size.height() + 2 * view.frameWidth() + 10);
  QApplication::processEvents();
  QImage image(view.viewport()->size(), QImage::Format_RGB32);
  view.viewport()->render(&image);
  return image;
}

}  // namespace

TEST_F(PagesInViewTest, Chapter2InPartsIsThePageInOneTablePixelForPixel) {
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  browser::TWebBrowser whole;
  whole.SetLayoutInParts(false);
  whole.resize(640, 480);
  whole.show();
  whole.Navigate("about:blank");
  ASSERT_TRUE(testsupport::WaitFor([&] { return whole.Document() != nullptr; }));
  whole.Document()->close();
  whole.Document()->write(page);
  Write(page);
  ASSERT_TRUE(view_.LayoutInParts());
  // The same page to the program: its links, their texts and the page's text.
  const auto& links = view_.Document()->Links();
  ASSERT_EQ(links.Length(), whole.Document()->Links().Length());
  for (int i = 0; i < links.Length(); ++i) ASSERT_EQ(links.Item(i).OuterText(), whole.Document()->Links().Item(i).OuterText());
  EXPECT_EQ(view_.toPlainText(), whole.toPlainText());
  // Going to a verse puts it where the one table, settled, puts it.
  const int range = FinalRange(whole);
  for (int verse : {100, 286, 7}) {
    links.Item(verse - 1).ScrollIntoView(true);
    whole.Document()->Links().Item(verse - 1).ScrollIntoView(true);
    EXPECT_TRUE(testsupport::WaitFor(
        [&] { return view_.verticalScrollBar()->value() == whole.verticalScrollBar()->value(); }))
        << verse << ": " << view_.verticalScrollBar()->value() << " against " << whole.verticalScrollBar()->value();
  }
  // The scroll bar's range is the one table's once the page is laid out (never above it before).
  ASSERT_TRUE(testsupport::WaitFor([&] { return LaidOutWithRange(view_, range); }))
      << view_.verticalScrollBar()->maximum() << " against " << range;
  EXPECT_EQ(view_.verticalScrollBar()->value(), whole.verticalScrollBar()->value());
  // The view holds the page in parts; the other in one table.
  EXPECT_GT(view_.document()->rootFrame()->childFrames().size(), 50);
  EXPECT_EQ(whole.document()->rootFrame()->childFrames().size(), 1);
  // The whole page selected is painted as the one table selected, also by a paint that begins
  // at the join of two parts (the view's top there).
  const QImage unselected = whole.viewport()->grab().toImage();
  const int shown = whole.verticalScrollBar()->value();
  view_.selectAll();
  whole.selectAll();
  QAbstractTextDocumentLayout& layout = *view_.document()->documentLayout();
  for (QTextFrame* part : view_.document()->rootFrame()->childFrames()) {
    const int top = qRound(layout.frameBoundingRect(part).top());
    for (int value : {top - 2, top, top + 8}) {
      view_.verticalScrollBar()->setValue(value);
      whole.verticalScrollBar()->setValue(value);
      ASSERT_TRUE(view_.viewport()->grab().toImage() == whole.viewport()->grab().toImage()) << "from " << value;
    }
  }
  whole.verticalScrollBar()->setValue(shown);
  EXPECT_FALSE(whole.viewport()->grab().toImage() == unselected) << "the selection shows";
  for (browser::TWebBrowser* view : {&view_, &whole}) {
    QTextCursor cursor = view->textCursor();
    cursor.clearSelection();
    view->setTextCursor(cursor);
  }
  // And the whole page is painted the same, pixel for pixel.
  const QImage parts = WholePage(view_);
  const QImage one = WholePage(whole);
  EXPECT_GT(one.height(), 40000);
  ASSERT_EQ(parts.size(), one.size());
  EXPECT_TRUE(parts == one);
}

TEST_F(PagesInViewTest, ALongPageIsShownBeforeItIsLaidOutAndFollowsInShortSteps) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  // Shown at once from its top, not yet laid out whole.
  EXPECT_FALSE(view_.PageLaidOut());
  EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
  // The rest follows over several turns of the message loop (how long they take is measured in
  // bench/), and the page ends laid out.
  int grew = 0;  // turns after which the page held more than before
  int chars = view_.document()->characterCount();
  EXPECT_TRUE(testsupport::WaitFor([&] {
    if (view_.document()->characterCount() > chars) ++grew;
    chars = view_.document()->characterCount();
    return view_.PageLaidOut();
  }));
  EXPECT_GT(grew, 1) << "in one stretch";
  EXPECT_EQ(view_.Document()->Links().Length(), 286);
}

TEST_F(PagesInViewTest, ANewPageDropsWhatWasLeftOfTheOneBefore) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  EXPECT_FALSE(view_.PageLaidOut());
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 114));
  EXPECT_TRUE(testsupport::WaitFor([&] { return view_.PageLaidOut(); }));
  EXPECT_EQ(view_.Document()->Links().Length(), 6);
  EXPECT_EQ(view_.toPlainText().indexOf("002.001"), -1);
}

// The view's width: the 552 and 300 px views are narrower than the page's header row.
class ChapterAtWidthTest : public PagesInViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterAtWidthTest, OpensAtItsTopAndIsTheOneTableOnceLaidOut) {
  const int width = GetParam();
  for (int chapter : {2, 5, 18}) {
    SCOPED_TRACE(chapter);
    const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), chapter);
    const auto parts = ViewOf(page, width, true);
    const auto one = ViewOf(page, width, false);
    ASSERT_TRUE(parts->LayoutInParts());
    // At its top at once, and still there while the rest follows, its first verse on the screen.
    for (int turn = 0; turn < 20; ++turn) {
      QApplication::processEvents();
      ASSERT_EQ(parts->verticalScrollBar()->value(), 0) << "turn " << turn;
    }
    const QTextCursor verse = parts->document()->find(QString::fromStdString(FormatRef(chapter, 1)));
    ASSERT_FALSE(verse.isNull());
    EXPECT_LT(parts->cursorRect(verse).bottom(), parts->viewport()->height());
    // The same range, and the same screen, as the one table.
    const int range = FinalRange(*one);
    ASSERT_TRUE(testsupport::WaitFor([&] { return LaidOutWithRange(*parts, range); }))
        << parts->verticalScrollBar()->maximum() << " against " << range;
    EXPECT_EQ(parts->verticalScrollBar()->value(), 0);
    EXPECT_GT(parts->document()->rootFrame()->childFrames().size(), 1) << "laid out in parts";
    EXPECT_TRUE(parts->viewport()->grab().toImage() == one->viewport()->grab().toImage());
    // What a copy of it all takes is the one table's.
    EXPECT_EQ(CopyOfAll(*parts), CopyOfAll(*one));
    EXPECT_EQ(parts->toPlainText(), one->toPlainText());
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, ChapterAtWidthTest, ::testing::Values(300, 552, 558, 1200));

namespace {

// A way to the end of the page, done to a view at once, and whether the view goes there (as
// the one table does: a read-only view leaves Ctrl+End to the program).
struct TToTheEnd {
  const char* name;
  std::function<void(browser::TWebBrowser&)> go;
  bool reachesTheEnd;
};

void PrintTo(const TToTheEnd& way, std::ostream* os) { *os << way.name; }

const TToTheEnd kToTheEnd[] = {
    {"End", [](browser::TWebBrowser& view) { PressKey(view, Qt::Key_End); }, true},
    {"CtrlEnd", [](browser::TWebBrowser& view) { PressKey(view, Qt::Key_End, Qt::ControlModifier); }, false},
    {"PageDownBurst",
     [](browser::TWebBrowser& view) {
       // More presses than the page has screens, none of them waiting for the one before.
       for (int press = 0; press < 200; ++press) PressKey(view, Qt::Key_PageDown);
     },
     true},
    {"ThumbToTheBottom",
     [](browser::TWebBrowser& view) {
       // As the scroll bar reports a drag of its thumb.
       QScrollBar& bar = *view.verticalScrollBar();
       bar.setSliderDown(true);
       bar.setSliderPosition(bar.maximum());
       bar.setSliderDown(false);
     },
     true},
};

}  // namespace

class ToTheEndAtOnceTest : public PagesInViewTest, public ::testing::WithParamInterface<TToTheEnd> {};

TEST_P(ToTheEndAtOnceTest, SelectsTheWholePageAndGoesWhereTheOneTableGoes) {
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  const auto one = ViewOf(page, 640, false);
  const auto parts = ViewOf(page, 640, true);
  // At once after choosing, before the rest of the page is parsed.
  ASSERT_FALSE(parts->PageLaidOut());
  parts->selectAll();
  GetParam().go(*parts);
  // The one table, settled, the same way.
  const int range = FinalRange(*one);
  one->selectAll();
  GetParam().go(*one);
  // Where the one table goes, with its range, and the page's end where it goes there: its last
  // verse on the screen.
  ASSERT_TRUE(testsupport::WaitFor([&] {
    return LaidOutWithRange(*parts, range) && parts->verticalScrollBar()->value() == one->verticalScrollBar()->value();
  })) << parts->verticalScrollBar()->maximum() << " against " << range << ", at " << parts->verticalScrollBar()->value()
      << " against " << one->verticalScrollBar()->value();
  if (GetParam().reachesTheEnd) {
    EXPECT_EQ(parts->verticalScrollBar()->value(), parts->verticalScrollBar()->maximum());
    const QTextCursor last = parts->document()->find("002.286");
    ASSERT_FALSE(last.isNull());
    const QRect line = parts->cursorRect(last);
    EXPECT_GE(line.top(), 0);
    EXPECT_LT(line.bottom(), parts->viewport()->height());
  }
  // No row left blank: the screen is the one table's there.
  EXPECT_TRUE(parts->viewport()->grab().toImage() == one->viewport()->grab().toImage());
  // The whole page stays selected: a copy takes it all, as it takes the one table.
  parts->copy();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, CopyOfAll(*one));
}

INSTANTIATE_TEST_SUITE_P(Ways, ToTheEndAtOnceTest, ::testing::ValuesIn(kToTheEnd),
                         [](const ::testing::TestParamInfo<TToTheEnd>& info) { return std::string(info.param.name); });

TEST_F(PagesInViewTest, TheScrollRangeIsNeverAboveTheOneTables) {
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  const auto one = ViewOf(page, 640, false);
  const int range = FinalRange(*one);
  const auto parts = ViewOf(page, 640, true);
  // As each turn of the message loop leaves it (what the view paints with).
  std::vector<int> ranges;
  ASSERT_TRUE(testsupport::WaitFor([&] {
    if (ranges.empty() || ranges.back() != parts->verticalScrollBar()->maximum())
      ranges.push_back(parts->verticalScrollBar()->maximum());
    EXPECT_LE(ranges.back(), range);
    return parts->PageLaidOut();
  }));
  EXPECT_GT(ranges.size(), 1u) << "the range grows with the page";
  EXPECT_TRUE(std::is_sorted(ranges.begin(), ranges.end())) << "and never shrinks";
  EXPECT_TRUE(testsupport::WaitFor([&] { return LaidOutWithRange(*parts, range); }))
      << parts->verticalScrollBar()->maximum() << " against " << range;
}

namespace {

// A resize across the width where the page's header row stops fitting (a view of about 570 px),
// at a verse in the middle of the page or at its end.
struct TResize {
  const char* name;
  int from, to;
  bool atTheEnd;
};

void PrintTo(const TResize& resize, std::ostream* os) { *os << resize.name; }

const TResize kResizes[] = {
    {"NarrowerInTheMiddle", 700, 420, false},
    {"WiderInTheMiddle", 420, 700, false},
    {"NarrowerAtTheEnd", 700, 420, true},
    {"WiderAtTheEnd", 420, 700, true},
};

}  // namespace

class ResizeAcrossTheHeaderWidthTest : public PagesInViewTest, public ::testing::WithParamInterface<TResize> {};

TEST_P(ResizeAcrossTheHeaderWidthTest, KeepsTheOneTablesPlaceAndTheWholePageSelected) {
  const TResize& resize = GetParam();
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  const auto one = ViewOf(page, resize.from, false);
  const auto parts = ViewOf(page, resize.from, true);
  const int range = FinalRange(*one);
  ASSERT_TRUE(testsupport::WaitFor([&] { return LaidOutWithRange(*parts, range); }));
  for (browser::TWebBrowser* view : {one.get(), parts.get()}) {
    if (resize.atTheEnd)
      view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    else
      view->Document()->Links().Item(113).ScrollIntoView(true);
    view->selectAll();
  }
  ASSERT_EQ(parts->verticalScrollBar()->value(), one->verticalScrollBar()->value());
  one->resize(resize.to, 480);
  parts->resize(resize.to, 480);
  // The one table keeps its scroll value (the text flowed anew under it); so does the view in
  // parts, showing the same rows.
  FinalRange(*one);
  EXPECT_TRUE(testsupport::WaitFor(
      [&] { return parts->verticalScrollBar()->value() == one->verticalScrollBar()->value(); }))
      << parts->verticalScrollBar()->value() << " against " << one->verticalScrollBar()->value();
  EXPECT_EQ(VerseAtTop(*parts), VerseAtTop(*one));
  EXPECT_FALSE(VerseAtTop(*one).isEmpty());
  EXPECT_TRUE(parts->viewport()->grab().toImage() == one->viewport()->grab().toImage());
  // The whole page is still selected.
  const QString copied = CopyOfSelection(*one);
  EXPECT_GT(copied.size(), 100000);
  EXPECT_EQ(CopyOfSelection(*parts), copied);
}

INSTANTIATE_TEST_SUITE_P(Ways, ResizeAcrossTheHeaderWidthTest, ::testing::ValuesIn(kResizes),
                         [](const ::testing::TestParamInfo<TResize>& info) { return std::string(info.param.name); });

namespace {

// A scroll done to a view as soon as the top of its page is on the screen; Drag is a scroll value
// near the end of what the view in parts has laid out then, the same for both views.
struct TFirstScreenScroll {
  const char* name;
  std::function<void(browser::TWebBrowser&, int drag)> scroll;
};

void PrintTo(const TFirstScreenScroll& scroll, std::ostream* os) { *os << scroll.name; }

const TFirstScreenScroll kFirstScreenScrolls[] = {
    {"PageDown", [](browser::TWebBrowser& view, int) { PressKey(view, Qt::Key_PageDown); }},
    {"PageDownHeld",
     [](browser::TWebBrowser& view, int) {
       for (int press = 0; press < 3; ++press) PressKey(view, Qt::Key_PageDown);
     }},
    {"ClickInTheTrough",
     [](browser::TWebBrowser& view, int) {
       view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
     }},
    {"ThumbDrag",
     [](browser::TWebBrowser& view, int drag) {
       QScrollBar& bar = *view.verticalScrollBar();
       bar.setSliderDown(true);
       bar.setSliderPosition(drag);
       bar.setSliderDown(false);
     }},
    {"Wheel",
     [](browser::TWebBrowser& view, int) {
       const QPointF at(20, 20);
       QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
       QApplication::sendEvent(view.viewport(), &wheel);
     }},
};

}  // namespace

class FirstScreenScrollTest : public PagesInViewTest, public ::testing::WithParamInterface<TFirstScreenScroll> {};

TEST_P(FirstScreenScrollTest, GoesWhereTheOneTableGoesAndLeavesTheRestToItsTurns) {
  for (int chapter : {5, 6}) {
    SCOPED_TRACE(chapter);
    const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), chapter);
    const auto one = ViewOf(page, 640, false);
    const int range = FinalRange(*one);
    const auto parts = ViewOf(page, 640, true);
    QApplication::processEvents();  // the top painted
    ASSERT_FALSE(parts->PageLaidOut());
    const int drag = parts->verticalScrollBar()->maximum() - 1;
    ASSERT_GT(drag, 0);
    GetParam().scroll(*parts, drag);
    // Only what the scroll needs is laid out at once.
    EXPECT_FALSE(parts->PageLaidOut());
    GetParam().scroll(*one, drag);
    EXPECT_GT(one->verticalScrollBar()->value(), 0);
    EXPECT_EQ(parts->verticalScrollBar()->value(), one->verticalScrollBar()->value());
    EXPECT_TRUE(parts->viewport()->grab().toImage() == one->viewport()->grab().toImage());
    // And it stays there while the rest follows.
    ASSERT_TRUE(testsupport::WaitFor([&] { return LaidOutWithRange(*parts, range); }));
    EXPECT_EQ(parts->verticalScrollBar()->value(), one->verticalScrollBar()->value());
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, FirstScreenScrollTest, ::testing::ValuesIn(kFirstScreenScrolls),
                         [](const ::testing::TestParamInfo<TFirstScreenScroll>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PagesInViewTest, TheHtmlOfAPageInPartsIsTheOneTables) {
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  const auto one = ViewOf(page, 640, false);
  const auto parts = ViewOf(page, 640, true);
  EXPECT_EQ(parts->toHtml(), one->toHtml());
  // What a copy of it all gives as HTML.
  const auto copiedHtml = [](browser::TWebBrowser& view) {
    view.selectAll();
    view.copy();
    return QGuiApplication::clipboard()->mimeData()->html();
  };
  const QString html = copiedHtml(*one);
  EXPECT_TRUE(html.contains("padding-top"));
  EXPECT_EQ(copiedHtml(*parts), html);
}
