#pragma once
// The data object of a tree-item line: the text after the line's TAB.
#include <string>
#include <utility>

#include "platform/rtl/object.h"

class TMavStrObj : public rtl::TObject {
 public:
  explicit TMavStrObj(std::string text) : Text(std::move(text)) {}

  std::string Text;
};
