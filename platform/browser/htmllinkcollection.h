#pragma once
// The links of a written page (its anchors with an address), in page order.
#include <cstdint>
#include <vector>

#include "platform/browser/htmlanchorelement.h"

class QTextDocument;

namespace browser {

class THTMLLinkCollection {
 public:
  THTMLLinkCollection() = default;
  // The links of the page, as written in one piece; Browser is the view that shows it.
  THTMLLinkCollection(TWebBrowser* browser, const QTextDocument& page);

  int32_t Length() const { return static_cast<int32_t>(items_.size()); }
  // The link at Index (from 0); raises EOleError for an index outside the collection.
  const THTMLAnchorElement& Item(int32_t Index) const;

 private:
  std::vector<THTMLAnchorElement> items_;
};

}  // namespace browser
