#pragma once
// Qt's rich text has no BDO element: a run marked <BDO DIR=RTL> or <BDO DIR=LTR> would be laid
// out by the text's own directions. The page text is therefore rewritten before it is parsed:
// each such BDO tag becomes the Unicode override mark of its direction (RLO or LRO) and its
// closing tag the mark that ends it (PDF), which Qt's layout obeys.
#include <QString>

namespace browser {

QString MarkBidiOverrides(const QString& html);

}  // namespace browser
