/*
 * Empties pages and tears the manager down, unloading each page before freeing it.
 */
#include "scripture/managers/mushafpagemanager.h"

#include "library/system/startupglobals.h"

void UnloadMushafPage(TMushafPage* Page) {
  if (Page->State != MushafPageLoaded) return;
  Page->First.reset();
  Page->Second.reset();
  Page->State = MushafPageUnloaded;
}

TMushafPageManager::TMushafPageManager() : Folder(AppDir) {}

TMushafPageManager::~TMushafPageManager() {
  // Popping from the back fixes the order, which the vector's own destructor does not promise.
  while (!Pages.empty()) {
    UnloadMushafPage(Pages.back().get());
    Pages.pop_back();
  }
}
