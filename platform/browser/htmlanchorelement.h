#pragma once
// One link of a written page, as the document's link collection gives it.
#include <QPointer>
#include <string>

namespace browser {

class TWebBrowser;

class THTMLAnchorElement {
 public:
  THTMLAnchorElement(TWebBrowser* browser, std::string outerText, int start);

  // The link's visible text (UTF-8).
  const std::string& OuterText() const { return outerText_; }
  // Scrolls the view so that the link is seen: its top at the top of the view (AlignToTop),
  // or its bottom at the bottom. Raises EOleError when the browser is gone.
  void ScrollIntoView(bool AlignToTop) const;

 private:
  QPointer<TWebBrowser> browser_;
  std::string outerText_;
  int start_;  // where the link begins in the page's text
};

}  // namespace browser
