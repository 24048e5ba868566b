#pragma once
// Qt's document layout keeps a table cell's BACKGROUND image address but does not draw it.
// This gives each such cell the image as a brush tiled from the cell's top-left corner, and
// makes the cell at least as tall as the image (its content placed as its VALIGN says, in the
// middle when it says nothing else), as the header cells of the pages expect.
class QTextDocument;

namespace browser {

// Call between the parse of a page and its layout (inside one edit block with the parse), so
// that the page is still laid out once. Only the cells from the position From on are changed.
void ApplyCellBackgroundImages(QTextDocument& document, int from = 0);

}  // namespace browser
