/*
 * Checks and frees the translation entries; the check reads the plain pointer, so entries not
 * owned are included.
 */
#include "scripture/managers/qtransmanager.h"

#include "scripture/verify/verifyitems.h"

TQTransManager::~TQTransManager() {
  while (!Items.empty()) Items.pop_back();
}

bool TQTransManager::Verify() {
  VerifyEachItem(static_cast<int>(Items.size()), [this](int i) { return Items[i].Object; });
  return true;
}

std::string TQTransManager::GetDescription() { return "Qur'an Translation Modules"; }
