#include "platform/browser/pageinparts.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QtMath>
#include <QVariant>
#include <algorithm>

#include "platform/browser/pageformats.h"
#include "platform/browser/partedlayout.h"
#include "platform/browser/tableparts.h"
#include "platform/browser/viewscroll.h"

namespace browser {

namespace {

// The rows of each part of a long table: few, so that the layout can stop close below the view.
constexpr int kRowsPerPart = 4;
// How much of a page in parts is parsed before it is first shown: at least this many characters
// of its HTML for each pixel of the view's height (a chapter's page has about five a pixel), and
// no less than the minimum; the rest once the view has painted it (or after the delay, when no
// paint comes).
constexpr int kTopCharsPerPixel = 8;
constexpr qsizetype kTopMinChars = 4096;
constexpr int kRestDelay = 50;
// How long a turn that parses a stretch of the rest should take (milliseconds), the characters
// of HTML the first such turn parses, and the fewest any turn parses.
constexpr qint64 kRestTurn = 10;
constexpr qsizetype kRestFirstChars = 4096;
constexpr qsizetype kRestMinChars = 2048;
// The most HTML that may come before the first table in parts for the rest to be parsed apart
// from the top (it is parsed again with each stretch).
constexpr qsizetype kRestContextMaxChars = 1024;
// How far above the area to paint the paint of a page in parts begins (pixels): more than an
// empty line reaches, less than a part.
constexpr int kSeamReach = 32;

// Whether the HTML only opens the page: parsed, it gives no text and no frame.
bool OpensOnly(const QString& html) {
  QTextDocument scratch;
  scratch.setHtml(html);
  return scratch.characterCount() <= 1 && scratch.rootFrame()->childFrames().isEmpty();
}

// The parts of the page up to and with the part that ends at the cut of Split's first table in
// parts numbered Cut: the tables before that table, and as many of its parts, with its columns.
TSplitTables PartsUpTo(const TSplitTables& split, size_t cut) {
  TSplitTables head;
  const auto first = std::find_if(split.parts.begin(), split.parts.end(), [](int parts) { return parts > 1; });
  head.parts.assign(split.parts.begin(), first);
  head.parts.push_back(static_cast<int>(cut) + 1);
  head.columns.push_back(split.columns.front());
  return head;
}

// How far a scroll bar action moves the bar: its steps, or where it was moved to (held to its range).
int ActionStep(const QScrollBar& bar, int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return bar.singleStep();
    case QAbstractSlider::SliderSingleStepSub:
      return -bar.singleStep();
    case QAbstractSlider::SliderPageStepAdd:
      return bar.pageStep();
    case QAbstractSlider::SliderPageStepSub:
      return -bar.pageStep();
    default:
      return bar.sliderPosition() - bar.value();
  }
}

// The table of the page's top level that holds the position, or none.
QTextFrame* TopLevelFrameAt(const QTextDocument& page, int position) {
  QTextFrame* frame = page.frameAt(position);
  while (frame && frame->parentFrame() && frame->parentFrame() != page.rootFrame()) frame = frame->parentFrame();
  return frame == page.rootFrame() ? nullptr : frame;
}

}  // namespace

TPageInParts::TPageInParts(QTextEdit& view, const QString& html, TResourceLoader loader)
    : view_(view), wholeHtml_(html), loader_(std::move(loader)), restChars_(kRestFirstChars) {}

TPageInParts::~TPageInParts() = default;

bool TPageInParts::Show() {
  auto split = std::make_unique<TSplitTables>(SplitLongTables(wholeHtml_, kRowsPerPart));
  if (split->columns.empty()) return ParseAsOneTable();
  split_ = std::move(split);
  // Its top first, when the first long table goes on well past what fills the view.
  const qsizetype top = TopChars();
  restLeft_ = std::any_of(split_->cuts.begin(), split_->cuts.end(), [&](qsizetype at) { return at >= top; });
  // The rest can be parsed apart from the top when what opens the page before its first table in
  // parts is short and makes nothing of its own (it is parsed again with each stretch).
  restApart_ = split_->open <= kRestContextMaxChars && OpensOnly(split_->html.left(split_->open));
  if (!ParseParts(!restLeft_)) return false;
  if (restLeft_) {
    // Once painted, or after the delay when no paint comes.
    QTimer::singleShot(kRestDelay, this, [this] { QueueRest(); });
  }
  return true;
}

qsizetype TPageInParts::TopChars() const {
  return std::max(kTopMinChars, static_cast<qsizetype>(kTopCharsPerPixel) * view_.viewport()->height());
}

bool TPageInParts::ParseParts(bool whole) {
  parted_.reset();
  if (whole) {
    if (!SetDocumentText(split_->html, *split_)) return ParseAsOneTable();
  } else {
    const qsizetype top = TopChars();
    const auto cut = std::find_if(split_->cuts.begin(), split_->cuts.end(), [&](qsizetype at) { return at >= top; });
    restCut_ = static_cast<size_t>(cut - split_->cuts.begin());
    TSplitTables head = PartsUpTo(*split_, restCut_);
    head.html = split_->html.left(*cut);
    if (!SetDocumentText(head.html, head)) return ParseAsOneTable();
  }
  MatchLaterColumns();
  return true;
}

bool TPageInParts::SetDocumentText(const QString& html, const TSplitTables& split) {
  QTextDocument& page = *view_.document();
  bool parted = false;
  const QSizeF size = page.pageSize();
  {
    // One edit block around the parse and what the view adds.
    QTextCursor batch(&page);
    batch.beginEditBlock();
    page.setHtml(html);
    parted = ApplyWholeTableColumns(page, split, later_);
    if (parted) AddViewFormats(page);
    // The parse leaves the view's cursor at the page's end, and Qt lays a page out down to the
    // cursor whenever it places it anew (a click, a selection): the whole page. The cursor goes to
    // the page's top, placed while the page has no size (nothing is laid out for it); the page is
    // laid out once it has its size again.
    if (parted) {
      page.setPageSize(QSizeF(0, 0));
      PlaceViewCursor(QTextCursor(&page));
    }
    batch.endEditBlock();
  }
  if (parted) {
    page.setPageSize(size);
    FollowParts(split.parts);
  }
  return parted;
}

bool TPageInParts::ParseAsOneTable() {
  parted_.reset();
  split_.reset();
  restLeft_ = false;
  endWanted_ = false;
  ownSelection_ = false;
  ParsePage(*view_.document(), wholeHtml_);
  return false;
}

QTextTable* TPageInParts::FirstPart() const {
  if (!split_) return nullptr;
  if (QTextTable* first = parted_ ? parted_->FirstPart() : nullptr) return first;
  // The top may hold the first part alone (then it is not followed as parts): it is the table
  // after those that come before it, each in one piece.
  const auto split = std::find_if(split_->parts.begin(), split_->parts.end(), [](int parts) { return parts > 1; });
  const auto index = static_cast<size_t>(split - split_->parts.begin());
  QTextDocument& page = *view_.document();
  const std::vector<QTextTable*> tables = TopLevelTables(page);
  if (index >= tables.size()) return nullptr;
  QTextTable* first = tables[index];
  // Reading where it ends lays it out.
  page.documentLayout()->blockBoundingRect(page.findBlock(first->lastPosition() - 1));
  return first;
}

QList<QTextLength> TPageInParts::LaterColumns() {
  QTextTable* first = FirstPart();
  if (!first) return {};
  QTextDocument& page = *view_.document();
  const std::vector<qreal> edges = ColumnEdges(*page.documentLayout(), *first);
  const int columns = first->columns();
  if (edges.size() != 2 * static_cast<size_t>(columns)) return {};
  // The width the table asks for, less what lies around and between its columns.
  const QTextTableFormat format = first->format();
  const qreal room = page.pageSize().width() - 2 * page.documentMargin();
  const qreal asked = format.width().value(room) - format.cellSpacing() * (columns + 1) - 2 * format.border();
  const qreal taken = ColumnSpan(edges) - format.cellSpacing() * (columns - 1);
  if (taken <= asked + 0.5) return {};
  QList<QTextLength> widths;
  for (int column = 0; column < columns; ++column)
    widths.append(QTextLength(QTextLength::FixedLength, edges[2 * static_cast<size_t>(column) + 1]));
  return widths;
}

bool TPageInParts::GiveLaterColumns(const QList<QTextLength>& later) {
  QTextDocument& page = *view_.document();
  const TSplitTables parsed = restLeft_ ? PartsUpTo(*split_, restCut_) : *split_;
  QTextCursor batch(&page);
  batch.beginEditBlock();
  const bool changed = ApplyWholeTableColumns(page, parsed, later);
  batch.endEditBlock();
  // The columns given are the ones kept only once they are in place.
  if (changed) later_ = later;
  return changed;
}

void TPageInParts::MatchLaterColumns() {
  const QList<QTextLength> later = LaterColumns();
  if (later == later_) return;
  // With an empty page the layout lets the change be; given its size again, it lays the page out
  // anew, as lazily as after a resize (not all that the change touched at once).
  QTextDocument& page = *view_.document();
  const QSizeF size = page.pageSize();
  parted_->Forget();
  page.setPageSize(QSizeF(0, 0));
  GiveLaterColumns(later);
  page.setPageSize(size);
}

void TPageInParts::FollowParts(const std::vector<int>& parts, int grownAt) {
  QTextDocument& page = *view_.document();
  if (parted_ && grownAt >= 0) {
    // Only the tables added are looked for; the parts before stay laid out and checked.
    parted_->Grow(parts, TopLevelTables(page, grownAt));
  } else {
    parted_ = std::make_unique<TPartedLayout>(page, parts, [this] { LayOutWhole(); });
    parted_->OnStep = [this] {
      SyncScrollBars(view_);
      FollowEnd();
    };
  }
  // What is laid out already is checked at once, and the scroll bar's range held to it.
  parted_->Check();
  SyncScrollBars(view_);
}

void TPageInParts::ParseRest() {
  // One parse of the whole page costs less than the rest added to the top.
  if (restLeft_) ReparseWhole();
}

bool TPageInParts::AppendRest(qsizetype chars) {
  if (!restApart_) {
    ReparseWhole();
    return false;
  }
  const std::vector<qsizetype>& cuts = split_->cuts;
  const QString context = split_->html.left(split_->open);
  // From the cut on, part after part, to the cut where Chars are reached, or to the page's end.
  const qsizetype from = cuts[restCut_];
  size_t next = restCut_ + 1;
  while (next < cuts.size() && cuts[next] - from < chars) ++next;
  const bool last = next >= cuts.size();
  const qsizetype to = last ? split_->html.size() : cuts[next];
  // The tables of the page once the stretch is added: the first table in parts up to the part
  // that ends the stretch, and what follows it only with the last stretch.
  TSplitTables now;
  if (last) {
    now.parts = split_->parts;
    now.columns = split_->columns;
  } else {
    now = PartsUpTo(*split_, next);
  }
  QTextDocument& page = *view_.document();
  const size_t tables = parted_ ? parted_->Tables() : TopLevelTables(page).size();
  const int end = page.characterCount() - 1;
  // The stretch goes after the laid-out page (a part after a part reaches a little above it):
  // when that reaches well below the view, what the view shows stays as it is, and the view is
  // not painted again for it (the scroll bars' ranges follow the page all the same).
  const bool unseen = parted_ && parted_->LaidOutBottom() - kSeamReach >
                                     view_.verticalScrollBar()->value() + view_.viewport()->height();
  bool added = false;
  {
    // The stretch is parsed where the page opens, as the whole page would parse it; one edit
    // block, so that it is laid out once.
    QTextCursor batch(&page);
    batch.beginEditBlock();
    batch.movePosition(QTextCursor::End);
    batch.insertHtml(context + split_->html.mid(from, to - from));
    added = ApplyWholeTableColumns(page, now, later_, tables, end);
    AddViewFormats(page, end);
    const QSignalBlocker quiet(unseen ? page.documentLayout() : nullptr);
    batch.endEditBlock();
  }
  if (!added) {
    ReparseWhole();
    return false;
  }
  restCut_ = next;
  restLeft_ = !last;
  FollowParts(now.parts, end);
  // The first part may turn out wider than the view only now.
  MatchLaterColumns();
  return true;
}

void TPageInParts::QueueRest() {
  if (restQueued_ || !restLeft_) return;
  restQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    restQueued_ = false;
    ContinueRest();
  });
}

void TPageInParts::ContinueRest() {
  if (!restLeft_) return;
  QElapsedTimer clock;
  clock.start();
  const qsizetype from = split_->cuts[restCut_];
  if (!AppendRest(restChars_) || !restLeft_) {
    FollowEnd();
    return;
  }
  // The next stretch sized to the turn from how long this one took.
  const qsizetype parsed = split_->cuts[restCut_] - from;
  const qint64 took = std::max<qint64>(clock.nsecsElapsed(), 1);
  restChars_ = std::max(kRestMinChars, static_cast<qsizetype>(parsed * (kRestTurn * 1000000) / took));
  QueueRest();
}

void TPageInParts::ReparseWhole() {
  restLeft_ = false;
  // The whole page holds the top as it is: what the view shows, and where, stays.
  QScrollBar* bar = view_.verticalScrollBar();
  const int top = bar->value();
  const int left = view_.horizontalScrollBar()->value();
  const TEnds kept = selection_;
  const bool selected = view_.textCursor().hasSelection();
  if (!ParseParts(true)) {
    // Parsed as written: its place is found anew.
    bar->setValue(top);
    return;
  }
  if (selected) PlaceSelection(kept);
  if (parted_) parted_->LayOutTo(top + view_.viewport()->height());
  SyncScrollBars(view_);
  bar->setValue(top);
  view_.horizontalScrollBar()->setValue(left);
}

void TPageInParts::LayOutDownTo(int y) {
  // Stretch after stretch of the rest, as the turns parse them, until the parts reach Y (a stretch
  // that cannot be added has the whole page parsed, and nothing left).
  while (parted_ && !parted_->Mismatched()) {
    parted_->LayOutTo(y);
    if (!restLeft_ || parted_->LaidOutBottom() >= y) break;
    AppendRest(restChars_);
  }
}

void TPageInParts::LayOutToEnd() {
  ParseRest();
  if (parted_) parted_->LayOutTo(std::numeric_limits<qreal>::max());
  if (parted_ && parted_->Mismatched()) {
    LayOutWhole();
    return;
  }
  view_.document()->documentLayout()->documentSize();
  SyncScrollBars(view_);
}

bool TPageInParts::LaidOut() const {
  if (!split_) return true;
  if (restLeft_) return false;
  if (parted_ && !parted_->PartsLaidOut()) return false;
  for (QTextBlock block = view_.document()->lastBlock(); block.isValid(); block = block.previous())
    if (block.length() > 1) return block.layout() && block.layout()->lineCount() > 0;
  return true;
}

void TPageInParts::FollowScrollAction(int action) {
  QScrollBar* bar = view_.verticalScrollBar();
  if (endWanted_) {
    // The view stays where it is until the end is laid out; a step counts from the end.
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub: {
        const int step = ActionStep(*bar, action);
        bar->setSliderPosition(bar->value());
        StepFromTheEnd(step);
        return;
      }
      case QAbstractSlider::SliderToMaximum:
        bar->setSliderPosition(bar->value());
        endStep_ = 0;
        return;
      case QAbstractSlider::SliderMove:
        if (!bar->isSliderDown()) {
          // A wheel turned over the scroll bar.
          const int step = ActionStep(*bar, action);
          bar->setSliderPosition(bar->value());
          StepFromTheEnd(step);
          return;
        }
        break;
      default:
        break;
    }
    endWanted_ = false;
  }
  if (LaidOut()) return;
  const int wanted = bar->sliderPosition();
  if (action == QAbstractSlider::SliderToMaximum || (bar->isSliderDown() && wanted >= bar->maximum())) {
    // To the page's end, not to the end of what is laid out: the view goes there once the rest
    // has followed in its turns, unless it is moved elsewhere meanwhile (a thumb held at the
    // bottom stays where it is held).
    endWanted_ = true;
    endStep_ = 0;
    if (!bar->isSliderDown()) bar->setSliderPosition(bar->value());
    QueueRest();
    return;
  }
  if (action == QAbstractSlider::SliderToMinimum || wanted + view_.viewport()->height() < bar->maximum()) return;
  // Near the end of what is laid out: a little more, so that a step goes as far as it would.
  const int from = bar->value();
  const int step = ActionStep(*bar, action);
  LayOutDownTo(from + step + 2 * view_.viewport()->height());
  if (!parted_ || parted_->Mismatched()) return;
  SyncScrollBars(view_);
  bar->setSliderPosition(std::min(from + step, bar->maximum()));
}

bool TPageInParts::WheelFromTheEnd(const std::function<void()>& base) {
  if (!endWanted_) return false;
  // The wheel's step, as the scroll bar works it out, where no end of its range holds it back.
  QScrollBar* bar = view_.verticalScrollBar();
  const int minimum = bar->minimum(), maximum = bar->maximum(), value = bar->value();
  constexpr int kFar = 1 << 28;
  int step = 0;
  {
    const QSignalBlocker quiet(bar);
    bar->setRange(-kFar, kFar);
    bar->setValue(0);
    base();
    step = bar->value();
    bar->setRange(minimum, maximum);
    bar->setValue(value);
  }
  if (step != 0) StepFromTheEnd(step);
  return true;
}

void TPageInParts::StepFromTheEnd(int step) {
  // From the end, the steps down stop at it; those up stop at the top only when they reach it,
  // which is known for sure only while they stay within what is laid out.
  const int laidOut = view_.verticalScrollBar()->maximum();
  if (-(endStep_ + step) <= laidOut) {
    endStep_ = std::min(0, endStep_ + step);
    return;
  }
  // Perhaps at the top: where is found with the page laid out.
  endWanted_ = false;
  LayOutToEnd();
  QScrollBar* bar = view_.verticalScrollBar();
  bar->setValue(std::clamp(bar->maximum() + endStep_ + step, 0, bar->maximum()));
}

void TPageInParts::FollowEnd() {
  // Once the parts are laid out, what follows them is short.
  if (!endWanted_ || restLeft_ || !parted_ || !parted_->PartsLaidOut()) return;
  endWanted_ = false;
  LayOutToEnd();
  QScrollBar* bar = view_.verticalScrollBar();
  bar->setValue(bar->maximum() + endStep_);
}

void TPageInParts::KeepRange() {
  if (!parted_ || keepingRange_) return;
  QTextDocument& page = *view_.document();
  const bool laidOut = LaidOut();
  // The view's own range is an estimate of the page's height from what is laid out so far (until
  // the layout has finished, also once the page is laid out).
  const int height = laidOut ? page.documentLayout()->documentSize().toSize().height() : static_cast<int>(parted_->LaidOutBottom());
  // Its width counts the parts not yet laid out anew as wide as they were: the page is as wide as
  // its tables laid out (the parts of a table are as wide as its first), or the view.
  int width = std::numeric_limits<int>::max();
  if (const std::optional<qreal> right = laidOut ? std::nullopt : parted_->LaidOutRight())
    width = qCeil(std::max(page.pageSize().width(), *right + page.documentMargin()));
  keepingRange_ = true;
  for (auto [bar, limit] : {std::pair{view_.verticalScrollBar(), height - view_.viewport()->height()},
                            std::pair{view_.horizontalScrollBar(), width - std::min(width, view_.viewport()->width())}})
    if (bar->maximum() > std::max(0, limit)) bar->setMaximum(std::max(0, limit));
  keepingRange_ = false;
  FollowEnd();
}

QTextDocument& TPageInParts::OnePage() const {
  if (!onePage_) {
    onePage_ = std::make_unique<QTextDocument>();
    // Its images as the view's (a cell's padding follows its background image's height).
    onePage_->setResourceProvider(loader_);
    onePage_->setDefaultFont(view_.document()->defaultFont());
    onePage_->setDefaultTextOption(view_.document()->defaultTextOption());
    ParsePage(*onePage_, wholeHtml_);
  }
  return *onePage_;
}

int TPageInParts::PagePosition(int documentPosition) const {
  if (!parted_) return documentPosition;
  const std::vector<int>& seams = parted_->Seams();
  return documentPosition - static_cast<int>(std::lower_bound(seams.begin(), seams.end(), documentPosition) - seams.begin());
}

int TPageInParts::DocumentPosition(int pagePosition) const {
  if (!parted_) return pagePosition;
  int position = pagePosition;
  // Each seam at or before the position found moves it on by one.
  for (int seam : parted_->Seams()) {
    if (seam > position) break;
    ++position;
  }
  return position;
}

int TPageInParts::LayOutToPlace(int pagePosition) {
  endWanted_ = false;
  QTextDocument& page = *view_.document();
  // The page parsed down to the place first.
  if (restLeft_ && PagePosition(page.characterCount() - 1) <= pagePosition) ParseRest();
  if (!Held()) return pagePosition;
  // The page laid out down to the place and a view's height below it, so that the place can come
  // to the top as it would on the whole page.
  const int position = std::clamp(DocumentPosition(pagePosition), 0, page.characterCount() - 1);
  const QRectF block = page.documentLayout()->blockBoundingRect(page.findBlock(position));
  LayOutDownTo(static_cast<int>(block.bottom()) + view_.viewport()->height());
  if (parted_ && parted_->Mismatched()) {
    ParseAsOneTable();
    return pagePosition;
  }
  // The whole page laid out, so that the scroll bar's range is final.
  if (LaidOut()) page.documentLayout()->documentSize();
  return std::clamp(DocumentPosition(pagePosition), 0, page.characterCount() - 1);
}

TPageInParts::TPlace TPageInParts::ShownPlace() {
  if (view_.verticalScrollBar()->value() == 0) return {};
  // The view shows what it painted: that is laid out.
  const QTextCursor at = view_.cursorForPosition(QPoint(0, 0));
  return {PagePosition(at.position()), view_.cursorRect(at).top()};
}

void TPageInParts::ShowPlace(const TPlace& place) {
  if (place.position < 0)
    view_.verticalScrollBar()->setValue(0);
  else
    ScrollViewTo(view_, place.position, true, place.offset);
}

void TPageInParts::LayOutWhole() {
  if (!parted_) return;
  // Taken before the page changes.
  const TPlace place = ShownPlace();
  const TEnds kept = selection_;
  const bool selected = view_.textCursor().hasSelection();
  ParseAsOneTable();
  if (selected) PlaceSelection(kept);
  ShowPlace(place);
}

void TPageInParts::Resize(QResizeEvent* event, const std::function<void(QResizeEvent*)>& base) {
  if (event->size().width() == event->oldSize().width()) {
    base(event);
    return;
  }
  QScrollBar* bar = view_.verticalScrollBar();
  int value = bar->value();
  if (endWanted_) {
    // The end asked for is the end at the width the view had.
    endWanted_ = false;
    LayOutToEnd();
    if (!Held()) {
      base(event);
      return;
    }
    const int height = view_.document()->documentLayout()->documentSize().toSize().height();
    const int end = std::max(0, height - event->oldSize().height());
    value = std::clamp(end + endStep_, 0, end);
  }
  // As the one table: the same scroll value, the selection kept. The view lays its page out down
  // to what it shows; only its top first, as the first part decides the columns of the parts
  // after it, and once they are right, down to the place.
  const int left = view_.horizontalScrollBar()->value();
  bar->setValue(0);
  parted_->Forget();
  if (!later_.isEmpty()) {
    // The first part decides them anew at the new width; meanwhile the whole table's, given while
    // the page has no size, so that the page is laid out once for the resize when they stay so.
    view_.document()->setPageSize(QSizeF(0, 0));
    GiveLaterColumns({});
  }
  base(event);
  MatchLaterColumns();
  LayOutDownTo(value + view_.viewport()->height());
  if (parted_ && !restLeft_ && parted_->PartsLaidOut()) {
    // The one table's range is first set for the height the view has at the new width, before
    // a scroll bar that the width brings or takes away changes it; its value is held to it.
    const int height = view_.document()->documentLayout()->documentSize().toSize().height();
    value = std::min(value, std::max(0, height - event->size().height()));
  }
  SyncScrollBars(view_);
  bar->setValue(value);
  view_.horizontalScrollBar()->setValue(left);
}

void TPageInParts::Paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& base) {
  // Qt's layout leaves a selection off the empty line that follows a table only when it has
  // drawn the table: a paint that begins on the line between two parts would draw it there. The
  // paint begins a little higher, in the part above (what it draws there is clipped away).
  QPaintEvent higher(event->rect().adjusted(0, -kSeamReach, 0, 0));
  if (ownSelection_)
    PaintSelection(higher.rect());
  else
    base(&higher);
  // The parts that the paint had laid out are held to their tables' first parts.
  if (parted_) parted_->Check();
  // The top of a page in parts is on the screen: the rest follows.
  QueueRest();
}

TPageInParts::TEnds TPageInParts::EndsOf(const QTextCursor& cursor) const {
  // The end of a page whose rest is not parsed yet is the page's end.
  const int last = view_.document()->characterCount() - 1;
  const auto end = [&](int position) { return restLeft_ && position >= last ? kPageEnd : PagePosition(position); };
  return {end(cursor.anchor()), end(cursor.position())};
}

void TPageInParts::SelectionChanged() {
  const QTextCursor cursor = view_.textCursor();
  // (The view tells of a selection again when the mouse lets it go.)
  if (selecting_ || (ownSelection_ && cursor.anchor() == widened_.anchor && cursor.position() == widened_.position)) return;
  selection_ = EndsOf(cursor);
  if (ownSelection_) {
    ownSelection_ = false;
    view_.viewport()->update();
  }
}

void TPageInParts::PlaceSelection(const TEnds& ends) {
  // The view's cursor holds what Qt makes of the same ends on the document.
  const int last = view_.document()->characterCount() - 1;
  const auto at = [&](int end) { return end == kPageEnd ? last : std::min(DocumentPosition(end), last); };
  QTextCursor cursor(view_.document());
  cursor.setPosition(at(ends.anchor));
  cursor.setPosition(at(ends.position), QTextCursor::KeepAnchor);
  PlaceViewCursor(cursor);
  selection_ = ends;
}

void TPageInParts::PlaceViewCursor(const QTextCursor& cursor) {
  selecting_ = true;
  view_.setTextCursor(cursor);
  selecting_ = false;
}

void TPageInParts::SelectAll() {
  // The view's cursor holds the first character of a line the view shows: Qt lays a page out down
  // to where its cursor's selection ends (the whole page, for a selection of more than one block),
  // and the whole page is not laid out yet.
  QTextDocument& page = *view_.document();
  QTextBlock block = view_.cursorForPosition(QPoint(0, 0)).block();
  while (block.isValid() && block.length() < 2) block = block.next();
  if (!block.isValid()) block = page.firstBlock();
  QTextCursor shown(&page);
  shown.setPosition(block.position());
  shown.setPosition(block.position() + std::min(1, block.length() - 1), QTextCursor::KeepAnchor);
  QScrollBar* down = view_.verticalScrollBar();
  QScrollBar* across = view_.horizontalScrollBar();
  const int top = down->value(), left = across->value();
  PlaceViewCursor(shown);
  down->setValue(top);
  across->setValue(left);
  selection_ = {0, kPageEnd};
  ownSelection_ = true;
  widened_ = {shown.anchor(), shown.position()};
  view_.viewport()->update();
}

void TPageInParts::MousePressing(const QPoint& at) {
  if (!ownSelection_) return;
  // Qt takes a press within its cursor's selection for the start of a drag of it: a press outside
  // the one table's selection, but within what Qt widened it to, starts a selection as there.
  const QTextCursor hit = view_.cursorForPosition(at);
  QTextCursor same = OneTableSelection();
  const int page = PagePosition(hit.position());
  if (page >= same.selectionStart() && page <= same.selectionEnd()) return;
  PlaceViewCursor(hit);
  selection_ = EndsOf(hit);
  ownSelection_ = false;
  view_.viewport()->update();
}

void TPageInParts::MouseSelected(const QPoint& at) {
  const QTextCursor cursor = view_.textCursor();
  if (!Held() || !cursor.hasSelection()) return;
  // The mouse is where the selection ends; the view's cursor ends there unless Qt widened it to
  // the parts between its ends, which are in two tables.
  const int hit = view_.cursorForPosition(at).position();
  const QTextDocument& page = *view_.document();
  const bool widened = TopLevelFrameAt(page, hit) != TopLevelFrameAt(page, cursor.anchor()) && hit != cursor.position();
  selection_ = EndsOf(cursor);
  if (widened) selection_.position = PagePosition(hit);
  if (widened || ownSelection_) view_.viewport()->update();
  ownSelection_ = widened;
  widened_ = {cursor.anchor(), cursor.position()};
}

void TPageInParts::MouseReleased(const QPoint& shown) {
  QScrollBar* down = view_.verticalScrollBar();
  QScrollBar* across = view_.horizontalScrollBar();
  if (!ownSelection_ || selection_.position == kPageEnd || (across->value() == shown.x() && down->value() == shown.y()))
    return;
  // The view scrolled to its cursor, which Qt widened: to the end of the selection instead, as
  // the view brings a cursor into sight.
  across->setValue(shown.x());
  down->setValue(shown.y());
  QTextCursor end(view_.document());
  end.setPosition(std::min(DocumentPosition(selection_.position), view_.document()->characterCount() - 1));
  const QRect line = view_.cursorRect(end).adjusted(-5, 0, 5, 0).translated(shown);
  const int width = view_.viewport()->width(), height = view_.viewport()->height();
  if (line.left() < shown.x())
    across->setValue(line.left());
  else if (line.right() + 1 > shown.x() + width)
    across->setValue(line.right() + 1 - width);
  if (line.top() < shown.y())
    down->setValue(line.top());
  else if (line.bottom() + 1 > shown.y() + height)
    down->setValue(line.bottom() + 1 - height);
}

QTextCursor TPageInParts::OneTableSelection() const {
  QTextDocument& one = OnePage();
  const int last = one.characterCount() - 1;
  const auto onOne = [&](int end) { return end == kPageEnd ? last : std::min(end, last); };
  QTextCursor same(&one);
  same.setPosition(onOne(selection_.anchor));
  same.setPosition(onOne(selection_.position), QTextCursor::KeepAnchor);
  return same;
}

std::vector<QTextCursor> TPageInParts::SelectionInParts() const {
  const QTextCursor same = OneTableSelection();
  if (!same.hasSelection()) return {};
  QTextDocument& page = *view_.document();
  const int last = page.characterCount() - 1;
  const auto onPage = [&](int position) { return std::min(DocumentPosition(position), last); };
  // A cursor placed outside an edit block lays the page out down to where it is placed.
  QTextCursor unlaid(&page);
  unlaid.beginEditBlock();
  const auto closeBlock = qScopeGuard([&] { unlaid.endEditBlock(); });
  QTextTable* table = same.hasComplexSelection() ? same.currentTable() : nullptr;
  const std::vector<QTextTable*> oneTables = TopLevelTables(OnePage());
  const auto index = static_cast<size_t>(std::find(oneTables.begin(), oneTables.end(), table) - oneTables.begin());
  if (!table || !parted_ || index >= split_->parts.size() || split_->parts[index] < 2) {
    // Text (from where the one table's selection begins to where it ends), or cells of a table in
    // one piece (between the same ends): the same on the document.
    QTextCursor cursor(&page);
    cursor.setPosition(onPage(table ? same.anchor() : same.selectionStart()));
    cursor.setPosition(onPage(table ? same.position() : same.selectionEnd()), QTextCursor::KeepAnchor);
    return {cursor};
  }
  // Cells of a table in parts: those of each part that the rows reach.
  int row = 0, rows = 0, column = 0, columns = 0;
  same.selectedTableCells(&row, &rows, &column, &columns);
  size_t first = 0;
  for (size_t t = 0; t < index; ++t) first += static_cast<size_t>(split_->parts[t]);
  const std::vector<QTextTable*> tables = TopLevelTables(page);
  std::vector<QTextCursor> cursors;
  int top = 0;  // the table's row that the part begins with
  for (size_t t = first; t < first + static_cast<size_t>(split_->parts[index]) && t < tables.size(); ++t) {
    QTextTable* part = tables[t];
    const int from = std::max(row, top), to = std::min(row + rows, top + part->rows());
    if (from < to) {
      const QTextTableCell start = part->cellAt(from - top, column);
      const QTextTableCell end = part->cellAt(to - 1 - top, column + columns - 1);
      QTextCursor cursor(&page);
      if (start == end) {
        cursor.setPosition(start.firstPosition());
        cursor.setPosition(start.lastPosition(), QTextCursor::KeepAnchor);
      } else {
        cursor.setPosition(start.firstPosition());
        cursor.setPosition(end.firstPosition(), QTextCursor::KeepAnchor);
      }
      cursors.push_back(cursor);
    }
    top += part->rows();
    if (top >= row + rows) break;
  }
  return cursors;
}

void TPageInParts::PaintSelection(const QRect& area) {
  // As the view paints its page, with the selection's cursors in place of its own.
  QPainter painter(view_.viewport());
  QScrollBar* across = view_.horizontalScrollBar();
  const int x = view_.isRightToLeft() ? across->maximum() - across->value() : across->value();
  const int y = view_.verticalScrollBar()->value();
  painter.translate(-x, -y);
  const QRect clip = area.translated(x, y);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = view_.palette();
  context.clip = clip;
  for (const QTextEdit::ExtraSelection& extra : view_.extraSelections()) context.selections.append({extra.cursor, extra.format});
  QTextCharFormat format;
  const QPalette::ColorGroup group = view_.hasFocus() ? QPalette::Active : QPalette::Inactive;
  format.setBackground(context.palette.brush(group, QPalette::Highlight));
  format.setForeground(context.palette.brush(group, QPalette::HighlightedText));
  QStyleOption option;
  option.initFrom(&view_);
  if (view_.style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, &view_))
    format.setProperty(QTextFormat::FullWidthSelection, true);
  for (const QTextCursor& cursor : SelectionInParts()) context.selections.append({cursor, format});
  painter.setClipRect(clip, Qt::IntersectClip);
  view_.document()->documentLayout()->draw(&painter, context);
}

QMimeData* TPageInParts::CopyOfSelection() const {
  // The same stretch of the page as one table.
  const QTextDocumentFragment fragment(OneTableSelection());
  auto* data = new QMimeData;
  data->setText(fragment.toPlainText());
  data->setHtml(fragment.toHtml());
  return data;
}

}  // namespace browser
