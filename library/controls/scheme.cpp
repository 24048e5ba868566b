#include "library/controls/scheme.h"

#include <QWidget>

#include "platform/gui/form.h"
#include "library/controls/schemestore.h"

TepScheme::TepScheme(QObject* Owner)
    : QObject(Owner),
      FSchemeStore(this, [this](QObject* Component) { Notification(Component); }),
      ownerIsForm_(qobject_cast<gui::TForm*>(Owner) != nullptr) {}

void TepScheme::SetSchemeStore(TepSchemeStore* Value) {
  FSchemeStore.Set(Value);
  NotifyOwner();
}

void TepScheme::Notification(QObject*) { NotifyOwner(); }

void TepScheme::NotifyOwner() {
  QObject* owner = parent();
  if (owner == nullptr || !owner->isWidgetType()) return;
  // Once a form's destruction has begun, its components go after its own part: it no longer
  // reads as a form then, and it is sent nothing.
  if (ownerIsForm_ && qobject_cast<gui::TForm*>(owner) == nullptr) return;
  gui::SendMessage(owner, WM_SCHEMECHANGED, 1000, 1000);
}
