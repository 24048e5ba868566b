/*
 * Keeps an entry's text in column 0 of the base item and its image indexes in fields of its own.
 * The icon is built from the tree's images each time the view asks for it, and the index setters
 * announce a change so that the view asks again.
 */
#include "library/controls/treenode.h"

#include <QIcon>
#include <QTreeWidgetItemIterator>

#include "library/controls/mavtreeview.h"

std::string TTreeNode::Text() const { return text(0).toStdString(); }

void TTreeNode::SetText(const std::string& text) { setText(0, QString::fromStdString(text)); }

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  Changed();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  Changed();
}

int TTreeNode::AbsoluteIndex() const {
  if (!treeWidget()) return -1;
  int index = 0;
  // Walks from the first entry, so the cost grows with the position.
  for (QTreeWidgetItemIterator it(treeWidget()); *it && *it != this; ++it) ++index;
  return index;
}

QVariant TTreeNode::data(int column, int role) const {
  if (role != Qt::DecorationRole || column != 0) return QTreeWidgetItem::data(column, role);
  const TMavTreeView* tree = Tree();
  if (!tree) return {};
  const QPixmap normal = tree->ImagePixmap(imageIndex_);
  // Without a normal image there is no icon, even when the selected index is valid.
  if (normal.isNull()) return {};
  QIcon icon(normal);
  const QPixmap selected = tree->ImagePixmap(selectedIndex_);
  icon.addPixmap(selected.isNull() ? normal : selected, QIcon::Selected);
  return icon;
}

TMavTreeView* TTreeNode::Tree() const { return static_cast<TMavTreeView*>(treeWidget()); }

void TTreeNode::Changed() {
  // Asks the view to repaint the entry with its new image.
  emitDataChanged();
}
