#pragma once
// An entry of a TMavTreeView: a text, an image index for the normal and for the selected state,
// and an integer of data. The tree owns its entries.
#include <QTreeWidgetItem>
#include <cstdint>
#include <string>

class TMavTreeView;

class TTreeNode : public QTreeWidgetItem {
 public:
  std::string Text() const;
  void SetText(const std::string& text);

  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);

  int32_t Data() const { return data_; }
  void SetData(int32_t data) { data_ = data; }

  TTreeNode* Parent() const { return static_cast<TTreeNode*>(parent()); }
  int Count() const { return childCount(); }
  TTreeNode* Item(int index) const { return static_cast<TTreeNode*>(child(index)); }
  bool Expanded() const { return isExpanded(); }
  void SetExpanded(bool value) { setExpanded(value); }

  // Position of the entry among all entries of its tree counted in pre-order (each entry
  // before its children), expanded or not; 0 for the first top-level entry.
  int AbsoluteIndex() const;

  // The icon comes from the tree's image list: ImageIndex normally, SelectedIndex when
  // selected; an index outside the list shows no image.
  QVariant data(int column, int role) const override;

 private:
  friend class TMavTreeView;
  TTreeNode() : QTreeWidgetItem(UserType) {}

  TMavTreeView* Tree() const;
  void Changed();

  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  int32_t data_ = 0;
};
