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
// It also checks that each part's columns came out as wide as the first part's of its table
// (they do unless a part's cells cannot be as narrow as the first part's columns, or the first
// part's cannot be as narrow as the view wants): when one does not, the page can no longer look
// as the one table would, and Mismatched says so; the view then lays the page out whole.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTextTable>
#include <functional>
#include <optional>
#include <vector>

class QTextDocument;

namespace browser {

class TPartedLayout : public QObject {
 public:
  // Document is the parsed page; parts gives, for each of its top-level tables in page order,
  // the number of consecutive tables that make it up. OnMismatch is called from the event loop
  // once a part's columns are found to differ.
  TPartedLayout(QTextDocument& document, const std::vector<int>& parts, std::function<void()> onMismatch);
  ~TPartedLayout() override;

  // The page's positions of the characters that the split added, one between two parts of a
  // table (the end of the upper part's frame), in order.
  const std::vector<int>& Seams() const { return seams_; }
  // Whether every part has been laid out (what follows the last part may not be yet).
  bool PartsLaidOut() const;
  bool Mismatched() const { return mismatched_; }
  // Lays the page out at least down to Y (document coordinates), part after part, checking each;
  // the next turn of the background layout waits a little after it.
  void LayOutTo(qreal y);
  // Lays out the parts after the laid-out ones until Budget milliseconds have been spent (at
  // least one stretch), then what follows them once they are all laid out.
  void Step(int budget);
  // Compares each part laid out since the last time (by whatever laid it out) with the first of
  // its table.
  void Check();
  // The widths of the view changed: the page is laid out anew, and checked anew.
  void Relaid();
  // The longest turn that Step took, in milliseconds (for the benchmarks).
  double LongestStep() const { return longestStep_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TGroup {
    std::vector<QPointer<QTextTable>> parts;
    std::vector<bool> checked;
    std::vector<qreal> columns;  // the first part's column edges; empty until known
    bool checkable = true;
  };
  // The first part not laid out, as its first cell's block; invalid when all are.
  QTextBlock FirstPartLeft() const;
  // Lays out the first part not laid out and checks it, giving its rectangle; when all are laid
  // out, lays out what follows them and gives nothing.
  std::optional<QRectF> LayOutNextPart();

  QTextDocument& document_;
  std::vector<TGroup> groups_;
  std::vector<int> seams_;
  std::function<void()> onMismatch_;
  bool mismatched_ = false;
  bool reported_ = false;
  double longestStep_ = 0;
  QElapsedTimer sinceWork_;
};

}  // namespace browser
