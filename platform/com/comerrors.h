#pragma once
// Errors of the object layer: failed automation calls and failed class registration.
#include "platform/rtl/exceptions.h"

namespace com {

class EOleError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
  const char* ClassName() const override { return "EOleError"; }
};

class EOleRegistrationError : public EOleError {
 public:
  using EOleError::EOleError;
  const char* ClassName() const override { return "EOleRegistrationError"; }
};

}  // namespace com
