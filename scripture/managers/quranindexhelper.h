#pragma once
// The index store, a tree store of kind 0 whose lines carry data objects. Nothing loads or saves
// it yet, so its file is never opened.
#include <string>

#include "platform/rtl/stringlist.h"
#include "scripture/verify/basictreemanager.h"

// The index store's file name, in the program's folder.
inline constexpr char QuranIndexFileName[] = "QIndex.dbx";

class TQuranIndexHelper : public TBasicTreeManager {
 public:
  explicit TQuranIndexHelper(const std::string& FileName);

 private:
  rtl::TStringList strings_;
};
