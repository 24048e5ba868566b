/*
 * Hands its own list to the shared item walk through an index callback.
 */
#include "scripture/verify/maindocmanager.h"

#include "scripture/verify/verifyitems.h"

bool TMainDocManager::Verify() {
  // The size is read once, before the walk, so the list must not shrink meanwhile.
  VerifyEachItem(static_cast<int>(Items.size()), [this](int i) { return Items[i]; });
  return true;
}

std::string TMainDocManager::GetDescription() { return "Main Documents Module"; }
