#include "platform/browser/tablewidths.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace browser {

namespace {

void KeepFixedWidth(QTextTable& table) {
  QTextTableFormat format = table.format();
  if (format.width().type() != QTextLength::FixedLength || table.columns() == 0) return;
  const int columns = table.columns();
  QList<QTextLength> widths = format.columnWidthConstraints();
  widths.resize(columns);
  // What the columns may take: the width less the spacing between and around them and the
  // table's border.
  const qreal inner = format.width().rawValue() - format.cellSpacing() * (columns + 1) - 2 * format.border();
  qreal taken = 0;
  int open = 0;
  for (const QTextLength& w : widths) {
    if (w.type() == QTextLength::FixedLength)
      taken += w.rawValue();
    else if (w.type() == QTextLength::PercentageLength)
      taken += inner * w.rawValue() / 100;
    else
      ++open;
  }
  if (open == 0) return;
  const qreal share = std::max<qreal>(0, inner - taken) / open;
  for (QTextLength& w : widths)
    if (w.type() == QTextLength::VariableLength) w = QTextLength(QTextLength::FixedLength, share);
  format.setColumnWidthConstraints(widths);
  table.setFormat(format);
}

}  // namespace

void KeepFixedTableWidths(QTextDocument& document, int from) {
  // Found through their cells' formats: the frame tree is not complete until the edit block
  // ends. The first block of a cell carries the cell's format, which names its table.
  QSet<QTextTable*> done;
  for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
    const QTextCharFormat cell = block.charFormat();
    if (cell.objectType() != QTextFormat::TableCellObject) continue;
    auto* table = qobject_cast<QTextTable*>(document.objectForFormat(cell));
    if (table && !done.contains(table)) {
      done.insert(table);
      KeepFixedWidth(*table);
    }
  }
}

}  // namespace browser
