#pragma once
// The HTML view in which the program shows the pages it writes. It has no document until its
// first navigation completes; navigating raises OnBeforeNavigate2 before Navigate returns
// (the handler may cancel), and, unless cancelled, an empty page is loaded from the event loop
// and OnNavigateComplete2 raised once its document exists. A click on a link of a written page
// navigates to the address the page gives: "about:blank" followed by the link's relative
// address. Images addressed "res://<program path>/<type>/<name>" come from the program's own
// resources (see resaddress.h). Text is laid out left to right unless the page marks a run
// otherwise, and the vertical scroll bar is always shown, so that a page is laid out once.
#include <QTextBrowser>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/browser/htmldocument.h"

namespace browser {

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

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class THTMLDocument;
  friend class THTMLAnchorElement;

  // Replaces the view's page with the HTML text, parsed and laid out once, shown from its top.
  void ShowPage(const std::string& html);
  // Scrolls so that the text position is at the top (or the bottom) of the view.
  void ScrollToPosition(int position, bool alignToTop);
  void LinkClicked(const QUrl& url);
  void CompleteNavigation(uint64_t navigation, const std::string& URL);

  std::unique_ptr<THTMLDocument> document_;
  uint64_t navigation_ = 0;  // the number of the latest navigation
};

}  // namespace browser
