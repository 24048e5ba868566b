#pragma once
// Links a TepSchemeStore to the scheme panels that paint from it. A scheme belongs to a form;
// each change of its store (set, or cleared because the store was destroyed) is sent to that
// form as WM_SCHEMECHANGED and handled before the change returns, except while the form is
// itself being destroyed. A form that wants to know handles the message in its customEvent
// (see platform/gui/message.h).
#include <QObject>

#include "platform/gui/componentref.h"
#include "platform/gui/message.h"

class TepSchemeStore;

// Sent with both parameters 1000, which receivers do not read.
constexpr int WM_SCHEMECHANGED = gui::WM_USER + 201;

class TepScheme : public QObject {
  Q_OBJECT

 public:
  explicit TepScheme(QObject* Owner);

  TepSchemeStore* SchemeStore() const { return FSchemeStore.Get(); }
  // Stores the link (not owned), then tells the owner window.
  void SetSchemeStore(TepSchemeStore* Value);

 private:
  // The linked store is being destroyed: the link is already cleared.
  void Notification(QObject* Component);
  // Sends WM_SCHEMECHANGED to the owner when it is a window that is still whole.
  void NotifyOwner();

  gui::TComponentRef<TepSchemeStore> FSchemeStore;
  bool ownerIsForm_;
};
