#pragma once
// The groups of pages of a printed copy. Nothing adds a group yet.
#include <memory>
#include <vector>

#include "platform/rtl/object.h"

class TMushafPageGroupManager : public rtl::TObject {
 public:
  std::vector<std::unique_ptr<rtl::TObject>> Groups;
};
