#pragma once
// The main documents: a list of verifiable objects (not owned) and a list of texts. Nothing fills
// them yet.
#include <string>
#include <vector>

#include "platform/rtl/stringlist.h"
#include "scripture/verify/verifiableobject.h"

class TMainDocManager : public TVerifiableObject {
 public:
  std::vector<TVerifiableObject*> Items;
  rtl::TStringList Strings;

  // Verifies every item, pausing after each; the items' results do not matter, so this is true.
  bool Verify() override;
  std::string GetDescription() override;
};
