#pragma once
// The root class of objects that a container owns without knowing their class (an item's data
// object, for example): deleting one through this base frees the whole object.

namespace rtl {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;
};

}  // namespace rtl
