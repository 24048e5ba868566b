#pragma once
// A text cursor on a page held in parts that moves as a QTextCursor moves on the page as one
// table. While its ends lie in one block it is two page positions, and its moves are made on the
// view's document (a click, a word, a drag along a line need not parse the one table's copy);
// once its ends leave the block it is a cursor on the one table's copy, where Qt's own rules for
// ends in different cells and tables apply, the original anchor kept as a QTextCursor keeps it.
#include <QTextCursor>
#include <algorithm>
#include <optional>

namespace browser {

class TPageMapping;

class TPageCursor {
 public:
  TPageCursor() = default;
  TPageCursor(TPageMapping& mapping, int position);

  bool isNull() const { return mapping_ == nullptr; }
  int anchor() const;
  int position() const;
  int selectionStart() const { return std::min(anchor(), position()); }
  int selectionEnd() const { return std::max(anchor(), position()); }
  bool hasSelection() const { return anchor() != position(); }

  void setPosition(int position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
  bool movePosition(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
  // Selects the word under the cursor (within its block, as QTextCursor does).
  void selectWord();
  void clearSelection() { setPosition(position()); }

  // Whether both ends lie in one block of the page (then the document holds the same selection).
  bool InOneBlock() const { return !one_.has_value(); }
  // The same cursor on the one table's copy (which is parsed now when it is not yet).
  QTextCursor OnePage();

 private:
  // The cursor on the view's document that holds the same ends, which lie in one block.
  QTextCursor OnDocument() const;
  // Takes the ends from a cursor on the document, when they lie in one block; false otherwise.
  bool TakeFromDocument(const QTextCursor& cursor);
  bool InOneDocumentBlock(int pageFrom, int pageTo) const;

  TPageMapping* mapping_ = nullptr;
  int anchor_ = 0, position_ = 0;  // while the ends lie in one block
  std::optional<QTextCursor> one_;  // once they do not
};

}  // namespace browser
