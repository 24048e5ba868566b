#pragma once
// The runtime's error classes. Every error the program raises derives from Exception and
// carries the message that the error dialog shows.
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  // The class name as the error dialog may show it.
  virtual const char* ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

#define RTL_DECLARE_EXCEPTION(Name, Base)                    \
  class Name : public Base {                                 \
   public:                                                   \
    using Base::Base;                                        \
    const char* ClassName() const override { return #Name; } \
  };

RTL_DECLARE_EXCEPTION(EConvertError, Exception)
RTL_DECLARE_EXCEPTION(EListError, Exception)
RTL_DECLARE_EXCEPTION(EInvalidOperation, Exception)
RTL_DECLARE_EXCEPTION(EInOutError, Exception)
RTL_DECLARE_EXCEPTION(EOSError, Exception)
RTL_DECLARE_EXCEPTION(EIniFileException, Exception)

// Range and overflow errors have one fixed message each.
class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
  const char* ClassName() const override { return "ERangeError"; }
};

class EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception("Integer overflow") {}
  const char* ClassName() const override { return "EIntOverflow"; }
};

#undef RTL_DECLARE_EXCEPTION

// Raises EListError "List index out of bounds (<index>)".
[[noreturn]] void ListIndexError(int index);

}  // namespace rtl
