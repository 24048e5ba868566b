/*
 * Checks a tree that is loaded from indented lines, walked and saved again. Two helpers turn a
 * tree into plain string lists: Shape reads the flat item list with levels, data and parents, and
 * Saved gives the lines the tree writes. Most tests load a few lines and compare one or both of
 * these, so a wrong parent shows up even where the saved text looks right. Ownership is checked
 * with data objects that count themselves while they live.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "library/classes/strobj.h"
#include "library/classes/treeitems.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stringlist.h"

namespace {

rtl::TStringList Lines(const std::vector<std::string>& lines) {
  rtl::TStringList list;
  for (const auto& line : lines) list.Add(line);
  return list;
}

// Each item as "<level>:<text>[=<data text>]<parent text>" in flat-list order.
std::vector<std::string> Shape(const TMavTreeItems& tree) {
  std::vector<std::string> shape;
  // The flat list follows the order in which items were added. After a load that is the line
  // order, but an item added later stands at the end, wherever its parent is.
  for (int i = 0; i < tree.Count(); ++i) {
    const TMavTreeItem* item = tree.Items(i);
    std::string s = std::to_string(item->Level()) + ":" + item->Text;
    // The cast gives null both for an item without data and for data of another class, so neither
    // adds a "=" part.
    if (const auto* data = dynamic_cast<const TMavStrObj*>(item->Data.get())) s += "=" + data->Text;
    if (item->Parent()) s += "^" + item->Parent()->Text;
    shape.push_back(s);
  }
  return shape;
}

std::vector<std::string> Saved(TMavTreeItems& tree) {
  rtl::TStringList out;
  tree.SaveToStrings(&out, true);
  return out.Items();
}

// Counts live data objects so the test sees that the tree frees each one exactly once.
struct Counted : rtl::TObject {
  // The counter is held by reference and must outlive the objects, so the tests declare it outside
  // the block that holds the tree.
  explicit Counted(int& live) : live_(live) { ++live_; }
  ~Counted() override { --live_; }
  int& live_;
};

// A leading blank and a leading TAB each count as one level, so " \tC" is at level 2. Saving
// writes one blank per level, which is why TABs in the indent come back as blanks. A line that
// steps back is hung under the nearest earlier item one level higher: after D at level 3, " E"
// becomes a child of A.
TEST(TreeItems, LoadBuildsLevelsFromBlanksAndTabs) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> shape;
    std::vector<std::string> saved;
  } cases[] = {
      {{"A", " B", "  C", " D", "E"},
       {"0:A", "1:B^A", "2:C^B", "1:D^A", "0:E"},
       {"A", " B", "  C", " D", "E"}},
      {{"A", "\tB"}, {"0:A", "1:B^A"}, {"A", " B"}},
      {{"A", "\tB", " \tC", "\t\tD", "E"},
       {"0:A", "1:B^A", "2:C^B", "2:D^B", "0:E"},
       {"A", " B", "  C", "  D", "E"}},
      // Back up more than one level at once, to a sibling of an ancestor.
      {{"A", " B", "  C", "   D", " E"},
       {"0:A", "1:B^A", "2:C^B", "3:D^C", "1:E^A"},
       {"A", " B", "  C", "   D", " E"}},
      // Empty and blank-only lines are items with empty text at their blanks' level.
      {{"A", "", " "}, {"0:A", "0:", "1:^"}, {"A", "", " "}},
      // Texts that start with blanks or hold a TAB do not come back as the same item.
      {{"A", " B\tC"}, {"0:A", "1:B^A"}, {"A", " B"}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    TMavTreeItems tree;
    tree.LoadFromStrings(Lines(c.lines));
    EXPECT_EQ(Shape(tree), c.shape);
    EXPECT_EQ(Saved(tree), c.saved);
  }
}

TEST(TreeItems, LoadReplacesTheWholeTree) {
  TMavTreeItems tree;
  tree.LoadFromStrings(Lines({"Old", " Child"}));
  tree.LoadFromStrings(Lines({"New"}));
  EXPECT_EQ(Shape(tree), (std::vector<std::string>{"0:New"}));
}

// A line may be at most one level deeper than the item before it. "   C" is at level 3 after B at
// level 1, so the load stops there and "D" is not read. What was built up to then stays in the
// tree, so a caller that catches the error holds a partly loaded tree.
TEST(TreeItems, LineTooDeepStopsTheLoadAndKeepsTheItemsBefore) {
  TMavTreeItems tree;
  tree.CreateDataObjects = true;
  try {
    tree.LoadFromStrings(Lines({"A", " B", "   C\tdata", "D"}));
    FAIL() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid Node Level");
  }
  EXPECT_EQ(Shape(tree), (std::vector<std::string>{"0:A", "1:B^A"}));

  // The data object made for the rejected line is freed; the earlier items keep theirs.
  struct CountingTree : TMavTreeItems {
    explicit CountingTree(int& live) : live_(live) {}
    // The load calls this for a line even though CreateDataObjects was not set and the line has no
    // data text. An override therefore decides by itself whether an item gets data.
    std::unique_ptr<rtl::TObject> CreateDataObject(const std::string&) override {
      return std::make_unique<Counted>(live_);
    }
    int& live_;
  };
  int live = 0;
  {
    CountingTree counting(live);
    EXPECT_THROW(counting.LoadFromStrings(Lines({"A", "  C"})), rtl::Exception);
    EXPECT_EQ(Shape(counting), (std::vector<std::string>{"0:A"}));
    // Only the object of "A" is left. The one made for "  C", two levels below where one is
    // allowed, was destroyed while the error passed through.
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
}

// The first TAB after the indent parts the text from the data text, and later TABs belong to the
// data: "Two\tTABs\there" gives "Two" and "TABs\there". Nothing after the TAB means no data
// object, so " Tail\t" is saved without its TAB. With the option off, the data text is dropped at
// loading and cannot be saved again.
TEST(TreeItems, DataTextMakesDataObjectsOnlyWhenAskedAndNotEmpty) {
  const auto lines = Lines({"Text\tMore text", " Tail\t", "Plain", "Two\tTABs\there"});
  TMavTreeItems with;
  with.CreateDataObjects = true;
  with.LoadFromStrings(lines);
  EXPECT_EQ(Shape(with), (std::vector<std::string>{"0:Text=More text", "1:Tail^Text", "0:Plain",
                                                   "0:Two=TABs\there"}));
  EXPECT_EQ(Saved(with),
            (std::vector<std::string>{"Text\tMore text", " Tail", "Plain", "Two\tTABs\there"}));

  TMavTreeItems without;
  without.LoadFromStrings(lines);
  for (int i = 0; i < without.Count(); ++i) EXPECT_EQ(without.Items(i)->Data, nullptr);
  EXPECT_EQ(Saved(without), (std::vector<std::string>{"Text", " Tail", "Plain", "Two"}));
}

// Data of another class is skipped silently: "Root" is written without a TAB, and its object
// leaves no trace in the saved lines.
TEST(TreeItems, SavingWritesOnlyStringDataObjects) {
  struct Other : rtl::TObject {};
  TMavTreeItems tree;
  TMavTreeItem* root = tree.AddItem(nullptr, "Root", std::make_unique<Other>());
  tree.AddItem(root, "Leaf", std::make_unique<TMavStrObj>("note"));
  EXPECT_EQ(Saved(tree), (std::vector<std::string>{"Root", " Leaf\tnote"}));
}

TEST(TreeItems, LineEventSeesAndReplacesEveryLineInOrder) {
  std::vector<std::tuple<std::string, int, bool>> seen;
  TMavTreeItems tree;
  // When loading, the handler runs before the indent is read, so the blank it puts before "b"
  // makes that item a child of "a". When saving, it gets the finished line with its indent, and
  // the index counts the lines written.
  tree.OnLine = [&seen](std::string& line, int index, bool saving) {
    seen.emplace_back(line, index, saving);
    line = saving ? line + "!" : (line == "b" ? " b" : line);  // indent "b" on the way in
  };
  tree.LoadFromStrings(Lines({"a", "b", "c"}));
  EXPECT_EQ(Shape(tree), (std::vector<std::string>{"0:a", "1:b^a", "0:c"}));

  // Saving walks in pre-order, which differs from the order items were added here.
  tree.AddItem(tree.Items(0), "a2", nullptr);
  EXPECT_EQ(Saved(tree), (std::vector<std::string>{"a!", " b!", " a2!", "c!"}));
  const std::vector<std::tuple<std::string, int, bool>> expected = {
      {"a", 0, false}, {"b", 1, false}, {"c", 2, false},
      {"a", 0, true},  {" b", 1, true}, {" a2", 2, true}, {"c", 3, true}};
  EXPECT_EQ(seen, expected);
}

// An exception from the handler ends the load like a bad level does: "bad" and "c" give no items,
// and the two before them remain.
TEST(TreeItems, ErrorOfTheLineEventReachesTheCallerAndKeepsEarlierItems) {
  TMavTreeItems tree;
  tree.OnLine = [](std::string& line, int, bool) {
    if (line == "bad") throw rtl::EConvertError("bad line");
  };
  EXPECT_THROW(tree.LoadFromStrings(Lines({"a", " b", "bad", "c"})), rtl::EConvertError);
  EXPECT_EQ(Shape(tree), (std::vector<std::string>{"0:a", "1:b^a"}));
}

// In the second case the walk ends at C, which has no child and no sibling. It has to climb past B
// and A, find no sibling there either, and give null.
TEST(TreeItems, NextItemWalksPreOrderAndEndsAfterTheLastItemAtAnyDepth) {
  struct Case {
    std::vector<std::string> lines;
    std::string order;
  } cases[] = {
      {{"A", " B", "  C", " D", "E"}, "ABCDE"},
      {{"A", " B", "  C"}, "ABC"},  // the last item is the deepest
      {{"A", "B", "C"}, "ABC"},
      {{"A"}, "A"},
  };
  for (const auto& c : cases) {
    TMavTreeItems tree;
    tree.LoadFromStrings(Lines(c.lines));
    std::string order;
    const TMavTreeItem* item = tree.First();
    // The length test stops a walk that runs in circles. Texts are one character long, so with
    // three lines the loop ends at four characters, and the comparison fails instead of the test
    // hanging.
    for (; item != nullptr && order.size() <= c.lines.size(); item = item->NextItem())
      order += item->Text;
    EXPECT_EQ(order, c.order);
  }
}

// Siblings are looked up in the parent's child list, or among the roots for a top-level item. So C
// has no next sibling although D follows it in the flat list, and A's next sibling is D.
// IndexOfChild answers -1 for an item that is not a direct child, while an index out of range
// raises EListError.
TEST(TreeItems, SiblingsAndChildrenFollowTheirLists) {
  TMavTreeItems tree;
  tree.LoadFromStrings(Lines({"A", " B", " C", "D"}));
  TMavTreeItem* a = tree.Items(0);
  TMavTreeItem* b = tree.Items(1);
  TMavTreeItem* c = tree.Items(2);
  TMavTreeItem* d = tree.Items(3);
  EXPECT_EQ(a->ChildCount(), 2);
  EXPECT_EQ(a->IndexOfChild(c), 1);
  EXPECT_EQ(a->IndexOfChild(d), -1);
  EXPECT_EQ(b->NextSibling(), c);
  EXPECT_EQ(c->NextSibling(), nullptr);
  EXPECT_EQ(a->NextSibling(), d);
  EXPECT_EQ(d->NextSibling(), nullptr);
  EXPECT_EQ(tree.IndexOf(d), 3);
  EXPECT_THROW(a->Child(2), rtl::EListError);
  EXPECT_THROW(tree.Items(4), rtl::EListError);
  EXPECT_THROW(tree.Items(-1), rtl::EListError);

  // A new item is the tree's but in none of its lists until it is added.
  std::unique_ptr<TMavTreeItem> loose = tree.NewItem("loose", nullptr);
  EXPECT_EQ(loose->Owner(), &tree);
  EXPECT_EQ(tree.IndexOf(loose.get()), -1);
  // An item without a parent normally looks among the roots, but this one is not there either, so
  // the lookup must cope with not finding the item itself.
  EXPECT_EQ(loose->NextSibling(), nullptr);
  EXPECT_EQ(tree.Count(), 4);
}

// A null list is accepted without an error, and saving an empty tree without clearing leaves the
// list at its three lines.
TEST(TreeItems, SavingWithoutClearingAppendsAndWithoutListDoesNothing) {
  TMavTreeItems tree;
  tree.LoadFromStrings(Lines({"A", " B"}));
  rtl::TStringList out = Lines({"kept"});
  tree.SaveToStrings(&out, false);
  EXPECT_EQ(out.Items(), (std::vector<std::string>{"kept", "A", " B"}));
  tree.SaveToStrings(nullptr, true);

  TMavTreeItems empty;
  empty.SaveToStrings(&out, false);
  EXPECT_EQ(out.Count(), 3);
}

TEST(TreeItems, TreeFreesEveryItemWithItsDataObject) {
  int live = 0;
  {
    TMavTreeItems tree;
    TMavTreeItem* a = tree.AddItem(nullptr, "A", std::make_unique<Counted>(live));
    tree.AddItem(a, "B", std::make_unique<Counted>(live));
    tree.AddItem(nullptr, "C", std::make_unique<Counted>(live));
    EXPECT_EQ(live, 3);
    tree.Clear();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.First(), nullptr);
    // The pointer is set anew because Clear destroyed the item it pointed to. The refilled tree
    // then shows that the destructor frees the items just as Clear does.
    a = tree.AddItem(nullptr, "A", std::make_unique<Counted>(live));
    tree.AddItem(a, "B", std::make_unique<Counted>(live));
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
