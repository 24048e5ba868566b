#pragma once
// One node of a tree-item list. The item owns its data object and the list of its children; the
// children themselves belong to the tree (TMavTreeItems), which frees every item.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/object.h"

class TMavTreeItems;

class TMavTreeItem {
 public:
  TMavTreeItem(TMavTreeItems* owner, std::string text, std::unique_ptr<rtl::TObject> data);
  TMavTreeItem(const TMavTreeItem&) = delete;
  TMavTreeItem& operator=(const TMavTreeItem&) = delete;
  virtual ~TMavTreeItem();

  TMavTreeItems* Owner() const { return owner_; }
  TMavTreeItem* Parent() const { return parent_; }

  // Number of ancestors: 0 for a root.
  int Level() const;
  // Sets the parent only; no child list changes.
  void SetParent(TMavTreeItem* Item);
  // Makes this item Child's parent and appends Child to the child list.
  void AddChild(TMavTreeItem* Child);

  int ChildCount() const;
  // Raises EListError for an index outside the child list.
  TMavTreeItem* Child(int Index) const;
  int IndexOfChild(const TMavTreeItem* Item) const;
  TMavTreeItem* FirstChild() const;
  // The next child of the same parent; for a root, the next root in the tree's item order.
  TMavTreeItem* NextSibling() const;
  // The next item in pre-order; none after the tree's last item.
  TMavTreeItem* NextItem() const;

  std::string Text;
  std::unique_ptr<rtl::TObject> Data;

 private:
  TMavTreeItems* owner_;
  TMavTreeItem* parent_ = nullptr;
  std::vector<TMavTreeItem*> children_;
};
