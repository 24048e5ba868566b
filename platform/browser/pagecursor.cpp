/*
 * A text cursor in page positions that avoids needing the page as one document for as long as it
 * can. While a selection stays within one block of the mapping's document, plain numbers are kept
 * and moves are tried there. Otherwise the work passes to a real cursor on the one-page document,
 * held in one_, which is then the authority until a plain setPosition drops it.
 */
#include "platform/browser/pagecursor.h"

#include <QTextBlock>
#include <QTextDocument>

#include "platform/browser/pagemapping.h"

namespace browser {

TPageCursor::TPageCursor(TPageMapping& mapping, int position) : mapping_(&mapping), anchor_(position), position_(position) {}

// While one_ is set, anchor_ and position_ are out of date and must not be read directly.
int TPageCursor::anchor() const { return one_ ? one_->anchor() : anchor_; }

int TPageCursor::position() const { return one_ ? one_->position() : position_; }

QTextCursor TPageCursor::OnePage() {
  if (one_) return *one_;
  QTextDocument& page = mapping_->OnePage();
  // The last valid cursor position: "abc" counts 4 characters with its final separator, so 10 is
  // clamped to 3.
  const int last = page.characterCount() - 1;
  QTextCursor cursor(&page);
  cursor.setPosition(std::clamp(anchor_, 0, last));
  cursor.setPosition(std::clamp(position_, 0, last), QTextCursor::KeepAnchor);
  return cursor;
}

bool TPageCursor::InOneDocumentBlock(int pageFrom, int pageTo) const {
  const QTextDocument& document = mapping_->Document();
  const int last = document.characterCount() - 1;
  const int from = mapping_->DocumentPosition(pageFrom), to = mapping_->DocumentPosition(pageTo);
  // What the document does not hold yet is in no block of it.
  if (from < 0 || to < 0 || from > last || to > last) return false;
  return document.findBlock(from) == document.findBlock(to);
}

// Call only after InOneDocumentBlock has accepted the positions, since nothing is clamped here.
QTextCursor TPageCursor::OnDocument() const {
  QTextCursor cursor(&mapping_->Document());
  cursor.setPosition(mapping_->DocumentPosition(anchor_));
  cursor.setPosition(mapping_->DocumentPosition(position_), QTextCursor::KeepAnchor);
  return cursor;
}

bool TPageCursor::TakeFromDocument(const QTextCursor& cursor) {
  // A move that left the anchor's block is refused before anything is stored, so the caller can
  // repeat it on the one page from the same start.
  if (cursor.block() != mapping_->Document().findBlock(cursor.anchor())) return false;
  anchor_ = mapping_->PagePosition(cursor.anchor());
  position_ = mapping_->PagePosition(cursor.position());
  return true;
}

void TPageCursor::setPosition(int position, QTextCursor::MoveMode mode) {
  if (mode == QTextCursor::MoveAnchor) {
    one_.reset();
    anchor_ = position_ = position;
    return;
  }
  // Extending within the block only needs the new number; the anchor stays.
  if (!one_ && InOneDocumentBlock(anchor_, position)) {
    position_ = position;
    return;
  }
  QTextCursor cursor = OnePage();
  cursor.setPosition(std::clamp(position, 0, cursor.document()->characterCount() - 1), mode);
  one_ = cursor;
}

bool TPageCursor::movePosition(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode) {
  if (!one_ && InOneDocumentBlock(anchor_, position_)) {
    // On the document while the move stays in the block (the same text, with the same words).
    QTextCursor cursor = OnDocument();
    const bool moved = cursor.movePosition(operation, mode);
    if (TakeFromDocument(cursor)) return moved;
  }
  QTextCursor cursor = OnePage();
  const bool moved = cursor.movePosition(operation, mode);
  one_ = cursor;
  return moved;
}

void TPageCursor::selectWord() {
  // Only the position matters, as the old selection is discarded, so it is passed for both ends.
  if (!one_ && InOneDocumentBlock(position_, position_)) {
    QTextCursor cursor = OnDocument();
    cursor.clearSelection();
    cursor.select(QTextCursor::WordUnderCursor);
    if (TakeFromDocument(cursor)) return;
  }
  QTextCursor cursor = OnePage();
  cursor.clearSelection();
  cursor.select(QTextCursor::WordUnderCursor);
  one_ = cursor;
}

}  // namespace browser
