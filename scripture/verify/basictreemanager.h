#pragma once
// A tree store bound to one file: a tree of items read from and written to indented lines, with
// its own hook on every line read or written.
#include <cstdint>
#include <string>

#include "library/classes/treeitems.h"
#include "platform/rtl/stringlist.h"

class TBasicTreeManager : public TMavTreeItems {
 public:
  // Records the store's file and kind; the line hook is installed from the start.
  TBasicTreeManager(const std::string& FileName, uint8_t Kind);

  const std::string& FileName() const { return fileName_; }
  uint8_t Kind() const { return kind_; }
  bool LineHookEnabled() const { return lineHookEnabled_; }

  // True installs LineHook as the line event, false clears the event.
  void SetLineHook(bool Enabled);
  // The handler of every line the store reads or writes; lines pass unchanged.
  void LineHook(std::string& Line, int Index, bool Saving);

 private:
  rtl::TStringList strings_;
  std::string fileName_;
  uint8_t kind_;
  bool lineHookEnabled_ = false;
  rtl::TStringList moreStrings_;
};
