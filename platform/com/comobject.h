#pragma once
// The base of reference-counted objects. An object starts with no reference; whoever keeps it
// adds one, and the object frees itself when the last reference is released.
#include <cstdint>

#include "platform/com/unknown.h"

namespace com {

class TComObject : public virtual IUnknown {
 public:
  TComObject() = default;
  TComObject(const TComObject&) = delete;
  TComObject& operator=(const TComObject&) = delete;

  HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
  uint32_t AddRef() override;
  uint32_t Release() override;

  uint32_t RefCount() const { return refCount_; }

 protected:
  ~TComObject() override = default;
  // The interface IID of this object as a pointer to it, or nullptr; the base offers IUnknown.
  virtual void* GetInterface(const TGUID& IID);

 private:
  uint32_t refCount_ = 0;
};

// A reference-counted object that offers the interfaces listed, each derived from IUnknown.
template <typename... Interfaces>
class TComObjectOf : public TComObject, public Interfaces... {
 protected:
  void* GetInterface(const TGUID& IID) override {
    void* found = nullptr;
    ((found == nullptr && IID == Interfaces::IID ? (found = static_cast<Interfaces*>(this)) : nullptr),
     ...);
    return found ? found : TComObject::GetInterface(IID);
  }
};

}  // namespace com
