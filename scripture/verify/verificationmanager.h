#pragma once
// A list meant for the program's verifiable objects. Nothing fills it yet.
#include <memory>
#include <vector>

#include "scripture/verify/verifiableobject.h"

class TVerificationManager : public rtl::TObject {
 public:
  // The objects, owned by the list.
  std::vector<std::unique_ptr<TVerifiableObject>> Items;
};
