#pragma once
// The pages of a printed copy: each page holds up to two loaded objects while it is loaded.
// Nothing adds a page yet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/stringlist.h"

// The states of a page.
inline constexpr int32_t MushafPageUnloaded = 1;
inline constexpr int32_t MushafPageLoaded = 2;

struct TMushafPage : rtl::TObject {
  int32_t State = 0;
  std::unique_ptr<rtl::TObject> First;
  std::unique_ptr<rtl::TObject> Second;
};

// Frees what a loaded page holds and marks it unloaded; a page in any other state is left alone.
void UnloadMushafPage(TMushafPage* Page);

class TMushafPageManager : public rtl::TObject {
 public:
  // The pages live in the program's folder.
  TMushafPageManager();
  // Unloads and frees the pages from the last to the first.
  ~TMushafPageManager() override;

  std::string Folder;
  bool Active = false;
  std::vector<std::unique_ptr<TMushafPage>> Pages;
  rtl::TStringList Strings;
};
