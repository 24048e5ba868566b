#pragma once
// Moving a text view to a place of its document.
class QTextEdit;

namespace browser {

// Sets the view's scroll bars' ranges as its layout now stands (as the view would at the
// layout's next turn).
void SyncScrollBars(QTextEdit& view);

// Scrolls so that the document position is at the top (or the bottom) of the view; at the top,
// its line's top comes Offset pixels below the view's top. The document is laid out down to the
// place already.
void ScrollViewTo(QTextEdit& view, int position, bool alignToTop, int offset = 0);

}  // namespace browser
