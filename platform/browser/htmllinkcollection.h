#pragma once
// The links of a written page (its anchors with an address), in page order.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/browser/htmlanchorelement.h"

class QTextDocument;

namespace browser {

class THTMLLinkCollection {
 public:
  THTMLLinkCollection() = default;
  // The links of the page that Document holds; Browser is the view that shows it. PagePosition,
  // when given, gives the page's position (as written in one piece) of a position of Document.
  THTMLLinkCollection(TWebBrowser* browser, const QTextDocument& document,
                      const std::function<int(int)>& pagePosition = {});

  int32_t Length() const { return static_cast<int32_t>(items_.size()); }
  // The link at Index (from 0); raises EOleError for an index outside the collection.
  const THTMLAnchorElement& Item(int32_t Index) const;

 private:
  std::vector<THTMLAnchorElement> items_;
};

}  // namespace browser
