#pragma once
// The custom-document interface of a document: it takes the host's UI handler.
#include "platform/browser/idochostuihandler.h"

namespace browser {

class ICustomDoc : public virtual com::IUnknown {
 public:
  static constexpr com::TGUID IID = com::StringToGUID("{3050F3F0-98B5-11CF-BB82-00AA00BDCE0B}");

  // The document keeps a counted reference to Handler (nullptr detaches the one it has) and
  // asks it from then on.
  virtual HRESULT SetUIHandler(IDocHostUIHandler* Handler) = 0;
};

}  // namespace browser
