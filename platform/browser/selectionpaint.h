#pragma once
// Paints a selection of the page as one table in the parts that hold it: what the view paints,
// with the same selection's cursors on its document (one for each part a range of cells reaches)
// in place of its own cursor's.
class QRegion;
class QTextCursor;
class QTextEdit;

namespace browser {

class TPageMapping;

// Same is the selection on the one table's copy; Region the viewport's region to paint.
void PaintSelectionInParts(QTextEdit& view, TPageMapping& mapping, const QTextCursor& same, const QRegion& region);

}  // namespace browser
