#pragma once
// The interface every object interface begins with: asking for another interface of the
// same object, and counting the references held to it.
#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace com {

class IUnknown {
 public:
  static constexpr TGUID IID = StringToGUID("{00000000-0000-0000-C000-000000000046}");

  // Sets *Obj to the interface IID of this object and counts a reference for it (S_OK), or to
  // nullptr (E_NOINTERFACE).
  virtual HRESULT QueryInterface(const TGUID& IID, void** Obj) = 0;
  // Both return the new count; the object may be gone once Release returns 0.
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

}  // namespace com
