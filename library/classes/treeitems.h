#pragma once
// A tree of named items with optional data objects, read from and written to text lines: one
// line per item, one blank (or TAB, on reading) per level of indentation, then the item's text
// and, after a TAB, its data text. Every line passes through the line event on the way in and out.
#include <memory>
#include <string>
#include <vector>

#include "library/classes/dataobjmanager.h"
#include "library/classes/treeitem.h"
#include "platform/rtl/stringlist.h"

class TMavTreeItems : public TMavDataObjManager {
 public:
  TMavTreeItems() = default;
  ~TMavTreeItems() override;

  // Every item in the order added (line order for a loaded tree).
  int Count() const;
  // Raises EListError for an index outside 0..Count-1.
  TMavTreeItem* Items(int Index) const;
  TMavTreeItem* First() const;
  int IndexOf(const TMavTreeItem* Item) const;

  // Frees every item with its data object.
  void Clear();
  // A new item of this tree, not yet part of it.
  std::unique_ptr<TMavTreeItem> NewItem(const std::string& Text, std::unique_ptr<rtl::TObject> Data);
  // A new item appended to the tree, as the last child of Parent or, without one, as a root.
  TMavTreeItem* AddItem(TMavTreeItem* Parent, const std::string& Text,
                        std::unique_ptr<rtl::TObject> Data);

  // Splits a stored line into its level (leading TABs and blanks), text and data text.
  static void ParseLine(const std::string& Line, int& Level, std::string& Text,
                        std::string& DataText);

  // Writes the tree in pre-order; without a list nothing happens.
  virtual void SaveToStrings(rtl::TStringList* Strings, bool ClearFirst);
  // Replaces the tree by the one the lines describe. A line more than one level deeper than the
  // line before stops the load with "Invalid Node Level"; the items read before it stay.
  virtual void LoadFromStrings(const rtl::TStringList& Strings);

 private:
  std::vector<std::unique_ptr<TMavTreeItem>> items_;
};
