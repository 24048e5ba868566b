#include "platform/browser/viewscroll.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace browser {

void SyncScrollBars(QTextEdit& view) {
  // The view sets its scroll bars' ranges from the layout when the layout reports a new size,
  // which it does at its next turn; the size itself is not read (only laid out pages have one).
  emit view.document()->documentLayout()->documentSizeChanged(QSizeF());
}

void ScrollViewTo(QTextEdit& view, int position, bool alignToTop, int offset) {
  SyncScrollBars(view);
  QTextCursor cursor(view.document());
  cursor.setPosition(std::clamp(position, 0, view.document()->characterCount() - 1));
  const QRect line = view.cursorRect(cursor);
  QScrollBar* bar = view.verticalScrollBar();
  const int top = bar->value() + line.top();
  bar->setValue(alignToTop ? top - offset : top + line.height() - view.viewport()->height());
}

void BringIntoSight(QTextEdit& view, const QRect& rect) {
  QScrollBar* across = view.horizontalScrollBar();
  QScrollBar* down = view.verticalScrollBar();
  const int width = view.viewport()->width(), height = view.viewport()->height();
  if (rect.left() < across->value())
    across->setValue(rect.left());
  else if (rect.right() + 1 > across->value() + width)
    across->setValue(rect.right() + 1 - width);
  if (rect.top() < down->value())
    down->setValue(rect.top());
  else if (rect.bottom() + 1 > down->value() + height)
    down->setValue(rect.bottom() + 1 - height);
}

TKeptScroll::TKeptScroll(QTextEdit& view)
    : view_(view), values_(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()) {}

TKeptScroll::~TKeptScroll() {
  view_.horizontalScrollBar()->setValue(values_.x());
  view_.verticalScrollBar()->setValue(values_.y());
}

}  // namespace browser
