#pragma once
// The page in parts beside the same page as one table: the copy of the one table (parsed apart,
// with the view's formats and images, never laid out), and the mapping of positions and tables
// between it and the view's document, which holds the page in parts.
//
// Each join of two parts adds one position to the document (the end of the upper part's frame,
// a "seam"): a page position is the document position less the seams before it.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
class QTextTable;
class QUrl;
class QVariant;

namespace browser {

class TPartedLayout;

// How the document holds the page now, as the page's parse and layout tell it.
struct TPartsInDocument {
  const TPartedLayout* parted = nullptr;  // the background layout, while the document holds parts
  const std::vector<int>* parts = nullptr;  // for each table of the page's top level, its parts
  bool restLeft = false;                  // only the page's top, or a stretch from it, is parsed
};

class TPageMapping {
 public:
  // Loads an image the page names, as the view does.
  using TResourceLoader = std::function<QVariant(const QUrl&)>;

  // Document is the view's; HTML the page as written, with the view's own changes; Parts tells
  // how the document holds the page whenever asked.
  TPageMapping(QTextDocument& document, const QString& html, TResourceLoader loader,
               std::function<TPartsInDocument()> parts);
  ~TPageMapping();

  QTextDocument& Document() const { return document_; }
  // Whether the document holds the page in parts.
  bool Held() const;
  const QString& Html() const { return html_; }
  // The page as one table, parsed when first asked for.
  QTextDocument& OnePage();

  // A position of the page (as the one table has it) and of the document.
  int PagePosition(int documentPosition) const;
  int DocumentPosition(int pagePosition) const;
  // The document position of the page position, held to what the document holds.
  int DocumentPositionWithin(int pagePosition) const;
  // The page position of the document position; the document's end stands for the page's end
  // while the rest of the page is not parsed.
  int PagePositionOrEnd(int documentPosition);

  // The document's tables that make up the one table's top-level table: its parts, in order; the
  // table itself when it is not in parts; none when it is not parsed yet.
  std::vector<QTextTable*> PartsOf(const QTextTable& oneTable);

 private:
  QTextDocument& document_;
  QString html_;
  TResourceLoader loader_;
  std::function<TPartsInDocument()> parts_;
  std::unique_ptr<QTextDocument> onePage_;
};

}  // namespace browser
