/*
 * Refills the chapter tree from scratch, giving each entry the data that tells chapters from the
 * two fixed entries.
 */
#include "reader/pages/chaptertree.h"

#include <string>

#include "library/controls/mavtreeview.h"
#include "scripture/index/chapters.h"

namespace {

TTreeNode* AddNode(TMavTreeView& tree, TTreeNode* parent, const std::string& text, int data,
                   int image) {
  TTreeNode* node = tree.AddChild(parent, text);
  node->SetData(data);
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  return node;
}

}  // namespace

void BuildChapterTree(TMavTreeView& Tree) {
  Tree.Clear();
  AddNode(Tree, nullptr, "Introduction", IntroNodeData, ChapterImageIndex);
  TTreeNode* root = AddNode(Tree, nullptr, "The Holy Qur'an", QuranNodeData, QuranImageIndex);
  // The two entries added before take indexes 0 and 1, so chapter 1 lands at 2 and chapter 114 at
  // 115.
  for (int c = 1; c <= 114; ++c)
    AddNode(Tree, root, std::to_string(c) + ". " + ChapterName(c, 0), c, ChapterImageIndex);
}
