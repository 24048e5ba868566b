/*
 * Checks the code that fills list views with alternate chapter names and the Juz table, and the
 * code that limits a spin box to a chapter's verse count. One table describes both fills, and one
 * loop runs each of them twice on a view that already holds a foreign row, so a row left over or
 * doubled changes the count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/spinedit.h"
#include "library/controls/mavlistview.h"
#include "scripture/lists/scripturelists.h"

namespace {

// The data value is the chapter for alternate names; for Juz it is the start as chapter times 1000
// plus verse, so 2001 means 2:1.
struct Row {
  int index;
  std::string caption;
  std::vector<std::string> subItems;
  gui::TItemData data;
};

struct FillCase {
  const char* name;
  std::function<void(TMavListView*)> fill;
  int count;
  std::vector<Row> rows;
};

const FillCase fills[] = {
    {"alternate names", FillAltNameList, 12,
     {{0, "9", {"Bara'at [Repentance of Immunity]"}, 9},
      {7, "76", {"Dahr [Time]"}, 76},
      {11, "111", {"Lahab [The [Father of] Flame]"}, 111}}},
    {"Juz", FillJuzList, 30,
     {{0, "1", {"Alif-Lam-Meem", "142"}, 2001},
      {13, "14", {"Rubama", "227"}, 15002},
      {29, "30", {"Aamma", "563"}, 78002}}},
};

}  // namespace

TEST(ScriptureLists, FillsGiveTheTableRowsWithTheirDataAndASecondFillReplacesThem) {
  for (const FillCase& c : fills) {
    SCOPED_TRACE(c.name);
    TMavListView view(nullptr);
    view.AddColumn("No #", 38);
    view.AddColumn("Name", 250);
    view.AddRow("0|left over|0", 7);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      c.fill(&view);
      ASSERT_EQ(view.ItemCount(), c.count);
      for (const Row& r : c.rows) {
        EXPECT_EQ(view.Item(r.index)->Caption(), r.caption);
        EXPECT_EQ(view.Item(r.index)->SubItems(), r.subItems);
        EXPECT_EQ(view.GetItemData(r.index), r.data);
      }
      // Every row is numbered in order and carries as many cells as the first.
      int previous = 0;
      for (int i = 0; i < view.ItemCount(); ++i) {
        const int n = std::stoi(view.Item(i)->Caption());
        // The strict comparison also rejects a repeated number.
        EXPECT_GT(n, previous);
        previous = n;
        EXPECT_EQ(view.Item(i)->SubItems().size(), c.rows[0].subItems.size());
      }
      EXPECT_EQ(view.SelectedIndex(), -1);
    }
  }
}

TEST(ScriptureLists, SetVerseSpinMaxSetsTheVerseCountAndDropsEveryError) {
  struct Case {
    int chapter;
    int32_t expectedMax;
  } cases[] = {{2, 286}, {1, 7}, {114, 6}, {0, 50}, {115, 50}, {-3, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    gui::TSpinEdit spin(nullptr);
    // Chapters 0, 115 and -3 do not exist, so this limit of 50 must survive the call.
    spin.SetMaxValue(50);
    spin.SetValue(40);
    EXPECT_NO_THROW(SetVerseSpinMax(c.chapter, &spin));
    EXPECT_EQ(spin.MaxValue(), c.expectedMax);
    // The value stays at 40 even where the new limit is lower, as with 7 for chapter 1.
    EXPECT_EQ(spin.Value(), 40);  // only the limit changes
  }
}
