#include "platform/browser/partselection.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/browser/fragmentmimedata.h"
#include "platform/browser/pagemapping.h"
#include "platform/browser/selectionpaint.h"
#include "platform/browser/viewcursor.h"
#include "platform/browser/viewscroll.h"

namespace browser {

namespace {

// How many blocks from the page's top a stand-in for the view's cursor is looked for in.
constexpr int kStandInReach = 400;

bool IsLaidOutText(const QTextBlock& block) {
  return block.isValid() && block.length() > 1 && block.layout() && block.layout()->lineCount() > 0;
}

// The first block from Block on that holds text and is laid out; an invalid block when there is
// none near.
QTextBlock LaidOutTextBlockNear(QTextBlock block) {
  for (int step = 0; step < kStandInReach && block.isValid(); ++step, block = block.next())
    if (IsLaidOutText(block)) return block;
  return {};
}

}  // namespace

TPartSelection::TPartSelection(QTextEdit& view, TPageMapping& mapping, TViewCursor& viewCursor)
    : view_(view), mapping_(mapping), viewCursor_(viewCursor), cursor_(mapping, 0) {}

QPointF TPartSelection::ContentsPoint(const QPoint& at) const {
  return QPointF(at) + QPointF(view_.horizontalScrollBar()->value(), view_.verticalScrollBar()->value());
}

int TPartSelection::HitAt(const QPoint& at) const {
  const int hit = view_.document()->documentLayout()->hitTest(ContentsPoint(at), Qt::FuzzyHit);
  return hit < 0 ? -1 : mapping_.PagePosition(hit);
}

bool TPartSelection::OnText(const QPoint& at) const {
  return view_.document()->documentLayout()->hitTest(ContentsPoint(at), Qt::ExactHit) != -1;
}

TPartSelection::TLine TPartSelection::LineAt(int position) const {
  const int at = mapping_.DocumentPositionWithin(position);
  const QTextBlock block = view_.document()->findBlock(at);
  const QTextLayout* layout = block.layout();
  if (!block.isValid() || !layout || layout->lineCount() == 0) return {};
  return {layout->lineForTextPosition(at - block.position()), mapping_.PagePosition(block.position()),
          view_.document()->documentLayout()->blockBoundingRect(block).left()};
}

void TPartSelection::Press(const QPoint& at, Qt::KeyboardModifiers modifiers) {
  pressedAt_ = ContentsPoint(at);
  mightDrag_ = false;
  pressed_ = true;
  const bool third = sinceDouble_.isValid() && sinceDouble_.elapsed() < QApplication::doubleClickInterval() &&
                     (pressedAt_ - doubleAt_).manhattanLength() < QApplication::startDragDistance();
  if (third) {
    // The third click of three selects the block.
    cursor_.movePosition(QTextCursor::StartOfBlock);
    cursor_.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor_.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    block_ = cursor_;
    sinceDouble_.invalidate();
  } else {
    const int hit = HitAt(at);
    if (hit < 0) return;
    if (modifiers == Qt::ShiftModifier) {
      if (block_.hasSelection())
        ExtendByBlocks(hit);
      else if (word_.hasSelection())
        ExtendByWords(hit, pressedAt_.x());
      else
        cursor_.setPosition(hit, QTextCursor::KeepAnchor);
    } else {
      if (cursor_.hasSelection() && hit >= cursor_.selectionStart() && hit <= cursor_.selectionEnd() && OnText(at)) {
        // Perhaps a drag of the selection: the selection stays as it is for now.
        mightDrag_ = true;
        return;
      }
      cursor_.setPosition(hit);
      word_ = block_ = TPageCursor();
    }
  }
  ShowInView();
}

void TPartSelection::DoubleClick(const QPoint& at) {
  mightDrag_ = false;
  const int hit = HitAt(at);
  if (hit >= 0) cursor_.setPosition(hit);
  const QTextLine line = LineAt(cursor_.position()).line;
  if (line.isValid() && line.textLength() > 0) cursor_.selectWord();
  word_ = cursor_;
  doubleAt_ = ContentsPoint(at);
  sinceDouble_.start();
  ShowInView();
  OfferSelection();
}

void TPartSelection::Move(const QPoint& at) {
  if (!(pressed_ || mightDrag_ || word_.hasSelection() || block_.hasSelection())) return;
  if (mightDrag_) {
    if ((ContentsPoint(at) - pressedAt_).manhattanLength() > QApplication::startDragDistance()) StartDrag();
    return;
  }
  const int hit = HitAt(at);
  if (hit < 0) return;
  if (block_.hasSelection())
    ExtendByBlocks(hit);
  else if (word_.hasSelection())
    ExtendByWords(hit, ContentsPoint(at).x());
  else if (pressed_)
    cursor_.setPosition(hit, QTextCursor::KeepAnchor);
  ShowInView();
}

void TPartSelection::Release(const QPoint& at) {
  if (mightDrag_) {
    // A press inside the selection that did not become a drag: a click there.
    mightDrag_ = false;
    pressed_ = false;
    const int hit = HitAt(at);
    if (hit >= 0) cursor_.setPosition(hit);
    cursor_.clearSelection();
    ShowInView();
  }
  if (pressed_) {
    pressed_ = false;
    OfferSelection();
  }
}

void TPartSelection::ExtendByWords(int position, qreal x) {
  // Within the word first selected, that word.
  if (position >= word_.selectionStart() && position <= word_.selectionEnd()) {
    cursor_ = word_;
    EnsureVisible();
    return;
  }
  // Else the word the mouse is over, up to its start or its end, whichever the mouse is nearer.
  TPageCursor word = word_;
  word.setPosition(position, QTextCursor::KeepAnchor);
  if (!word.movePosition(QTextCursor::StartOfWord)) return;
  const int start = word.position();
  const TLine line = LineAt(start);
  if (!line.line.isValid()) return;
  const qreal startX = line.line.cursorToX(start - line.blockStart) + line.left;
  if (!word.movePosition(QTextCursor::EndOfWord)) return;
  const int end = word.position();
  const QTextLine endLine = LineAt(end).line;
  if (!endLine.isValid() || endLine.textStart() != line.line.textStart() || end == start) return;
  const qreal endX = line.line.cursorToX(end - line.blockStart) + line.left;
  if (x < startX || x > endX) return;
  // The word first selected stays selected, also when the mouse goes before it.
  cursor_.setPosition(position < word_.position() ? word_.selectionEnd() : word_.selectionStart());
  cursor_.setPosition(x - startX < endX - x ? start : end, QTextCursor::KeepAnchor);
}

void TPartSelection::ExtendByBlocks(int position) {
  if (position >= block_.selectionStart() && position <= block_.selectionEnd()) {
    cursor_ = block_;
    EnsureVisible();
    return;
  }
  if (position < block_.position()) {
    cursor_.setPosition(block_.selectionEnd());
    cursor_.setPosition(position, QTextCursor::KeepAnchor);
    cursor_.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
  } else {
    cursor_.setPosition(block_.selectionStart());
    cursor_.setPosition(position, QTextCursor::KeepAnchor);
    cursor_.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor_.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  }
}

void TPartSelection::StartDrag() {
  pressed_ = false;
  // The drag runs the message loop until it ends, in which the page may go: nothing of it is
  // touched after.
  auto* drag = new QDrag(view_.viewport());
  drag->setMimeData(Copy());
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void TPartSelection::SelectAll() {
  cursor_ = TPageCursor(mapping_, 0);
  cursor_.setPosition(mapping_.OnePage().characterCount() - 1, QTextCursor::KeepAnchor);
  // The unit a double or triple click set stays, as in the view's own select-all: a click with
  // Shift still extends by it.
  ShowInView();
}

void TPartSelection::ViewCursorChanged() {
  if (viewCursor_.Placing()) return;
  const QTextCursor shown = view_.textCursor();
  cursor_ = TPageCursor(mapping_, mapping_.PagePositionOrEnd(shown.anchor()));
  cursor_.setPosition(mapping_.PagePositionOrEnd(shown.position()), QTextCursor::KeepAnchor);
  if (standIn_) {
    standIn_ = false;
    view_.viewport()->update();
  }
}

void TPartSelection::PlaceAgain() { ShowInView(); }

void TPartSelection::ShowInView() {
  QTextDocument& page = *view_.document();
  QTextCursor shown(&page);
  const bool inParts = mapping_.Held();
  const bool wasStandIn = standIn_;
  standIn_ = inParts && cursor_.hasSelection() && !cursor_.InOneBlock();
  if (!standIn_) {
    // What Qt makes of the same ends is the selection.
    shown.setPosition(mapping_.DocumentPositionWithin(cursor_.anchor()));
    shown.setPosition(mapping_.DocumentPositionWithin(cursor_.position()), QTextCursor::KeepAnchor);
  } else {
    // One character where the selection ends, or else where it begins, when that is laid out (Qt
    // lays the page out down to where its cursor is placed, and finding where the view shows may
    // lay the page out too), else at the page's top.
    QTextBlock text;
    int at = 0;
    for (const int end : {cursor_.position(), cursor_.anchor()}) {
      at = mapping_.DocumentPositionWithin(end);
      text = page.findBlock(at);
      if (IsLaidOutText(text)) break;
      text = LaidOutTextBlockNear(page.firstBlock());
      at = text.position();
    }
    const int first = text.isValid() ? text.position() : 0;
    const int last = text.isValid() ? text.position() + text.length() - 1 : std::min(1, page.characterCount() - 1);
    at = std::clamp(at, first, last);
    if (last > first) shown.setPosition(at < last ? at + 1 : at - 1);
    shown.setPosition(at, QTextCursor::KeepAnchor);
  }
  viewCursor_.Place(shown);
  if (standIn_ || wasStandIn) view_.viewport()->update();
}

void TPartSelection::EnsureVisible() {
  QTextCursor end(view_.document());
  end.setPosition(mapping_.DocumentPositionWithin(cursor_.position()));
  const QPoint offset(view_.horizontalScrollBar()->value(), view_.verticalScrollBar()->value());
  BringIntoSight(view_, view_.cursorRect(end).adjusted(-5, 0, 5, 0).translated(offset));
}

void TPartSelection::OfferSelection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!cursor_.hasSelection() || !clipboard->supportsSelection()) return;
  clipboard->setMimeData(Copy(), QClipboard::Selection);
}

void TPartSelection::Paint(const QRegion& region) { PaintSelectionInParts(view_, mapping_, cursor_.OnePage(), region); }

QMimeData* TPartSelection::Copy() {
  // Within a block the document holds the same text; else the same stretch of the one table.
  if (cursor_.InOneBlock() && mapping_.Held()) {
    QTextCursor same(view_.document());
    same.setPosition(mapping_.DocumentPositionWithin(cursor_.anchor()));
    same.setPosition(mapping_.DocumentPositionWithin(cursor_.position()), QTextCursor::KeepAnchor);
    return new TFragmentMimeData(QTextDocumentFragment(same));
  }
  return new TFragmentMimeData(QTextDocumentFragment(cursor_.OnePage()));
}

}  // namespace browser
