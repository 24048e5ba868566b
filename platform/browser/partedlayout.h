#pragma once
// The background layout of a page whose long tables were written in parts (tableparts.h).
//
// Qt lays such a page out lazily: what a paint needs at once, the rest from a timer of its
// layout, in steps that double in size each time (up to 200,000 characters), so that its last
// steps would hold the view up for most of the page. While parts are left, this takes that
// timer's turns: each turn lays out the parts after those laid out for a few milliseconds, one
// stretch of Qt's (about 2,000 pixels) at a time. Qt's own timer for the size of the page, and
// layout asked for by a paint or a scroll, go on as before.
//
// It also checks that each part's columns came out as wide as the first part's of its table.
// They do unless a row of one of them cannot be as narrow as the view wants (the table is wider
// than the view): that is let be, the part wraps its open column as its own rows need (the view
// gives the parts after the first the first part's columns, where its header row is the wide
// one). Columns that differ otherwise mean the page can no longer look as the one table would:
// Mismatched says so, and the view lays the page out whole.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTextTable>
#include <functional>
#include <optional>
#include <vector>

class QAbstractTextDocumentLayout;
class QTextDocument;

namespace browser {

// Where the table's columns stand: the left edge and the width of each, in turn; empty when no
// row serves to read them.
std::vector<qreal> ColumnEdges(QAbstractTextDocumentLayout& layout, QTextTable& table);
// From the first column's left edge to the last one's right edge, of ColumnEdges; 0 for none.
qreal ColumnSpan(const std::vector<qreal>& edges);

class TPartedLayout : public QObject {
 public:
  // Document is the parsed page; parts gives, for each of its top-level tables in page order,
  // the number of consecutive tables that make it up. OnMismatch is called from the event loop
  // once a part's columns are found to differ.
  TPartedLayout(QTextDocument& document, const std::vector<int>& parts, std::function<void()> onMismatch);
  // Called after each turn of the background layout (the page grew).
  std::function<void()> OnStep;
  ~TPartedLayout() override;

  // The page grew at its end by Added, top-level tables after all that it had; Parts counts the
  // parts of all of them. What was found of the parts before stays.
  void Grow(const std::vector<int>& parts, const std::vector<QTextTable*>& added);
  // How many top-level tables the page has.
  size_t Tables() const { return tables_.size(); }

  // The page's positions of the characters that the split added, one between two parts of a
  // table (the end of the upper part's frame), in order.
  const std::vector<int>& Seams() const { return seams_; }
  // Whether every part has been laid out (what follows the last part may not be yet).
  bool PartsLaidOut() const;
  bool Mismatched() const { return mismatched_; }
  // The bottom of the last of the page's top-level tables laid out (document coordinates): the
  // page is at least as tall.
  qreal LaidOutBottom() const;
  // The first part of the first table in parts, laid out now when it is not yet.
  QTextTable* LayOutFirstPart();
  // Lays the page out at least down to Y (document coordinates), part after part, checking each;
  // the next turn of the background layout waits a little after it.
  void LayOutTo(qreal y);
  // Lays out the parts after the laid-out ones until Budget milliseconds have been spent (at
  // least one stretch), then what follows them once they are all laid out.
  void Step(int budget);
  // Compares each part laid out since the last time (by whatever laid it out) with the first of
  // its table.
  void Check();
  // The page is about to be laid out anew (the view's width, or columns, change): what is laid
  // out now is forgotten, so that each part counts as laid out only once it is laid out anew (Qt
  // lays the page out again from its top, but a block keeps its old lines until it is reached).
  void Forget();
  // The right edge of the page's top-level tables laid out (document coordinates; 0 for none);
  // none when one of them cannot be measured.
  std::optional<qreal> LaidOutRight() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TGroup {
    std::vector<QPointer<QTextTable>> parts;
    size_t next = 1;             // the first part not checked against the first
    std::vector<qreal> columns;  // the first part's column edges; empty until known
    bool checkable = true;
  };
  // The page was laid out anew: it is checked anew.
  void Relaid();
  // The bottom of the part (document coordinates), which is laid out; 0 for none.
  qreal Bottom(const QTextTable* part) const;
  // The first part not laid out, as its first cell's block; invalid when all are.
  QTextBlock FirstPartLeft() const;
  // Lays out the first part not laid out and checks it, giving its rectangle; when all are laid
  // out, lays out what follows them and gives nothing.
  std::optional<QRectF> LayOutNextPart();

  QTextDocument& document_;
  std::vector<QPointer<QTextTable>> tables_;
  std::vector<TGroup> groups_;
  std::vector<int> seams_;
  // The first part not found laid out (its group and its place in it), and how many of the page's
  // tables were found laid out, for the searches to start from.
  mutable size_t leftGroup_ = 0, leftPart_ = 0, laidTables_ = 0;
  std::function<void()> onMismatch_;
  bool mismatched_ = false;
  bool reported_ = false;
  QElapsedTimer sinceWork_;
};

}  // namespace browser
