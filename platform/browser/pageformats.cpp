#include "platform/browser/pageformats.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/browser/cellbackgrounds.h"
#include "platform/browser/tablewidths.h"

namespace browser {

void AddViewFormats(QTextDocument& page, int from) {
  KeepFixedTableWidths(page, from);
  ApplyCellBackgroundImages(page, from);
}

void ParsePage(QTextDocument& page, const QString& html) {
  // The cells' formats are found as they stand in the edit block, and the layout starts at its end.
  QTextCursor batch(&page);
  batch.beginEditBlock();
  page.setHtml(html);
  AddViewFormats(page);
  batch.endEditBlock();
}

}  // namespace browser
