#pragma once
// The HTML view with a way to write a page of HTML text into its document: without a document
// yet, the text is kept and a blank page is loaded first. It also tells its host whether a
// navigation is its own (Writing) and scrolls to links by their text.
#include <cstdint>
#include <string>

#include "platform/browser/webbrowser.h"

class TMavWebBrowser : public browser::TWebBrowser {
  Q_OBJECT

 public:
  // The view's navigate-complete event is bound to NavigateComplete2; a host that binds its
  // own handler replaces it.
  explicit TMavWebBrowser(QWidget* Owner = nullptr);

  // The page kept by LoadHTML while there is no document; '' otherwise.
  std::string PendingHTML;
  // True exactly while LoadHTML runs, so that the host's before-navigate handler knows the
  // navigation is the wrapper's own.
  bool Writing = false;

  // Shows HTML as the page: closes the document and writes the text into it, or, with no
  // document yet, keeps the text and navigates to "about:blank".
  void LoadHTML(const std::string& HTML);
  // Scrolls every link whose text contains Text (case-sensitive) into view, in page order, so
  // the last of them is left at the top. Raises EOleError when there is no document.
  void ScrollToText(const std::string& Text);
  // Scrolls the link at Index of the page's links to the top of the view; raises EOleError
  // when there is no document or no such link.
  void ScrollToLink(int32_t Index);

  // Writes the kept page (if any) into the document that has just been loaded.
  void NavigateComplete2(QObject* Sender, const std::string& URL);
};
