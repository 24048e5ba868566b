#pragma once
// The views of the translations: a list of its own and the translation manager it reads from.
#include <memory>
#include <vector>

#include "platform/rtl/object.h"

class TQTransManager;

class TViewManager : public rtl::TObject {
 public:
  explicit TViewManager(TQTransManager* TransManager) : TransManager(TransManager) {}

  std::vector<std::unique_ptr<rtl::TObject>> Items;
  // Not owned.
  TQTransManager* TransManager;
};
