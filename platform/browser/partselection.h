#pragma once
// The selection a reader makes in a page held in parts. Qt widens a text cursor whose ends lie in
// different tables to those whole tables, so a selection across parts cannot be the view's own:
// it is made here by the text control's own rules, applied to the page as one table (TPageCursor):
// - a press sets the caret; a double-click selects a word, a press soon after it at the same place
//   the block, and a drag or Shift+click then extends the selection by the same unit;
// - a press inside the selection may start a drag of it: once the mouse moves past the drag
//   distance it does, and when the button is let go first the caret goes there;
// - select-all selects the whole page without laying it out.
// The view's cursor holds what Qt makes of a selection within one block; otherwise a stand-in of
// one character where the selection ends (so that the view has a selection, copies it, and brings
// the same place into sight), and the selection is painted and copied from the one table.
#include <QElapsedTimer>
#include <QPointF>
#include <QTextLine>

#include "platform/browser/pagecursor.h"

class QMimeData;
class QPoint;
class QRegion;
class QTextEdit;

namespace browser {

class TPageMapping;
class TViewCursor;

class TPartSelection {
 public:
  TPartSelection(QTextEdit& view, TPageMapping& mapping, TViewCursor& viewCursor);

  // The left button pressed, pressed twice, held while the mouse moves, and let go, at the point
  // (viewport coordinates), as the view's text control would take them.
  void Press(const QPoint& at, Qt::KeyboardModifiers modifiers);
  void DoubleClick(const QPoint& at);
  void Move(const QPoint& at);
  void Release(const QPoint& at);
  // Selects the whole page.
  void SelectAll();
  // The view's cursor was changed by the view itself (a link focused with the keys, select-all from
  // its menu): its selection is the page's.
  void ViewCursorChanged();
  // The document holds the page anew (parsed again, in parts or as written): the view's cursor is
  // placed for the selection again.
  void PlaceAgain();

  // Whether the selection is painted here: it is not the view's own (see SelectionPaint).
  bool PaintedHere() const { return standIn_; }
  void Paint(const QRegion& region);
  // What a copy of the selection takes: the one table's cells or text between the same ends.
  QMimeData* Copy();
  // Brings the selection's end into sight, as the view does with its cursor.
  void EnsureVisible();
  // Offers the selection to the window system's selection, as the view does.
  void OfferSelection();

 private:
  // Sets the view's cursor to stand for the selection, the view's scroll values kept.
  void ShowInView();

  // The line of the view's layout that holds the page position (invalid where it is not laid out),
  // with the page position where its block begins and the block's left (contents coordinates).
  struct TLine {
    QTextLine line;
    int blockStart = 0;
    qreal left = 0;
  };
  TLine LineAt(int position) const;

  // The position the point hits on the page (FuzzyHit), and whether it hits text (ExactHit).
  int HitAt(const QPoint& at) const;
  bool OnText(const QPoint& at) const;
  QPointF ContentsPoint(const QPoint& at) const;
  void ExtendByWords(int position, qreal x);
  void ExtendByBlocks(int position);
  void StartDrag();

  QTextEdit& view_;
  TPageMapping& mapping_;
  TViewCursor& viewCursor_;
  TPageCursor cursor_;
  TPageCursor word_;   // the word a double-click selected, while the selection goes by words
  TPageCursor block_;  // the block a triple click selected, while it goes by blocks
  bool pressed_ = false;      // the button is held since a press that set the caret
  bool mightDrag_ = false;    // the button is held since a press inside the selection
  QPointF pressedAt_;         // where (contents coordinates)
  QElapsedTimer sinceDouble_; // a press this soon after a double-click...
  QPointF doubleAt_;          // ...this close to it selects the block
  bool standIn_ = false;      // the view's cursor holds a stand-in
};

}  // namespace browser
