/*
 * Translates positions and top-level tables between the view's document, where a long table may
 * stand in several parts, and a second document that holds the same page as one table. The parts
 * callback is asked again at each call, so answers follow the document as it grows. When it gives
 * no parted layout, positions pass through unchanged.
 */
#include "platform/browser/pagemapping.h"

#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QVariant>
#include <algorithm>

#include "platform/browser/pageformats.h"
#include "platform/browser/partedlayout.h"
#include "platform/browser/tableparts.h"

namespace browser {

// Parts is only stored here, since TPageInParts makes this mapping before the flow_ its callback
// reads.
TPageMapping::TPageMapping(QTextDocument& document, const QString& html, TResourceLoader loader,
                           std::function<TPartsInDocument()> parts)
    : document_(document), html_(html), loader_(std::move(loader)), parts_(std::move(parts)) {}

TPageMapping::~TPageMapping() = default;

QTextDocument& TPageMapping::OnePage() {
  // Parsed once and kept: later changes to the view's default font or text option do not reach the
  // copy.
  if (!onePage_) {
    onePage_ = std::make_unique<QTextDocument>();
    // Its images as the view's (a cell's padding follows its background image's height).
    onePage_->setResourceProvider(loader_);
    onePage_->setDefaultFont(document_.defaultFont());
    onePage_->setDefaultTextOption(document_.defaultTextOption());
    ParsePage(*onePage_, html_);
  }
  return *onePage_;
}

bool TPageMapping::Held() const { return parts_().parted != nullptr; }

int TPageMapping::PagePosition(int documentPosition) const {
  const TPartedLayout* parted = parts_().parted;
  if (!parted) return documentPosition;
  const std::vector<int>& seams = parted->Seams();
  // Counts the seams strictly before the position, so a seam and the position after it give one
  // page position: with seams 10 and 21, both 10 and 11 give 10.
  return documentPosition - static_cast<int>(std::lower_bound(seams.begin(), seams.end(), documentPosition) - seams.begin());
}

int TPageMapping::DocumentPosition(int pagePosition) const {
  const TPartedLayout* parted = parts_().parted;
  if (!parted) return pagePosition;
  // The seam numbered N (from 0) lies at page position seam - N; every seam at or before the page
  // position moves it on by one.
  const std::vector<int>& seams = parted->Seams();
  int below = 0, above = static_cast<int>(seams.size());
  while (below < above) {
    const int middle = (below + above) / 2;
    if (seams[static_cast<size_t>(middle)] - middle <= pagePosition)
      below = middle + 1;
    else
      above = middle;
  }
  // With seams 10 and 21, page position 10 gives 11, past the seam, and 20 gives 22.
  return pagePosition + below;
}

int TPageMapping::DocumentPositionWithin(int pagePosition) const {
  return std::clamp(DocumentPosition(pagePosition), 0, document_.characterCount() - 1);
}

int TPageMapping::PagePositionOrEnd(int documentPosition) {
  const int last = document_.characterCount() - 1;
  // May parse the whole one-table copy, hence not const.
  if (parts_().restLeft && documentPosition >= last) return OnePage().characterCount() - 1;
  return PagePosition(documentPosition);
}

std::vector<QTextTable*> TPageMapping::PartsOf(const QTextTable& oneTable) {
  const std::vector<QTextTable*> oneTables = TopLevelTables(OnePage());
  const auto index = static_cast<size_t>(std::find(oneTables.begin(), oneTables.end(), &oneTable) - oneTables.begin());
  const std::vector<QTextTable*> tables = TopLevelTables(document_);
  const std::vector<int>* parts = parts_().parts;
  if (!parts || index >= parts->size()) return index < tables.size() ? std::vector<QTextTable*>{tables[index]} : std::vector<QTextTable*>{};
  size_t first = 0;
  // With parts {1, 3, 1}, index 1 skips one table and takes tables 1 to 3, or fewer while some are
  // not parsed.
  for (size_t t = 0; t < index; ++t) first += static_cast<size_t>((*parts)[t]);
  std::vector<QTextTable*> found;
  for (size_t t = first; t < first + static_cast<size_t>((*parts)[index]) && t < tables.size(); ++t) found.push_back(tables[t]);
  return found;
}

}  // namespace browser
