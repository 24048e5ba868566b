#pragma once
// The HTML view in which the program shows the pages it writes. It has no document until its
// first navigation completes; navigating raises OnBeforeNavigate2 before Navigate returns
// (the handler may cancel), and, unless cancelled, an empty page is loaded from the event loop
// and OnNavigateComplete2 raised once its document exists. A click on a link of a written page
// navigates to the address the page gives: "about:blank" followed by the link's relative
// address. Images addressed "res://<program path>/<type>/<name>" come from the program's own
// resources (see resaddress.h). Text is laid out left to right unless the page marks a run
// otherwise, and the vertical scroll bar is always shown, so that a page is laid out once.
//
// A long page is shown before it is all laid out, and a long table of it (see tableparts.h) before
// it is all parsed: its top is parsed and laid out first (about what fills the view, a few times
// over), painted, and the rest follows in the view's idle time, in turns of a few milliseconds:
// each parses the next stretch of the rest and adds it after what is parsed (the top is not parsed
// again), and the layout goes on in parts (see partedlayout.h). The program sees the whole page
// all the same: the document's links, the page's text (toPlainText, toHtml, what a copy takes), a
// selection of it all, scrolling to a place and a resize give what the one page gives, and wait
// for what they need of it (scrolling to a place lays the page out down to it first; a scroll
// step near the end of what is laid out parses and lays out only the stretches it needs; End, or
// the thumb taken to the bottom, goes to the page's end once the turns have laid it out; a resize
// keeps the scroll value and the selection, as the one table does). The vertical scroll bar's
// range is never beyond what is laid out. A new page drops the work left of the one before.
#include <QList>
#include <QTextBrowser>
#include <QTextLength>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser/htmldocument.h"

namespace browser {

class TPartedLayout;
struct TSplitTables;

class TWebBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  // Sender is the view; URL the address (UTF-8); Cancel, false on entry, stops the navigation.
  using TBeforeNavigate2Event = std::function<void(QObject* Sender, const std::string& URL, bool& Cancel)>;
  using TNavigateComplete2Event = std::function<void(QObject* Sender, const std::string& URL)>;

  explicit TWebBrowser(QWidget* Owner = nullptr);
  ~TWebBrowser() override;

  // One handler for each event; assigning one replaces the one before.
  TBeforeNavigate2Event OnBeforeNavigate2;
  TNavigateComplete2Event OnNavigateComplete2;

  // Every address loads an empty page: the pages are written, never fetched. A navigation
  // started before an earlier one has completed takes its place.
  void Navigate(const std::string& URL);

  // The document; nullptr until a navigation has completed.
  THTMLDocument* Document() const { return document_.get(); }
  // The document as an automation call reaches it: raises EOleError when there is none.
  THTMLDocument& OleDocument() const;

  // Whether long tables are laid out in parts (the default), or each in one piece as written.
  // Taken into account from the next page on.
  void SetLayoutInParts(bool inParts) { layoutInParts_ = inParts; }
  bool LayoutInParts() const { return layoutInParts_; }
  // The page's text, as the page written in one piece gives it (the whole page, parsed first when
  // it is not yet). Hides QTextEdit's, which gives the text of what the document holds.
  QString toPlainText() const;
  // The document as HTML, the whole page parsed first. Hides QTextEdit's.
  QString toHtml() const;
  // Parses and lays out what is left of the page, at once.
  void CompletePage();
  // Whether the whole page has been parsed and laid out.
  bool PageLaidOut() const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class THTMLDocument;
  friend class THTMLAnchorElement;
  friend class THTMLLinkCollection;

  // Replaces the view's page with the HTML text, parsed and laid out once, shown from its top.
  void ShowPage(const std::string& html);
  // Scrolls so that the page position is at the top (or the bottom) of the view; at the top, its
  // line's top comes Offset pixels below the view's top.
  void ScrollToPosition(int position, bool alignToTop, int offset = 0);
  // A position of the page (as the page in one piece has it) and of the document.
  int PagePosition(int documentPosition) const;
  int DocumentPosition(int pagePosition) const;
  void LinkClicked(const QUrl& url);
  void CompleteNavigation(uint64_t navigation, const std::string& URL);

  // Replaces the document's text with the HTML, in one edit block with what the view adds to it.
  // Split, when given, is how the HTML was split (the HTML may end early, after a part); the
  // parts get their table's columns, or, when that cannot be, the page is parsed in one piece.
  // Returns whether the document holds the parts.
  bool SetDocumentText(const QString& html, const TSplitTables* split);
  // Parses the page in parts (only its top when Whole is false), the parts after the first
  // getting the first's columns where its rows are wider than the view; returns whether the
  // document holds the parts.
  bool ParseParts(bool whole);
  // The page could not be held in parts (it was parsed as one table): nothing of them is kept.
  // Returns false.
  bool DropParts();
  // How many characters of HTML the top parsed first holds at least: a few times what fills the
  // view.
  qsizetype TopChars() const;
  // The first part of the first table in parts (laid out), also while the top holds it alone.
  QTextTable* FirstPart() const;
  // The columns for the parts after the first: the first part's where it is wider than the view
  // asks (else none).
  QList<QTextLength> LaterColumns();
  // Gives the parts parsed after the first the first part's columns where it is wider than the
  // view (else the whole table's) when that changed, in place: the text, and so the selection,
  // stays; the page is laid out anew.
  void MatchLaterColumns();
  // Parses what is left of the page, in parts, at once.
  void ParseRest();
  // Parses the next stretch of the rest (about Chars of its HTML, at least one part) and adds it
  // to the end of the document; the top stays as it is. Returns false when the rest could not be
  // added so: then the whole page has been parsed anew, the view's place kept.
  bool AppendRest(qsizetype chars);
  // A turn of the view's idle time parses the next stretch of the rest, sized to a few
  // milliseconds, and asks for the next turn while some is left.
  void QueueRest();
  void ContinueRest();
  // Parses the whole page again, in parts, the view's place and selection kept.
  void ReparseWhole();
  // Follows the document's parts (the number of each top-level table's) with the background
  // layout; GrownAt, when given, is where the page grew at its end since it was last followed.
  void FollowParts(const std::vector<int>& parts, int grownAt = -1);
  // The page laid out to its end, the scroll bar's range set to it.
  void LayOutToEnd();
  // A scroll bar action near the end of what is laid out lays out more first; one to the end
  // goes there once the rest has followed.
  void FollowScrollAction(int action);
  // Lays the page out down to Y (document coordinates), parsing as many stretches of the rest
  // as that takes.
  void LayOutDownTo(int y);
  // Goes to the page's end once its parts are laid out, when that was asked for (and not given up
  // for another place since).
  void FollowEnd();
  // Holds the scroll bar's range to what is laid out while the page is not.
  void KeepRangeOnPage();
  // The page as one table, parsed when first asked for (what is taken from the page comes from it).
  QTextDocument& OnePage() const;
  // The parts' columns differ from the one table's: the page is laid out in one piece.
  void LayOutWhole();
  // Parses the page as written, its tables in one piece, in place of the parts.
  void ParseAsOneTable();
  // Sets the scroll bars' ranges as the layout now stands (as the view would at the layout's
  // next turn).
  void SyncScrollBars();
  // The place the view shows: the page position at its top and how far that position's line
  // begins below the view's top (a position of -1: the page's top).
  struct TPlace {
    int position = -1;
    int offset = 0;
  };
  TPlace ShownPlace();
  void ShowPlace(const TPlace& place);

  std::unique_ptr<THTMLDocument> document_;
  uint64_t navigation_ = 0;  // the number of the latest navigation
  bool layoutInParts_ = true;
  uint64_t page_ = 0;       // the number of the page shown
  QString wholeHtml_;       // the page as written (after the view's own changes), while in parts
  std::unique_ptr<TSplitTables> split_;  // the page in parts, while shown in parts
  bool restLeft_ = false;                // only the top of split_ is parsed
  bool restApart_ = false;               // the rest can be parsed apart from the top
  size_t restCut_ = 0;                   // the cut of split_ where what is not parsed begins
  qsizetype restChars_ = 0;              // how much of the rest the next turn parses
  bool restQueued_ = false;              // a turn for the rest is asked for
  QList<QTextLength> later_;             // the columns the parts after the first were given
  std::unique_ptr<TPartedLayout> parted_;  // while the document holds parts
  mutable std::unique_ptr<QTextDocument> onePage_;
  bool keepingRange_ = false;
  bool endWanted_ = false;  // the view goes to the page's end once it is laid out
};

}  // namespace browser
