#include "platform/browser/partsinview.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QtMath>
#include <algorithm>

#include "platform/browser/pageformats.h"
#include "platform/browser/pagemapping.h"
#include "platform/browser/partedlayout.h"
#include "platform/browser/tableparts.h"
#include "platform/browser/viewcursor.h"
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

}  // namespace

TPartsInView::TPartsInView(QTextEdit& view, TPageMapping& mapping, TViewCursor& viewCursor)
    : view_(view), mapping_(mapping), viewCursor_(viewCursor), restChars_(kRestFirstChars) {}

TPartsInView::~TPartsInView() = default;

bool TPartsInView::Show() {
  auto split = std::make_unique<TSplitTables>(SplitLongTables(mapping_.Html(), kRowsPerPart));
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

int TPartsInView::SeamReach() const {
  // Two lines of the page's font: more than an empty line reaches, less than a part.
  return qCeil(2 * QFontMetricsF(view_.document()->defaultFont()).lineSpacing());
}

qsizetype TPartsInView::TopChars() const {
  return std::max(kTopMinChars, static_cast<qsizetype>(kTopCharsPerPixel) * view_.viewport()->height());
}

bool TPartsInView::ParseParts(bool whole) {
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

bool TPartsInView::SetDocumentText(const QString& html, const TSplitTables& split) {
  QTextDocument& page = *view_.document();
  bool parted = false;
  const QSizeF size = page.pageSize();
  {
    // One edit block around the parse and what the view adds.
    const TViewCursor::TQuiet quiet(viewCursor_);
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
      viewCursor_.Place(QTextCursor(&page));
    }
    batch.endEditBlock();
  }
  if (parted) {
    page.setPageSize(size);
    FollowParts(split.parts);
  }
  return parted;
}

bool TPartsInView::ParseAsOneTable() {
  parted_.reset();
  split_.reset();
  restLeft_ = restApart_ = false;
  restCut_ = 0;
  later_.clear();
  const TViewCursor::TQuiet quiet(viewCursor_);
  ParsePage(*view_.document(), mapping_.Html());
  return false;
}

QTextTable* TPartsInView::LayOutFirstPart() {
  if (!split_) return nullptr;
  if (QTextTable* first = parted_ ? parted_->LayOutFirstPart() : nullptr) return first;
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

QList<QTextLength> TPartsInView::LaterColumns() {
  QTextTable* first = LayOutFirstPart();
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

bool TPartsInView::GiveLaterColumns(const QList<QTextLength>& later) {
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

void TPartsInView::MatchLaterColumns() {
  const QList<QTextLength> later = LaterColumns();
  if (later == later_) return;
  // With an empty page the layout lets the change be; given its size again, it lays the page out
  // anew, as lazily as after a resize (not all that the change touched at once).
  QTextDocument& page = *view_.document();
  const QSizeF size = page.pageSize();
  page.setPageSize(QSizeF(0, 0));
  const bool given = GiveLaterColumns(later);
  // Laid out anew from its top once it has its size again: what was laid out is forgotten.
  parted_->Forget();
  page.setPageSize(size);
  // Parts that cannot take the columns cannot look as the one table.
  if (!given) LayOutWhole();
}

void TPartsInView::FollowParts(const std::vector<int>& parts, int grownAt) {
  QTextDocument& page = *view_.document();
  if (parted_ && grownAt >= 0) {
    // Only the tables added are looked for; the parts before stay laid out and checked.
    parted_->Grow(parts, TopLevelTables(page, grownAt));
  } else {
    parted_ = std::make_unique<TPartedLayout>(page, parts, [this] { LayOutWhole(); });
    parted_->OnStep = [this] {
      SyncScrollBars(view_);
      if (OnLaidOutMore) OnLaidOutMore();
    };
  }
  // What is laid out already is checked at once, and the scroll bar's range held to it.
  parted_->Check();
  SyncScrollBars(view_);
}

void TPartsInView::ParseRest() {
  // One parse of the whole page costs less than the rest added to the top.
  if (restLeft_) ReparseWhole();
}

bool TPartsInView::AppendRest(qsizetype chars) {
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
  const bool unseen = parted_ && parted_->LaidOutBottom() - SeamReach() >
                                     view_.verticalScrollBar()->value() + view_.viewport()->height();
  bool added = false;
  {
    // The stretch is parsed where the page opens, as the whole page would parse it; one edit
    // block, so that it is laid out once.
    const TViewCursor::TQuiet ours(viewCursor_);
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

void TPartsInView::QueueRest() {
  if (restQueued_ || !restLeft_) return;
  restQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    restQueued_ = false;
    ContinueRest();
  });
}

void TPartsInView::ContinueRest() {
  if (!restLeft_) return;
  QElapsedTimer clock;
  clock.start();
  const qsizetype from = split_->cuts[restCut_];
  if (!AppendRest(restChars_) || !restLeft_) {
    if (OnLaidOutMore) OnLaidOutMore();
    return;
  }
  // The next stretch sized to the turn from how long this one took.
  const qsizetype parsed = split_->cuts[restCut_] - from;
  const qint64 took = std::max<qint64>(clock.nsecsElapsed(), 1);
  restChars_ = std::max(kRestMinChars, static_cast<qsizetype>(parsed * (kRestTurn * 1000000) / took));
  QueueRest();
}

void TPartsInView::ReparseWhole() {
  restLeft_ = false;
  // The whole page holds the top as it is: what the view shows, and where, stays.
  const TKeptScroll kept(view_);
  bool inParts = false;
  ParseKeepingSelection([&] { inParts = ParseParts(true); });
  if (!inParts || !parted_) return;
  parted_->LayOutTo(kept.Values().y() + view_.viewport()->height());
  SyncScrollBars(view_);
}

void TPartsInView::ParseKeepingSelection(const std::function<void()>& parse) {
  if (KeepSelectionThrough)
    KeepSelectionThrough(parse);
  else
    parse();
}

void TPartsInView::LayOutDownTo(int y) {
  // Stretch after stretch of the rest, as the turns parse them, until the parts reach Y (a stretch
  // that cannot be added has the whole page parsed, and nothing left).
  while (parted_ && !parted_->Mismatched()) {
    parted_->LayOutTo(y);
    if (!restLeft_ || parted_->LaidOutBottom() >= y) break;
    AppendRest(restChars_);
  }
}

void TPartsInView::LayOutToEnd() {
  ParseRest();
  if (parted_) parted_->LayOutTo(std::numeric_limits<qreal>::max());
  if (parted_ && parted_->Mismatched()) {
    LayOutWhole();
    return;
  }
  view_.document()->documentLayout()->documentSize();
  SyncScrollBars(view_);
}

bool TPartsInView::LaidOut() const {
  if (!split_) return true;
  if (restLeft_) return false;
  if (parted_ && !parted_->PartsLaidOut()) return false;
  for (QTextBlock block = view_.document()->lastBlock(); block.isValid(); block = block.previous())
    if (block.length() > 1) return block.layout() && block.layout()->lineCount() > 0;
  return true;
}

TPartsInView::TPlace TPartsInView::ShownPlace() {
  if (view_.verticalScrollBar()->value() == 0) return {};
  // The view shows what it painted: that is laid out.
  const QTextCursor at = view_.cursorForPosition(QPoint(0, 0));
  return {mapping_.PagePosition(at.position()), view_.cursorRect(at).top()};
}

void TPartsInView::ShowPlace(const TPlace& place) {
  if (place.position < 0)
    view_.verticalScrollBar()->setValue(0);
  else
    ScrollViewTo(view_, place.position, true, place.offset);
}

void TPartsInView::LayOutWhole() {
  if (!parted_) return;
  // Taken before the page changes.
  const TPlace place = ShownPlace();
  ParseKeepingSelection([this] { ParseAsOneTable(); });
  ShowPlace(place);
}

void TPartsInView::Relayout(const std::function<void()>& resize) {
  parted_->Forget();
  if (!later_.isEmpty()) {
    // The first part decides them anew at the new width; meanwhile the whole table's, given while
    // the page has no size, so that the page is laid out once for the resize when they stay so.
    view_.document()->setPageSize(QSizeF(0, 0));
    GiveLaterColumns({});
  }
  resize();
  MatchLaterColumns();
}

bool TPartsInView::PartsLaidOut() const { return parted_ && !restLeft_ && parted_->PartsLaidOut(); }

bool TPartsInView::InParts() const { return parted_ && !parted_->Mismatched(); }

bool TPartsInView::Mismatched() const { return parted_ && parted_->Mismatched(); }

void TPartsInView::Painted() {
  // The parts that the paint had laid out are held to their tables' first parts.
  if (parted_) parted_->Check();
  if (OnLaidOutMore) OnLaidOutMore();
  // The top of a page in parts is on the screen: the rest follows.
  QueueRest();
}

TPartsInDocument TPartsInView::Parts() const {
  return {parted_.get(), split_ ? &split_->parts : nullptr, restLeft_};
}

}  // namespace browser
