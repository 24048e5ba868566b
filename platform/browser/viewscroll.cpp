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

}  // namespace browser
