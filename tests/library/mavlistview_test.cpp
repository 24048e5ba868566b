/*
 * Feeds delimited rows into the list view, sorts them through header clicks and reads the cells
 * back in their new order, then watches the width of the last column. A click is made by emitting
 * the header's signal, so no mouse is needed. Sort state lives in each column's tag, which makes
 * the number and order of clicks matter. Column fitting is tested along two paths, the repeating
 * timer, which needs running events, and the resize, which acts at once.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QHeaderView>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "library/controls/mavlistview.h"
#include "tests/support/test_support.h"

namespace {

// Column 0 is the caption and column n is sub-item n - 1. A row with too few cells makes at()
// throw instead of giving a wrong text.
std::vector<std::string> Column(const TMavListView& v, int column) {
  std::vector<std::string> cells;
  for (int i = 0; i < v.ItemCount(); ++i) {
    const gui::TListItem* item = v.Item(i);
    cells.push_back(column == 0 ? item->Caption() : item->SubItems().at(size_t(column) - 1));
  }
  return cells;
}

// Counts up or down with both ends included: (1, 3) gives 1, 2, 3 and (3, 1) gives 3, 2, 1.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> r;
  for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
    r.push_back(std::to_string(i));
  return r;
}

// A view like the Juz list: 30 rows, "No #" holding 1..30, added out of order.
class MavListViewRows : public ::testing::Test {
 protected:
  void SetUp() override {
    view.AddColumn("No #", 38);
    view.AddColumn("Name", 250);
    view.AddColumn("Verses", 69);
    for (int k = 0; k < 30; ++k) {
      // 7 and 30 share no factor, so each remainder occurs once: k = 0, 1, 2 give 1, 8, 15.
      const int n = (k * 7) % 30 + 1;  // a permutation of 1..30
      // The letters run against the numbers: 30 gives A and 5 gives Z, then 4 starts at A again.
      // Sorting by name thus yields another order than sorting by number. The data n * 1000 ties
      // each item to its number.
      view.AddRow(std::to_string(n) + "|Name " + std::string(1, char('A' + (30 - n) % 26)) + "|" +
                      std::to_string(100 + n % 4),
                  n * 1000);
    }
  }
  void Click(int column) { emit view.header()->sectionClicked(column); }

  TMavListView view{nullptr};
};

}  // namespace

TEST(MavListView, AddRowSplitsAtTheDelimiterIntoTrimmedCells) {
  struct Case {
    const char* text;
    char delim;
    const char* caption;
    std::vector<std::string> subItems;
    gui::TItemData data;
  } cases[] = {
      {"3|Tilcur-Rusulu|126", '|', "3", {"Tilcur-Rusulu", "126"}, 42},
      {" 7 | Dahr ", '|', "7", {"Dahr"}, 42},
      {"1|", '|', "1", {""}, 42},
      {"a||b", '|', "a", {"", "b"}, 42},
      {"", '|', "", {}, 0},  // no cells: an empty item, its data left unset
      {"2;Baqara|x", ';', "2", {"Baqara|x"}, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TMavListView view(nullptr);
    // The delimiter must be set before the row is added, since AddRow does the splitting.
    view.SetDelimChar(c.delim);
    gui::TListItem* item = view.AddRow(c.text, 42);
    ASSERT_EQ(view.ItemCount(), 1);
    EXPECT_EQ(view.Item(0), item);
    EXPECT_EQ(item->Caption(), c.caption);
    EXPECT_EQ(item->SubItems(), c.subItems);
    EXPECT_EQ(view.GetItemData(0), c.data);
  }
}

// Two integers compare by value, so 9 comes before 10 and $10 equals 16. If either text is no
// integer both compare as text: "9a" follows "10a" because 9 follows 1.
TEST(MavListView, CompareCellsTakesNumbersAsNumbersAndOtherTextsByCharacterCode) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"9", "10", -1},     {"10", "9", 1},        {" 7 ", "7", 0},      {"-3", "2", -1},
      {"$10", "16", 0},    {"9a", "10a", 1},      {"Zilzal", "al-", -1}, {"abc", "abcd", -1},
      {"abc", "abc", 0},   {"", "a", -1},         {"\xE9", "z", 1},      {"10", "x", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const int r = CompareCells(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since only its sign matters.
    EXPECT_EQ((r > 0) - (r < 0), c.expected);
  }
}

TEST_F(MavListViewRows, ClicksOnOneColumnSortAscendingAscendingDescendingThenAlternate) {
  const auto up = Numbers(1, 30), down = Numbers(30, 1);
  const std::vector<std::vector<std::string>> expected = {up, up, down, up, down};
  // The tag left by a click decides the next one: after 1 it sorts ascending, after 2 descending.
  // A descending sort leaves 1, hence the alternation from the third click on.
  const int tags[] = {1, 2, 1, 2, 1};
  for (size_t click = 0; click < expected.size(); ++click) {
    SCOPED_TRACE(click + 1);
    Click(0);
    EXPECT_EQ(view.SortColumn(), 0);
    EXPECT_EQ(Column(view, 0), expected[click]);
    EXPECT_EQ(view.Column(0)->Tag(), tags[click]);
  }
}

TEST_F(MavListViewRows, EachColumnKeepsItsOwnSortState) {
  Click(0);
  Click(0);
  Click(0);  // "No #" now descending, its next click ascending
  Click(1);  // first click on "Name": ascending by text
  EXPECT_EQ(view.SortColumn(), 1);
  auto names = Column(view, 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(view.Column(1)->Tag(), 1);
  // Sorting by "Name" has left this tag alone, so the next click on "No #" sorts ascending.
  EXPECT_EQ(view.Column(0)->Tag(), 1);
  Click(0);
  EXPECT_EQ(Column(view, 0), Numbers(1, 30));
}

TEST_F(MavListViewRows, ItemDataAndSelectionFollowTheirRowsThroughASort) {
  EXPECT_EQ(view.SelectedIndex(), -1);
  view.Item(0)->SetSelected(true);  // the row of 1
  ASSERT_EQ(view.SelectedIndex(), 0);
  Click(0);
  Click(0);
  Click(0);  // descending: 30 first, 1 last
  ASSERT_EQ(view.SelectedIndex(), 29);
  EXPECT_EQ(view.Item(29)->Caption(), "1");
  for (int i = 0; i < view.ItemCount(); ++i)
    EXPECT_EQ(view.GetItemData(i), std::stoi(view.Item(i)->Caption()) * 1000);
  // Index 3 of the descending order is the row of 27. The sort by name moves it, so the mark is
  // searched for in all rows.
  view.SetItemData(3, -5);
  Click(1);
  bool found = false;
  for (int i = 0; i < view.ItemCount(); ++i) found |= view.GetItemData(i) == -5;
  EXPECT_TRUE(found);
}

TEST_F(MavListViewRows, RowsAddedAfterASortAreAppendedUnsorted) {
  Click(0);
  view.AddRow("0|Zero|1", 0);
  // Index 30 is the end of the list. A sorted insert would have put 0 at the front.
  EXPECT_EQ(view.Item(30)->Caption(), "0");
}

TEST(MavListView, ItemDataOutsideTheItemsRaisesTheListIndexError) {
  TMavListView view(nullptr);
  view.AddRow("1|a", 1);
  // With one row only index 0 is valid, and these are its two neighbours.
  for (int index : {-1, 1}) {
    try {
      view.GetItemData(index);
      ADD_FAILURE() << "no error for " << index;
    } catch (const rtl::EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
    EXPECT_THROW(view.SetItemData(index, 3), rtl::EListError);
  }
}

TEST(MavListViewFit, LastColumnTakesTheWidthLeftOnEveryTickWhileHidden) {
  TMavListView view(nullptr);
  view.resize(377, 119);
  view.AddColumn("No #", 38);
  view.AddColumn("Name", 250);
  view.AddColumn("Verses", 10);
  ASSERT_TRUE(view.FitTimer()->Enabled());
  EXPECT_EQ(view.FitTimer()->Interval(), 100);
  // 377 - 38 - 250 leaves 89, less 20 pixels gives 69. The view is never shown, so only the timer
  // can bring this about.
  EXPECT_TRUE(testsupport::WaitFor([&] { return view.Column(2)->Width() == 69; }));
  // Spoiling the width again shows that the timer keeps running after its first fit.
  view.Column(2)->SetWidth(5);
  EXPECT_TRUE(testsupport::WaitFor([&] { return view.Column(2)->Width() == 69; }));

  view.SetFitColumns(false);
  EXPECT_FALSE(view.FitTimer()->Enabled());
  view.Column(2)->SetWidth(5);
  testsupport::Pump(150);  // longer than a tick
  EXPECT_EQ(view.Column(2)->Width(), 5);
}

// The last column gets the view width less the other columns and 20 pixels: 400 - 288 - 20 = 92
// and 377 - 38 - 20 = 319.
TEST(MavListViewFit, ResizeFitsTheLastColumnAtOnce) {
  struct Case {
    std::vector<int> widths;
    int viewWidth;
    int expectedLast;
  } cases[] = {
      {{38, 250, 10}, 377, 69},
      {{38, 250, 10}, 400, 92},
      {{38, 5}, 377, 319},
      {{100}, 377, 357},  // a lone column is 20 pixels narrower than the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewWidth);
    TMavListView view(nullptr);
    view.SetFitColumns(false);  // only the resize fits here
    for (int w : c.widths) view.AddColumn("c", w);
    view.resize(200, 119);
    // Qt holds back the resize event of a hidden widget, so the view is shown first and the next
    // resize is delivered at once.
    view.show();
    view.resize(c.viewWidth, 119);
    EXPECT_EQ(view.Column(view.ColumnCount() - 1)->Width(), c.expectedLast);
  }
}

TEST(MavListViewFit, AViewWithoutColumnsIsLeftAlone) {
  TMavListView view(nullptr);
  view.resize(377, 119);
  // With no last column to fit, the call must return without touching any column.
  view.FitLastColumn();
  EXPECT_EQ(view.ColumnCount(), 0);
}

TEST(MavListViewLook, ThirtyRowsInThreeColumns) {
  QWidget form;
  form.resize(403, 207);
  QPalette black = form.palette();
  black.setColor(QPalette::Window, Qt::black);
  form.setPalette(black);
  form.setAutoFillBackground(true);
  auto* view = new TMavListView(&form);
  // Gives the view a palette of its own choosing again, so it doesn't take over the form's black.
  view->setPalette(QPalette());
  view->setGeometry(12, 66, 377, 119);
  view->SetColor(0xE5E5E5);
  view->AddColumn("No #", 38);
  view->AddColumn("Juz", 250);
  view->AddColumn("Verses", 69);
  for (int n = 1; n <= 30; ++n)
    view->AddRow(std::to_string(n) + "|Juz name " + std::to_string(n) + "|" + std::to_string(100 + n),
                 n);
  view->Item(2)->SetSelected(true);
  form.show();
  EXPECT_TRUE(testsupport::WaitFor([&] { return view->Column(2)->Width() == 69; }));
  testsupport::SaveScreenshot(&form, "mavlistview");
}
