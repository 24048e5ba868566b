#pragma once
// Qt's document layout lays a page out lazily, one top-level item after another, but a table is
// one item: a page that is one long table is laid out whole before its first line can be shown.
// This writes such a table as consecutive tables of a few rows each ("parts"), with the same
// attributes, each after the first pulled up by the cell spacing so that the rows stand exactly
// as they stood in the one table; the layout can then stop after the parts on the screen.
//
// Only a table whose parts are sure to look as the whole did is split: a table of the page's
// top level (not inside another), with no border, no background image, no height and no style of
// its own, of a fixed or percentage width, with no row groups, caption or column tags, no cell
// that spans rows, and whose columns all have a fixed width but at most one: then its column
// widths depend on its cells only through their narrowest widths (see TPartedLayout, which checks
// that each part's columns came out as the first part's). Every part gets the column widths of
// the whole table (a part's own rows may not name them).
#include <QList>
#include <QString>
#include <QTextLength>
#include <vector>

class QTextDocument;
class QTextTable;

namespace browser {

struct TSplitTables {
  QString html;  // the page with its long tables in parts (the page itself when none is split)
  // For each table of the page's top level, in page order: the number of its parts (1: whole).
  std::vector<int> parts;
  // For each split table, in page order: the column widths of the whole table.
  std::vector<QList<QTextLength>> columns;
  // Where html may be cut after a part of its first split table, ending the page there: the
  // offsets just past each part's end tag (the last part's excluded).
  std::vector<qsizetype> cuts;
  // Where the first split table begins in html (what comes before it opens the page).
  qsizetype open = 0;
};

// Splits every qualifying table of more than rowsPerPart rows into parts of rowsPerPart rows.
TSplitTables SplitLongTables(const QString& html, int rowsPerPart);

// The tables of the page's top level that begin at or after position From, in page order (also
// while an edit block is open).
std::vector<QTextTable*> TopLevelTables(const QTextDocument& document, int from = 0);

// Gives the parts of each split table of the parsed page the column widths of the whole table;
// the counts of the tables' parts come from the split. Returns false (and changes nothing) when
// the page's top-level tables are not as the split wrote them. Later, when given, are the columns
// for the parts of the first split table after its first. Call before the page is laid out.
// From, when given, is the index of the first of the page's top-level tables to change and At
// the position where it begins (those before it were given theirs, and checked, when they were
// parsed; they are not looked at again).
bool ApplyWholeTableColumns(QTextDocument& document, const TSplitTables& split, const QList<QTextLength>& later = {},
                            size_t from = 0, int at = 0);

}  // namespace browser
