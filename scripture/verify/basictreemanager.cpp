/*
 * Binds a tree store to a file name and kind, and points the inherited line event at a handler
 * that leaves lines as they are.
 */
#include "scripture/verify/basictreemanager.h"

TBasicTreeManager::TBasicTreeManager(const std::string& FileName, uint8_t Kind)
    : fileName_(FileName), kind_(Kind) {
  SetLineHook(true);
}

void TBasicTreeManager::SetLineHook(bool Enabled) {
  lineHookEnabled_ = Enabled;
  if (Enabled)
    OnLine = [this](std::string& Line, int Index, bool Saving) { LineHook(Line, Index, Saving); };
  else
    OnLine = nullptr;
}

void TBasicTreeManager::LineHook(std::string& /*Line*/, int /*Index*/, bool /*Saving*/) {}
