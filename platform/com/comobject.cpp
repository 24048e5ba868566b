/*
 * Counts references and answers interface queries; GetInterface only finds the pointer, and
 * QueryInterface adds the reference.
 */
#include "platform/com/comobject.h"

namespace com {

HRESULT TComObject::QueryInterface(const TGUID& IID, void** Obj) {
  if (!Obj) return E_POINTER;
  *Obj = GetInterface(IID);
  if (!*Obj) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

uint32_t TComObject::AddRef() { return ++refCount_; }

uint32_t TComObject::Release() {
  // Kept in a local because refCount_ is gone after the delete.
  const uint32_t count = --refCount_;
  if (count == 0) delete this;
  return count;
}

void* TComObject::GetInterface(const TGUID& IID) {
  if (IID == IUnknown::IID) return static_cast<IUnknown*>(this);
  return nullptr;
}

}  // namespace com
