/*
 * Keeps a link's text and start position, and leaves the scrolling to its view.
 */
#include "platform/browser/htmlanchorelement.h"

#include "platform/browser/webbrowser.h"
#include "platform/com/comerrors.h"

namespace browser {

THTMLAnchorElement::THTMLAnchorElement(TWebBrowser* browser, std::string outerText, int start)
    : browser_(browser), outerText_(std::move(outerText)), start_(start) {}

void THTMLAnchorElement::ScrollIntoView(bool AlignToTop) const {
  // The QPointer turns null when the browser is destroyed, so a link that outlives it raises here.
  if (!browser_) throw com::EOleError("The object invoked has disconnected from its clients");
  browser_->ScrollToPosition(start_, AlignToTop);
}

}  // namespace browser
