#include "library/controls/schemestore.h"

#include <QWidget>

TepSchemeStore::TepSchemeStore(QObject* Owner) : QObject(Owner) {}

void TepSchemeStore::SetImage(QImage& Field, const QImage& Value) {
  // A deep copy: later painting on the caller's image must not reach the store.
  Field = Value.copy();
  if (auto* window = qobject_cast<QWidget*>(parent())) window->update();
}
