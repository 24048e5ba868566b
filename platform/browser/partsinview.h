#pragma once
// What of a page in parts (see tableparts.h) the view's document holds, and how it is laid out.
//
// Its top is parsed first (about what fills the view, a few times over) and shown; the rest
// follows in the view's idle time, in turns of a few milliseconds: each parses the next stretch
// of the rest and adds it after what is parsed, and the layout goes on in parts (see
// partedlayout.h). Its links are read once the page is parsed whole (in one parse: the view goes
// to one of them next). The parts after a table's first get its columns, also when a resize
// changes them. Where the view goes meanwhile is partsscroll.h's.
#include <QList>
#include <QObject>
#include <QTextLength>
#include <functional>
#include <memory>
#include <vector>

#include "platform/browser/pagemapping.h"

class QTextEdit;
class QTextTable;

namespace browser {

class TPartedLayout;
class TViewCursor;
struct TSplitTables;

class TPartsInView : public QObject {
 public:
  TPartsInView(QTextEdit& view, TPageMapping& mapping, TViewCursor& viewCursor);
  ~TPartsInView() override;

  // Runs Parse, which parses the document anew, keeping the reader's selection through it.
  std::function<void(const std::function<void()>& parse)> KeepSelectionThrough;
  // Called when more of the page has been laid out (a turn of the background layout, a paint, the
  // rest's last stretch parsed).
  std::function<void()> OnLaidOutMore;

  // Parses the page (its top, when it goes on well past what fills the view) into the view's
  // document. False when it has no long table or cannot be held in parts: then the document holds
  // it as written, and this has nothing more to do.
  bool Show();
  // Whether the document holds the page in parts (a page found not to look as the one table in
  // parts is laid out as written, and is held no longer).
  bool Held() const { return split_ != nullptr; }
  // Whether the whole page has been parsed and laid out.
  bool LaidOut() const;
  // Whether the whole page has been parsed and its parts laid out (what follows them is short).
  bool PartsLaidOut() const;
  // Whether the document holds parts that look as the one table, and whether a part was found
  // not to (then the page is about to be laid out as written).
  bool InParts() const;
  bool Mismatched() const;
  // How the document holds the page now.
  TPartsInDocument Parts() const;

  // Parses what is left of the page at once, the view's place and the selection kept.
  void ParseRest();
  // Parses the page as written, its tables in one piece, in place of the parts: nothing of them
  // is kept. Returns false.
  bool ParseAsOneTable();
  // Asks for a turn that parses the next stretch of the rest, when some is left.
  void QueueRest();
  // Lays the page out down to Y (document coordinates), parsing as many stretches as that takes.
  void LayOutDownTo(int y);
  // The page parsed and laid out to its end, the scroll bar's range set to it.
  void LayOutToEnd();
  // Resize resizes the view at another width: the page is laid out anew, from its top, the parts
  // after a table's first given their columns for the new width.
  void Relayout(const std::function<void()>& resize);
  // How far above the area to paint a paint of the page begins (pixels; see TPageInParts::Paint).
  int SeamReach() const;
  // The view painted the page.
  void Painted();

 private:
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
  void ParseKeepingSelection(const std::function<void()>& parse);
  // How many characters of HTML the top parsed first holds at least.
  qsizetype TopChars() const;
  // The first part of the first table in parts, laid out now, also while the top holds it alone.
  QTextTable* LayOutFirstPart();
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
  void ContinueRest();
  // Parses the whole page again, in parts, the view's place and the selection kept.
  void ReparseWhole();
  // Follows the document's parts with the background layout; GrownAt, when given, is where the
  // page grew at its end since it was last followed.
  void FollowParts(const std::vector<int>& parts, int grownAt = -1);
  // The parts' columns differ from the one table's: the page is laid out as written.
  void LayOutWhole();
  TPlace ShownPlace();
  void ShowPlace(const TPlace& place);

  QTextEdit& view_;
  TPageMapping& mapping_;
  TViewCursor& viewCursor_;
  std::unique_ptr<TSplitTables> split_;  // the page in parts, while it is held so
  bool restLeft_ = false;      // only the top, or a stretch of the page from it, is parsed
  bool restApart_ = false;     // the rest can be parsed apart from the top
  size_t restCut_ = 0;         // the cut of split_ where what is not parsed begins
  qsizetype restChars_ = 0;    // how much of the rest the next turn parses
  bool restQueued_ = false;    // a turn for the rest is asked for
  QList<QTextLength> later_;   // the columns the parts after the first were given
  std::unique_ptr<TPartedLayout> parted_;  // while the document holds parts
};

}  // namespace browser
