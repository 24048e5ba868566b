#include "platform/browser/selectionpaint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegion>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <algorithm>
#include <vector>

#include "platform/browser/pagemapping.h"

namespace browser {

namespace {

// The cursor on the document between two page positions.
QTextCursor Between(TPageMapping& mapping, int from, int to) {
  QTextCursor cursor(&mapping.Document());
  cursor.setPosition(mapping.DocumentPositionWithin(from));
  cursor.setPosition(mapping.DocumentPositionWithin(to), QTextCursor::KeepAnchor);
  return cursor;
}

// The one table's selection as cursors on the document; none without a selection.
std::vector<QTextCursor> SelectionInParts(TPageMapping& mapping, const QTextCursor& same) {
  if (!same.hasSelection()) return {};
  // A cursor placed outside an edit block lays the page out down to where it is placed.
  QTextCursor unlaid(&mapping.Document());
  unlaid.beginEditBlock();
  const auto closeBlock = qScopeGuard([&] { unlaid.endEditBlock(); });
  QTextTable* table = same.hasComplexSelection() ? same.currentTable() : nullptr;
  const std::vector<QTextTable*> parts = table ? mapping.PartsOf(*table) : std::vector<QTextTable*>{};
  if (parts.size() < 2) {
    // Text (from where the one table's selection begins to where it ends), or cells of a table in
    // one piece (between the same ends): the same on the document.
    if (table) return {Between(mapping, same.anchor(), same.position())};
    return {Between(mapping, same.selectionStart(), same.selectionEnd())};
  }
  // Cells of a table in parts: those of each part that the rows reach.
  int row = 0, rows = 0, column = 0, columns = 0;
  same.selectedTableCells(&row, &rows, &column, &columns);
  std::vector<QTextCursor> cursors;
  int top = 0;  // the table's row that the part begins with
  for (QTextTable* part : parts) {
    const int from = std::max(row, top), to = std::min(row + rows, top + part->rows());
    if (from < to) {
      const QTextTableCell start = part->cellAt(from - top, column);
      const QTextTableCell end = part->cellAt(to - 1 - top, column + columns - 1);
      QTextCursor cursor(&mapping.Document());
      cursor.setPosition(start.firstPosition());
      cursor.setPosition(start == end ? start.lastPosition() : end.firstPosition(), QTextCursor::KeepAnchor);
      cursors.push_back(cursor);
    }
    top += part->rows();
    if (top >= row + rows) break;
  }
  return cursors;
}

}  // namespace

void PaintSelectionInParts(QTextEdit& view, TPageMapping& mapping, const QTextCursor& same, const QRegion& region) {
  // As the view paints its page, with the selection's cursors in place of its own.
  QPainter painter(view.viewport());
  QScrollBar* across = view.horizontalScrollBar();
  const int x = view.isRightToLeft() ? across->maximum() - across->value() : across->value();
  const int y = view.verticalScrollBar()->value();
  painter.translate(-x, -y);
  const QRegion clip = region.translated(x, y);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = view.palette();
  context.clip = clip.boundingRect();
  for (const QTextEdit::ExtraSelection& extra : view.extraSelections()) context.selections.append({extra.cursor, extra.format});
  QTextCharFormat format;
  const QPalette::ColorGroup group = view.hasFocus() ? QPalette::Active : QPalette::Inactive;
  format.setBackground(context.palette.brush(group, QPalette::Highlight));
  format.setForeground(context.palette.brush(group, QPalette::HighlightedText));
  QStyleOption option;
  option.initFrom(&view);
  if (view.style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, &view))
    format.setProperty(QTextFormat::FullWidthSelection, true);
  for (const QTextCursor& cursor : SelectionInParts(mapping, same)) context.selections.append({cursor, format});
  painter.setClipRegion(clip, Qt::IntersectClip);
  view.document()->documentLayout()->draw(&painter, context);
}

}  // namespace browser
