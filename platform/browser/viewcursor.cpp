/*
 * Sets the view's cursor with its scroll values kept and its selection reports marked.
 */
#include "platform/browser/viewcursor.h"

#include <QTextCursor>
#include <QTextEdit>

#include "platform/browser/viewscroll.h"

namespace browser {

void TViewCursor::Place(const QTextCursor& cursor) {
  const TQuiet quiet(*this);
  // Destroyed before quiet, so the scroll values return while Placing() is still true.
  const TKeptScroll kept(view_);
  view_.setTextCursor(cursor);
}

}  // namespace browser
