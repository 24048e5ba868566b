#pragma once
// A copy of a stretch of a page, as the view offers it (to the clipboard, the window system's
// selection, a drag): its text and HTML, made from the stretch only when first asked for, as the
// view's own copy does, so that a selection offered at every release of the mouse costs little.
#include <QMimeData>
#include <QTextDocumentFragment>

namespace browser {

class TFragmentMimeData : public QMimeData {
 public:
  explicit TFragmentMimeData(const QTextDocumentFragment& fragment) : fragment_(fragment) {}

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  // Turns the stretch into text and HTML once.
  void Convert() const;

  mutable QTextDocumentFragment fragment_;
  mutable bool converted_ = false;
};

}  // namespace browser
