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
// A page whose long table is written in parts is shown before it is all parsed and laid out, and
// is the one page all the same to everything that reads or moves in it (see pageinparts.h): the
// view's overrides ask that page.
#include <QTextBrowser>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/browser/htmldocument.h"

namespace browser {

class TPageInParts;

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
  // The page's text, as the page written in one piece gives it. Hides QTextEdit's, which gives the
  // text of what the document holds.
  QString toPlainText() const;
  // The page as HTML, as the page written in one piece gives it. Hides QTextEdit's.
  QString toHtml() const;
  // Whether the whole page has been parsed and laid out.
  bool PageLaidOut() const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class THTMLDocument;
  friend class THTMLAnchorElement;

  // Replaces the view's page with the HTML text, shown from its top.
  void ShowPage(const std::string& html);
  // Scrolls so that the page position is at the top (or the bottom) of the view; at the top, its
  // line's top comes Offset pixels below the view's top.
  void ScrollToPosition(int position, bool alignToTop, int offset = 0);
  // The page's links, the page parsed whole first (the view is taken to them next).
  THTMLLinkCollection PageLinks();
  // The page in parts, while the document holds it so.
  TPageInParts* Parts() const;
  // Runs Base, the view's own handling of a mouse event, with its selection by the mouse off.
  void WithoutMouseSelection(const std::function<void()>& base);
  void LinkClicked(const QUrl& url);
  void CompleteNavigation(uint64_t navigation, const std::string& URL);

  std::unique_ptr<THTMLDocument> document_;
  uint64_t navigation_ = 0;  // the number of the latest navigation
  bool layoutInParts_ = true;
  std::unique_ptr<TPageInParts> parts_;  // the page shown, when written in parts
};

}  // namespace browser
