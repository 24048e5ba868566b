#include "platform/browser/fragmentmimedata.h"

namespace browser {

namespace {

const QString kText = QStringLiteral("text/plain");
const QString kHtml = QStringLiteral("text/html");

}  // namespace

QStringList TFragmentMimeData::formats() const { return converted_ ? QMimeData::formats() : QStringList{kText, kHtml}; }

bool TFragmentMimeData::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

QVariant TFragmentMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  Convert();
  return QMimeData::retrieveData(mimeType, type);
}

void TFragmentMimeData::Convert() const {
  if (converted_) return;
  converted_ = true;
  // What QMimeData keeps is set through its own setters, as a copy made at once would be.
  auto* self = const_cast<TFragmentMimeData*>(this);
  self->setText(fragment_.toPlainText());
  self->setHtml(fragment_.toHtml());
  fragment_ = QTextDocumentFragment();
}

}  // namespace browser
