#pragma once
// The base of every object that can check itself: the data-module helpers and the managers that
// hold such objects.
#include <string>

#include "platform/rtl/object.h"

class TVerifiableObject : public rtl::TObject {
 public:
  // Checks the object; true when it passes.
  virtual bool Verify() = 0;
  // A fixed name of the kind of object.
  virtual std::string GetDescription() = 0;
};
