/*
 * Links items by non-owning parent and child pointers and walks the tree in pre-order along them.
 * AddChild sets both directions, and the walk relies on both: down through the child lists, up
 * through the parents. Roots have no parent list, so their order comes from the owning tree.
 */
#include "library/classes/treeitem.h"

#include <algorithm>

#include "library/classes/treeitems.h"
#include "platform/rtl/exceptions.h"

TMavTreeItem::TMavTreeItem(TMavTreeItems* owner, std::string text,
                           std::unique_ptr<rtl::TObject> data)
    : Text(std::move(text)), Data(std::move(data)), owner_(owner) {}

TMavTreeItem::~TMavTreeItem() = default;

int TMavTreeItem::Level() const {
  int level = 0;
  for (const TMavTreeItem* p = parent_; p != nullptr; p = p->parent_) ++level;
  return level;
}

void TMavTreeItem::SetParent(TMavTreeItem* Item) { parent_ = Item; }

void TMavTreeItem::AddChild(TMavTreeItem* Child) {
  Child->SetParent(this);
  children_.push_back(Child);
}

int TMavTreeItem::ChildCount() const { return static_cast<int>(children_.size()); }

TMavTreeItem* TMavTreeItem::Child(int Index) const {
  if (Index < 0 || Index >= ChildCount()) rtl::ListIndexError(Index);
  return children_[static_cast<size_t>(Index)];
}

int TMavTreeItem::IndexOfChild(const TMavTreeItem* Item) const {
  const auto it = std::find(children_.begin(), children_.end(), Item);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

TMavTreeItem* TMavTreeItem::FirstChild() const {
  return children_.empty() ? nullptr : children_.front();
}

TMavTreeItem* TMavTreeItem::NextSibling() const {
  if (parent_ != nullptr) {
    // The position is found by a linear search. It is -1 for an item given its parent by SetParent
    // alone, which therefore has no next sibling.
    const int i = parent_->IndexOfChild(this);
    return (i < 0 || i + 1 >= parent_->ChildCount()) ? nullptr : parent_->Child(i + 1);
  }
  // Roots have no common list: the next one is the next parentless item of the tree.
  const int i = owner_->IndexOf(this);
  if (i < 0) return nullptr;
  // With roots at 0 and 3 and descendants at 1 and 2, the search from 0 skips both and returns
  // item 3.
  for (int j = i + 1; j < owner_->Count(); ++j)
    if (owner_->Items(j)->Parent() == nullptr) return owner_->Items(j);
  return nullptr;
}

TMavTreeItem* TMavTreeItem::NextItem() const {
  if (TMavTreeItem* child = FirstChild()) return child;
  if (TMavTreeItem* sibling = NextSibling()) return sibling;
  // Climbs until an ancestor has a next sibling: if A holds B, B holds C and D is the next root, C
  // leads past B and A to D.
  for (const TMavTreeItem* a = parent_; a != nullptr; a = a->parent_)
    if (TMavTreeItem* sibling = a->NextSibling()) return sibling;
  return nullptr;
}
