/*
 * Walks a document's text fragments, joins those that belong to one link, and turns the results
 * into link elements. Positions are translated to page positions last, because the joining
 * compares positions within the document.
 */
#include "platform/browser/htmllinkcollection.h"

#include <QTextBlock>
#include <QTextDocument>

#include "platform/com/comerrors.h"
#include "platform/rtl/format.h"

namespace browser {

namespace {

// A link being collected: consecutive pieces of text with one address form one link.
struct Run {
  QString href;
  QString text;
  int start = 0;
  int end = 0;
};

}  // namespace

THTMLLinkCollection::THTMLLinkCollection(TWebBrowser* browser, const QTextDocument& document,
                                         const std::function<int(int)>& pagePosition) {
  std::vector<Run> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      // Formatting inside a link splits it into fragments. Pieces at 10 (length 4) and 14 (length
      // 3) with one address become one link from 10 to 17. A block boundary takes up a position,
      // so a link running into the next block counts as a second one.
      if (!runs.empty() && runs.back().end == fragment.position() && runs.back().href == format.anchorHref()) {
        runs.back().text += fragment.text();
      } else {
        runs.push_back({format.anchorHref(), fragment.text(), fragment.position(), 0});
      }
      runs.back().end = fragment.position() + fragment.length();
    }
  }
  items_.reserve(runs.size());
  for (const Run& run : runs) {
    QString text = run.text;
    // Qt keeps a line break within a block as a line separator character; callers get CR LF
    // instead.
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    items_.emplace_back(browser, text.toStdString(), pagePosition ? pagePosition(run.start) : run.start);
  }
}

const THTMLAnchorElement& THTMLLinkCollection::Item(int32_t Index) const {
  if (Index < 0 || Index >= Length())
    throw com::EOleError(rtl::Format("The page has no link %d", {int64_t{Index}}));
  return items_[static_cast<size_t>(Index)];
}

}  // namespace browser
