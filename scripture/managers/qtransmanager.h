#pragma once
// The translation modules: a list of verifiable objects, each marked as owned by the manager or
// not, and two lists of texts. Nothing fills them yet.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/stringlist.h"
#include "scripture/verify/verifiableobject.h"

// One entry of the list: the object, and Owned holding it when the manager owns it.
struct TQTransItem {
  TVerifiableObject* Object = nullptr;
  std::unique_ptr<TVerifiableObject> Owned;
};

class TQTransManager : public TVerifiableObject {
 public:
  TQTransManager() = default;
  // Removes the entries from the last to the first, freeing the owned ones.
  ~TQTransManager() override;

  std::vector<TQTransItem> Items;
  rtl::TStringList Strings;
  rtl::TStringList MoreStrings;

  // Verifies every item, pausing after each; the items' results do not matter, so this is true.
  bool Verify() override;
  std::string GetDescription() override;
};
