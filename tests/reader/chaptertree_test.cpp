/*
 * Builds the chapter tree in a bare tree view and checks its shape and entries. An introduction
 * and a root stand at the top level, and the chapters hang under the root. An entry's data number
 * says what it stands for: a chapter number, -1 for the introduction or -2 for the root.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/controls/mavtreeview.h"
#include "reader/pages/chaptertree.h"

TEST(ChapterTree, IntroductionThenTheRootWithAllChaptersUnderIt) {
  TMavTreeView tree;
  tree.AddChild(nullptr, "left over");
  BuildChapterTree(tree);
  // Building again replaces the entries rather than adding to them.
  BuildChapterTree(tree);

  // Introduction, root and 114 chapters; an entry surviving from before either build would push
  // the count above 116.
  ASSERT_EQ(tree.Count(), 116);
  ASSERT_EQ(tree.TopCount(), 2);
  TTreeNode* intro = tree.TopItem(0);
  TTreeNode* root = tree.TopItem(1);
  EXPECT_EQ(intro->Text(), "Introduction");
  EXPECT_EQ(intro->Data(), -1);
  EXPECT_EQ(intro->ImageIndex(), ChapterImageIndex);
  EXPECT_EQ(intro->SelectedIndex(), ChapterImageIndex);
  EXPECT_EQ(intro->Count(), 0);
  EXPECT_EQ(root->Text(), "The Holy Qur'an");
  EXPECT_EQ(root->Data(), -2);
  EXPECT_EQ(root->ImageIndex(), QuranImageIndex);
  EXPECT_EQ(root->SelectedIndex(), QuranImageIndex);
  EXPECT_EQ(root->Count(), 114);
  EXPECT_EQ(tree.Items(0), intro);
  EXPECT_EQ(tree.Items(1), root);

  const struct {
    int chapter;
    const char* text;
  } cases[] = {{1, "1. Al-Fatiha"}, {2, "2. Al-Baqara"}, {9, "9. At-Tawba"},
               {10, "10. Yunus"},   {114, "114. An-Nas"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    // The main window finds a chapter's entry at absolute index chapter + 1.
    TTreeNode* node = tree.Items(c.chapter + 1);
    // Chapter 1 is absolute entry 2 and child 0 of the root; chapter 114 is entry 115, the last.
    EXPECT_EQ(node, root->Item(c.chapter - 1));
    EXPECT_EQ(node->Text(), c.text);
    EXPECT_EQ(node->Data(), c.chapter);
    EXPECT_EQ(node->ImageIndex(), ChapterImageIndex);
    EXPECT_EQ(node->SelectedIndex(), ChapterImageIndex);
  }
  for (int c = 1; c <= 114; ++c) EXPECT_EQ(root->Item(c - 1)->Data(), c);
}
