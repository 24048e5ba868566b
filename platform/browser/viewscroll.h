#pragma once
// Moving a text view to a place of its document.
#include <QPoint>

class QRect;
class QTextEdit;

namespace browser {

// Sets the view's scroll bars' ranges as its layout now stands (as the view would at the
// layout's next turn).
void SyncScrollBars(QTextEdit& view);

// Scrolls so that the document position is at the top (or the bottom) of the view; at the top,
// its line's top comes Offset pixels below the view's top. The document is laid out down to the
// place already.
void ScrollViewTo(QTextEdit& view, int position, bool alignToTop, int offset = 0);

// Brings the rectangle (contents coordinates) into sight, as the view brings its cursor: the least
// scroll that shows it.
void BringIntoSight(QTextEdit& view, const QRect& rect);

// Keeps the view's scroll values: those it has when made come back when it goes.
class TKeptScroll {
 public:
  explicit TKeptScroll(QTextEdit& view);
  ~TKeptScroll();
  TKeptScroll(const TKeptScroll&) = delete;
  TKeptScroll& operator=(const TKeptScroll&) = delete;
  // The values kept (horizontal, vertical).
  QPoint Values() const { return values_; }

 private:
  QTextEdit& view_;
  QPoint values_;
};

}  // namespace browser
