#pragma once
// A page of the HTML view whose long table is written in parts (see tableparts.h), and all that
// keeps it the one page it is: what of it is parsed into the view's document and what is laid
// out (see partedlayout.h), the scroll range held to what is laid out, an end asked for before
// the page is laid out, the columns of the parts after the first, the page as one table beside
// it and the mapping between the two, and the selection as the one table makes it.
//
// Its top is parsed first (about what fills the view, a few times over) and shown; the rest
// follows in the view's idle time, in turns of a few milliseconds: each parses the next stretch
// of the rest and adds it after what is parsed, and the layout goes on in parts. What is read
// from the page (its text, its HTML, a copy) comes from the page as one table, parsed apart
// without a layout; its links are read once the page is parsed whole (in one parse: the view goes
// to one of them next). A scroll step near the end of what is laid out parses and lays out only
// the stretches it needs, and going to a place lays the page out down to it only; End, or the
// thumb taken to the bottom, goes to the page's end once the turns have laid it out, and the
// steps taken meanwhile count from there; a resize keeps the scroll value and the selection, as
// the one table does, and lays the page out anew only down to what the view shows.
//
// Qt widens a text cursor whose ends lie in different tables to those whole tables: a selection
// across parts is kept here as its ends on the page, and is what the same ends select on the one
// table, painted and copied in the parts.
#include <QList>
#include <QObject>
#include <QString>
#include <QTextLength>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QMimeData;
class QPaintEvent;
class QPoint;
class QResizeEvent;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class QTextTable;
class QUrl;
class QVariant;

namespace browser {

class TPartedLayout;
struct TSplitTables;

class TPageInParts : public QObject {
 public:
  // Loads an image the page names, as the view does.
  using TResourceLoader = std::function<QVariant(const QUrl&)>;

  // HTML is the page as written, with the view's own changes; View shows it.
  TPageInParts(QTextEdit& view, const QString& html, TResourceLoader loader);
  ~TPageInParts() override;

  // Parses the page (its top, when it goes on well past what fills the view) into the view's
  // document. False when it has no long table or cannot be held in parts: then the document holds
  // it as written, and this has nothing more to do.
  bool Show();
  // Whether the document holds the page in parts (a page found not to look as the one table in
  // parts is laid out as written, and is held no longer).
  bool Held() const { return split_ != nullptr; }
  // Whether the whole page has been parsed and laid out.
  bool LaidOut() const;

  // The page as one table, parsed apart (with the view's formats and images) when first asked for.
  QTextDocument& OnePage() const;
  // Parses what is left of the page at once, the view's place and selection kept.
  void ParseRest();
  // A position of the page (as the one table has it) and of the document.
  int PagePosition(int documentPosition) const;
  int DocumentPosition(int pagePosition) const;
  // What a copy of the selection takes: the one table's cells or text between the same ends.
  QMimeData* CopyOfSelection() const;

  // Lays the page out down to the page position and a view's height below it, the rest of the
  // page parsed first when the place lies in it; gives the document position to scroll to. Drops
  // an end asked for.
  int LayOutToPlace(int pagePosition);
  // A scroll bar action: one near the end of what is laid out lays out more first; one to the end
  // goes there once the rest has followed, and steps meanwhile count from there.
  void FollowScrollAction(int action);
  // A wheel turned while an end is asked for: Base, which the view's wheel handling is, counts
  // from the end. False when no end is asked for (then the view handles the wheel itself).
  bool WheelFromTheEnd(const std::function<void()>& base);
  // Holds the vertical scroll bar's range to what is laid out, and the horizontal one's to the
  // width the page has at the view's width, while the page is not laid out.
  void KeepRange();

  // The view's paint, resize and selection, with Base the view's own handling.
  void Paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& base);
  void Resize(QResizeEvent* event, const std::function<void(QResizeEvent*)>& base);
  // Before the view's handling of a mouse press at the point (viewport coordinates).
  void MousePressing(const QPoint& at);
  // After the view's handling of a mouse press or move at the point (viewport coordinates) that
  // extends its selection.
  void MouseSelected(const QPoint& at);
  // Selects the whole page, as the view's select-all does, without laying it out.
  void SelectAll();
  // After the view's handling of the mouse button let go, the view having shown Shown (its scroll
  // values) before: where the view brings its cursor into sight, the selection's end comes there.
  void MouseReleased(const QPoint& shown);
  // The view's selection changed otherwise.
  void SelectionChanged();

 private:
  // A selection's ends on the page; kPageEnd stands for the page's end while it is not parsed.
  static constexpr int kPageEnd = std::numeric_limits<int>::max();
  struct TEnds {
    int anchor = 0;
    int position = 0;
  };
  // The place the view shows: the page position at its top and how far that position's line
  // begins below the view's top (a position of -1: the page's top).
  struct TPlace {
    int position = -1;
    int offset = 0;
  };

  // Replaces the document's text with the HTML, in one edit block with what the view adds to it.
  // Split is how the HTML was split (it may end early, after a part); the parts get their table's
  // columns. False when that cannot be (then the page is parsed as written).
  bool SetDocumentText(const QString& html, const TSplitTables& split);
  // Parses the page in parts (only its top when Whole is false); false when it could not be held
  // in parts.
  bool ParseParts(bool whole);
  // Parses the page as written, its tables in one piece, in place of the parts: nothing of them
  // is kept. Returns false.
  bool ParseAsOneTable();
  // How many characters of HTML the top parsed first holds at least.
  qsizetype TopChars() const;
  // The first part of the first table in parts (laid out), also while the top holds it alone.
  QTextTable* FirstPart() const;
  // The columns for the parts after the first: the first part's where it is wider than the view
  // asks (else none).
  QList<QTextLength> LaterColumns();
  // Gives the parts after the first the first part's columns where it is wider than the view
  // (else the whole table's) when that changed, in place: the text, and so the selection, stays.
  void MatchLaterColumns();
  // Gives the parts after the first those columns (none: the whole table's); whether it could.
  bool GiveLaterColumns(const QList<QTextLength>& later);
  // Parses the next stretch of the rest (about Chars of its HTML, at least one part) and adds it
  // to the end of the document. False when the rest could not be added so: then the whole page
  // has been parsed anew, the view's place kept.
  bool AppendRest(qsizetype chars);
  void QueueRest();
  void ContinueRest();
  // Parses the whole page again, in parts, the view's place and selection kept.
  void ReparseWhole();
  // Follows the document's parts with the background layout; GrownAt, when given, is where the
  // page grew at its end since it was last followed.
  void FollowParts(const std::vector<int>& parts, int grownAt = -1);
  // Lays the page out down to Y (document coordinates), parsing as many stretches as that takes.
  void LayOutDownTo(int y);
  // The page parsed and laid out to its end, the scroll bar's range set to it.
  void LayOutToEnd();
  // Goes to the page's end (and the steps taken since) once its parts are laid out, when that was
  // asked for and not given up for another place since.
  void FollowEnd();
  // A step of Step pixels taken while an end is asked for.
  void StepFromTheEnd(int step);
  // The parts' columns differ from the one table's: the page is laid out as written.
  void LayOutWhole();
  TPlace ShownPlace();
  void ShowPlace(const TPlace& place);

  // Sets the view's cursor; PlaceSelection, to the selection between the ends on the page.
  void PlaceViewCursor(const QTextCursor& cursor);
  void PlaceSelection(const TEnds& ends);
  // The ends of the view's selection as the view's cursor has them, on the page.
  TEnds EndsOf(const QTextCursor& cursor) const;
  // The selection between the ends, on the page as one table.
  QTextCursor OneTableSelection() const;
  // The one table's selection between the ends, as cursors on the document (one for each part it
  // reaches when it is a range of cells); none without a selection.
  std::vector<QTextCursor> SelectionInParts() const;
  // Paints the page with the selection in parts in place of the view's own.
  void PaintSelection(const QRect& area);

  QTextEdit& view_;
  QString wholeHtml_;                    // the page as written, with the view's changes
  std::unique_ptr<TSplitTables> split_;  // the page in parts, while it is held so
  TResourceLoader loader_;
  bool restLeft_ = false;      // only the top, or a stretch of the page from it, is parsed
  bool restApart_ = false;     // the rest can be parsed apart from the top
  size_t restCut_ = 0;         // the cut of split_ where what is not parsed begins
  qsizetype restChars_ = 0;    // how much of the rest the next turn parses
  bool restQueued_ = false;    // a turn for the rest is asked for
  QList<QTextLength> later_;   // the columns the parts after the first were given
  std::unique_ptr<TPartedLayout> parted_;  // while the document holds parts
  mutable std::unique_ptr<QTextDocument> onePage_;
  bool keepingRange_ = false;
  bool endWanted_ = false;  // the view goes to the page's end once it is laid out...
  int endStep_ = 0;         // ...and this far from it (the steps taken meanwhile; never below)
  TEnds selection_;         // the selection's ends on the page
  // The view's cursor holds another selection (Qt's widened one, or a stand-in): the selection is
  // painted from selection_.
  bool ownSelection_ = false;
  TEnds widened_;  // the view's cursor then (document positions)
  bool selecting_ = false;     // the view's selection is being changed here
};

}  // namespace browser
