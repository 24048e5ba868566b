#include "platform/browser/cellbackgrounds.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace browser {

namespace {

QImage ImageOf(QTextDocument& document, const QString& address) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(address));
  if (resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
  if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
  if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
  return {};
}

// The height of the block's first line as the fonts of its text make it.
qreal LineHeight(const QTextBlock& block) {
  qreal height = 0;
  for (auto it = block.begin(); !it.atEnd(); ++it)
    height = std::max(height, QFontMetricsF(it.fragment().charFormat().font()).height());
  return height > 0 ? height : QFontMetricsF(block.charFormat().font()).height();
}

}  // namespace

void ApplyCellBackgroundImages(QTextDocument& document, int from) {
  // The first block of a cell carries the cell's format.
  for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
    const QTextCharFormat cell = block.charFormat();
    if (cell.objectType() != QTextFormat::TableCellObject || !cell.hasProperty(QTextFormat::BackgroundImageUrl))
      continue;
    const QImage image = ImageOf(document, cell.stringProperty(QTextFormat::BackgroundImageUrl));
    if (image.isNull()) continue;
    QTextTableCellFormat change;
    change.setBackground(QBrush(image));
    const qreal room = image.height() - LineHeight(block);
    if (room > 0) {
      const auto align = cell.verticalAlignment();
      change.setTopPadding(align == QTextCharFormat::AlignTop ? 0 : align == QTextCharFormat::AlignBottom ? room : room / 2);
      change.setBottomPadding(room - change.topPadding());
    }
    // The cell's format is the format of the block separator that begins the cell.
    QTextCursor cursor(&document);
    cursor.setPosition(block.position() - 1);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(change);
  }
}

}  // namespace browser
