#pragma once
// An interface reference that counts itself: it adds a reference when it takes or copies a
// pointer and releases it when it lets go.
#include <utility>

#include "platform/com/unknown.h"

namespace com {

template <typename T>
class TComPtr {
 public:
  TComPtr() = default;
  TComPtr(T* object) : object_(object) {  // NOLINT: converts like an interface assignment
    if (object_) object_->AddRef();
  }
  TComPtr(const TComPtr& other) : TComPtr(other.object_) {}
  TComPtr(TComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~TComPtr() { Reset(); }

  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that has already been counted (as QueryInterface returns it).
  static TComPtr Attach(T* object) {
    TComPtr ptr;
    ptr.object_ = object;
    return ptr;
  }

  void Reset() {
    if (T* object = std::exchange(object_, nullptr)) object->Release();
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// The interface I of object, or an empty reference when the object is missing or does not
// offer it.
template <typename I>
TComPtr<I> Supports(IUnknown* object) {
  void* found = nullptr;
  if (!object || Failed(object->QueryInterface(I::IID, &found)) || !found) return {};
  return TComPtr<I>::Attach(static_cast<I*>(found));
}

}  // namespace com
