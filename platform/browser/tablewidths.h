#pragma once
// Browsers give a table with a fixed WIDTH that width; Qt's layout lets such a table grow to the
// width of what holds it (a nested table fills its cell), so a header cell with a tiled
// background image shows a second tile. This gives each table of fixed width column widths
// that add up to it: columns with a width of their own keep it, the others share the rest.
class QTextDocument;

namespace browser {

// Call between the parse of a page and its layout (inside one edit block with the parse), so
// that the page is still laid out once. Only the tables from the position From on are changed.
void KeepFixedTableWidths(QTextDocument& document, int from = 0);

}  // namespace browser
