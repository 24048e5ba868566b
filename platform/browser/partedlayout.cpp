#include "platform/browser/partedlayout.h"

#include "platform/browser/tableparts.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

namespace browser {

namespace {

// How long one turn of the background layout goes on laying out parts, in milliseconds; a turn
// ends after the part that passes it. No less than the interval of Qt's lazy-layout timer, which
// gives the turns, so that they follow one another without a pause.
constexpr int kStepBudget = 10;
// A turn that comes this soon (milliseconds) after the end of other work of the view's on the
// page (a parse, or a layout asked for by a scroll) passes, so that the two do not make one long
// turn of the message loop.
constexpr int kStepGap = 2;

bool LaidOut(const QTextBlock& block) { return block.layout() && block.layout()->lineCount() > 0; }

// (A cursor is not made for it: a cursor lays out the block it is placed in.)
QTextBlock FirstBlock(const QTextTable& table) {
  return table.document()->findBlock(table.cellAt(0, 0).firstPosition());
}

qreal Padding(const QTextTableCellFormat& cell, QTextFormat::Property side, const QTextTableFormat& table) {
  return cell.hasProperty(side) ? cell.doubleProperty(side) : table.cellPadding();
}

bool Same(const std::vector<qreal>& a, const std::vector<qreal>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 0.01) return false;
  return true;
}

// The interval of the timer, when the event dispatcher knows it; -1 when it does not.
int TimerInterval(QObject* object, int id) {
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(object->thread()))
    for (const auto& timer : dispatcher->registeredTimers(object))
      if (timer.timerId == id) return timer.interval;
  return -1;
}

}  // namespace

// Read from the cells of one of its rows (the last whose cells each take one column): the origin
// of a cell's first laid-out block less the block's margins and the cell's padding, and the width
// of the block's first line with them.
qreal ColumnSpan(const std::vector<qreal>& edges) {
  return edges.empty() ? 0 : edges[edges.size() - 2] + edges.back() - edges.front();
}

std::vector<qreal> ColumnEdges(QAbstractTextDocumentLayout& layout, QTextTable& table) {
  const QTextTableFormat format = table.format();
  for (int row = table.rows() - 1; row >= 0; --row) {
    std::vector<qreal> edges;
    for (int column = 0; column < table.columns(); ++column) {
      const QTextTableCell cell = table.cellAt(row, column);
      if (cell.row() != row || cell.column() != column || cell.rowSpan() != 1 || cell.columnSpan() != 1) break;
      QTextBlock block = table.document()->findBlock(cell.firstPosition());
      const int end = cell.lastPosition();
      while (block.isValid() && block.position() <= end && !LaidOut(block)) block = block.next();
      if (!block.isValid() || block.position() > end || block.textList()) break;
      const QTextLayout* text = block.layout();
      const QTextBlockFormat blockFormat = block.blockFormat();
      if (blockFormat.textIndent() != 0 || blockFormat.indent() != 0) break;
      const QRectF rect = layout.blockBoundingRect(block);
      const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
      const qreal left = Padding(cellFormat, QTextFormat::TableCellLeftPadding, format);
      const qreal right = Padding(cellFormat, QTextFormat::TableCellRightPadding, format);
      const QTextLine line = text->lineAt(0);
      const qreal origin = rect.x() - text->position().x();
      edges.push_back(origin - left);
      edges.push_back(text->position().x() + line.x() + line.width() + blockFormat.rightMargin() + left + right);
    }
    if (edges.size() == 2 * static_cast<size_t>(table.columns())) return edges;
  }
  return {};
}

TPartedLayout::TPartedLayout(QTextDocument& document, const std::vector<int>& parts, std::function<void()> onMismatch)
    : document_(document), onMismatch_(std::move(onMismatch)) {
  Grow(parts, TopLevelTables(document));
  document.documentLayout()->installEventFilter(this);
}

void TPartedLayout::Grow(const std::vector<int>& parts, const std::vector<QTextTable*>& added) {
  sinceWork_.start();
  tables_.insert(tables_.end(), added.begin(), added.end());
  std::vector<TGroup> groups;
  seams_.clear();
  size_t at = 0;
  for (int count : parts) {
    const size_t size = static_cast<size_t>(count);
    if (count > 1 && at + size <= tables_.size()) {
      // A table followed before keeps its first part's columns and which parts were checked.
      TGroup group;
      if (groups.size() < groups_.size() && !groups_[groups.size()].parts.empty() &&
          groups_[groups.size()].parts.front() == tables_[at])
        group = std::move(groups_[groups.size()]);
      group.parts.assign(tables_.begin() + static_cast<std::ptrdiff_t>(at),
                         tables_.begin() + static_cast<std::ptrdiff_t>(at + size));
      for (size_t p = 0; p + 1 < size; ++p)
        if (group.parts[p]) seams_.push_back(group.parts[p]->lastPosition());
      groups.push_back(std::move(group));
    }
    at += size;
  }
  groups_ = std::move(groups);
  leftGroup_ = leftPart_ = laidTables_ = 0;
}

TPartedLayout::~TPartedLayout() {
  if (QAbstractTextDocumentLayout* layout = document_.documentLayout()) layout->removeEventFilter(this);
}

QTextBlock TPartedLayout::FirstPartLeft() const {
  // Qt lays the page out from its top down: the parts before the one found last time still are.
  for (; leftGroup_ < groups_.size(); ++leftGroup_, leftPart_ = 0) {
    const auto& parts = groups_[leftGroup_].parts;
    for (; leftPart_ < parts.size(); ++leftPart_) {
      if (!parts[leftPart_]) continue;
      const QTextBlock block = FirstBlock(*parts[leftPart_]);
      if (!LaidOut(block)) return block;
    }
  }
  return {};
}

qreal TPartedLayout::LaidOutBottom() const {
  // The tables stand in page order, each below the one before: the last laid out is the lowest.
  // (All of them, not only the parts: the page's top may hold its first part alone.)
  while (laidTables_ < tables_.size() && (!tables_[laidTables_] || LaidOut(FirstBlock(*tables_[laidTables_]))))
    ++laidTables_;
  for (size_t t = laidTables_; t > 0; --t)
    if (tables_[t - 1]) return Bottom(tables_[t - 1]);
  return 0;
}

qreal TPartedLayout::Bottom(const QTextTable* part) const {
  // A table is laid out whole: its last block is laid out with its first.
  return part ? document_.documentLayout()->blockBoundingRect(document_.findBlock(part->lastPosition() - 1)).bottom() : 0;
}

QTextTable* TPartedLayout::LayOutFirstPart() {
  if (groups_.empty() || groups_.front().parts.empty() || !groups_.front().parts.front()) return nullptr;
  QTextTable* part = groups_.front().parts.front();
  Bottom(part);  // reading where it ends lays it out
  return part;
}

bool TPartedLayout::PartsLaidOut() const { return !FirstPartLeft().isValid(); }

void TPartedLayout::Check() {
  QAbstractTextDocumentLayout& layout = *document_.documentLayout();
  for (TGroup& group : groups_) {
    if (!group.checkable || group.parts.empty() || !group.parts[0]) continue;
    if (group.columns.empty()) {
      if (!LaidOut(FirstBlock(*group.parts[0]))) continue;
      group.columns = ColumnEdges(layout, *group.parts[0]);
      if (group.columns.empty()) {
        // The first part's columns cannot be read: nothing to hold the others to.
        mismatched_ = true;
        break;
      }
    }
    // The parts are laid out in page order: those checked are followed by those not laid out yet.
    for (; group.next < group.parts.size(); ++group.next) {
      const auto& part = group.parts[group.next];
      if (!part) continue;
      if (!LaidOut(FirstBlock(*part))) break;
      const std::vector<qreal> columns = ColumnEdges(layout, *part);
      // Tables of one width whose columns differ cannot be the one table; tables of two widths
      // are one of them wider than the view, which the one table would be too.
      if (!Same(columns, group.columns) && (columns.empty() || std::abs(ColumnSpan(columns) - ColumnSpan(group.columns)) < 0.5)) {
        mismatched_ = true;
        break;
      }
    }
    if (mismatched_) break;
  }
  if (mismatched_ && !reported_ && onMismatch_) {
    reported_ = true;
    QTimer::singleShot(0, this, [this] { onMismatch_(); });
  }
}

std::optional<QRectF> TPartedLayout::LayOutNextPart() {
  const QTextBlock next = FirstPartLeft();
  if (!next.isValid()) {
    // What follows the last part; a short stretch once the parts are laid out.
    document_.documentLayout()->blockBoundingRect(document_.lastBlock());
    Check();
    return std::nullopt;
  }
  const QRectF laid = document_.documentLayout()->blockBoundingRect(next);
  Check();
  return laid;
}

void TPartedLayout::LayOutTo(qreal y) {
  QAbstractTextDocumentLayout& layout = *document_.documentLayout();
  while (!mismatched_) {
    const QTextBlock next = FirstPartLeft();
    // Laid out already when the part before the next begins below Y.
    const QTextBlock before = next.isValid() ? next.previous() : QTextBlock();
    if (before.isValid() && LaidOut(before) && layout.blockBoundingRect(before).top() > y) break;
    const std::optional<QRectF> laid = LayOutNextPart();
    if (!laid || laid->top() > y) break;
  }
  sinceWork_.start();
}

void TPartedLayout::Step(int budget) {
  QElapsedTimer clock;
  clock.start();
  while (!mismatched_) {
    if (!LayOutNextPart() || clock.elapsed() >= budget) break;
  }
  if (OnStep) OnStep();
}

void TPartedLayout::Forget() {
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
    if (QTextLayout* layout = block.layout()) layout->clearLayout();
  Relaid();
}

std::optional<qreal> TPartedLayout::LaidOutRight() const {
  // Read from the columns (a frame's own rectangle is given only once the page is laid out whole):
  // the tables in one piece, and the first part of each table in parts (the others are as wide).
  QAbstractTextDocumentLayout& layout = *document_.documentLayout();
  qreal right = 0;
  size_t group = 0, later = 0;  // the next table in parts, and how many parts after a first follow
  for (const auto& table : tables_) {
    if (later > 0) {
      --later;
      continue;
    }
    if (table && group < groups_.size() && !groups_[group].parts.empty() && groups_[group].parts.front() == table)
      later = groups_[group++].parts.size() - 1;
    if (!table || !LaidOut(FirstBlock(*table))) continue;
    const std::vector<qreal> edges = ColumnEdges(layout, *table);
    if (edges.empty()) return std::nullopt;
    const QTextTableFormat format = table->format();
    right = std::max(right, edges[edges.size() - 2] + edges.back() + format.cellSpacing() + format.border() + format.rightMargin());
  }
  return right;
}

void TPartedLayout::Relaid() {
  for (TGroup& group : groups_) {
    group.columns.clear();
    group.next = 1;
  }
  leftGroup_ = leftPart_ = laidTables_ = 0;
}

bool TPartedLayout::eventFilter(QObject* watched, QEvent* event) {
  // The layout's lazy-layout timer runs every few milliseconds, its timer for the page's size
  // once at once: only the first is taken over, while there are parts left.
  if (event->type() == QEvent::Timer && !mismatched_ &&
      TimerInterval(watched, static_cast<QTimerEvent*>(event)->timerId()) > 0 && !PartsLaidOut()) {
    if (sinceWork_.elapsed() >= kStepGap) Step(kStepBudget);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace browser
