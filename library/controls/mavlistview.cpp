/*
 * Fills a report list from delimited text, sorts it and keeps its last column fitted. A header
 * click stores the column's index and calls AlphaSort; the comparisons are answered by
 * CompareItems, which reads the direction from the column's Tag and hands two cell texts to
 * CompareCells. The constructor connects these handlers, and both the view's resizes and a timer
 * lead to FitLastColumn.
 */
#include "library/controls/mavlistview.h"

#include "platform/rtl/conversions.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/trim.h"
#include "library/files/filefingerprint.h"
#include "library/strings/stringroutines.h"

namespace {

// A column's sort state, kept in its Tag: the direction of its next sort.
constexpr int NeverSorted = 0;
constexpr int SortAscending = 1;
constexpr int SortDescending = 2;

constexpr int FitInterval = 100;  // ms
// Room the last column leaves for the view's borders and a vertical scroll bar.
constexpr int FitMargin = 20;

// The item's text in COLUMN; empty when the item has no such cell.
std::string CellText(const gui::TListItem* item, int column) {
  if (column == 0) return item->Caption();
  const auto& sub = item->SubItems();
  // Sub-items start at column 1: column 2 is sub[1] and needs at least two sub-items.
  return size_t(column) <= sub.size() ? sub[size_t(column) - 1] : std::string();
}

}  // namespace

int32_t CompareCells(const std::string& A, const std::string& B) {
  // Both texts must be integers to go by value: "9" sorts before "10", but "10a" sorts before "9",
  // since '1' precedes '9'.
  if (IsInteger(A) && IsInteger(B))
    return CompareInt(rtl::StrToInt(rtl::Trim(A)), rtl::StrToInt(rtl::Trim(B)));
  const int c = A.compare(B);  // by unsigned character code
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TMavListView::TMavListView(QWidget* parent) : gui::TListView(parent) {
  SetGridLines(true);
  SetRowSelect(true);
  // Created before SetFitColumns, which enables the timer through FitTimer_.
  FitTimer_ = new gui::TTimer(this);
  SetFitColumns(true);
  OnColumnClick = [this](QObject* s, gui::TListColumn* c) { ColumnClicked(s, c); };
  OnCompare = [this](QObject* s, gui::TListItem* a, gui::TListItem* b, int d, int& c) {
    CompareItems(s, a, b, d, c);
  };
  OnResize = [this](QObject*) { FitLastColumn(); };
  FitTimer_->SetInterval(FitInterval);
  // A resize reports only the view's own size; the timer also picks up a changed width of another
  // column.
  FitTimer_->OnTimer = [this](QObject*) { FitLastColumn(); };
}

gui::TListItem* TMavListView::AddRow(const std::string& Text, gui::TItemData Data) {
  rtl::TStringList cells;
  SplitToList(Text, std::string(1, DelimChar_), cells);
  gui::TListItem* item = AddItem();
  if (cells.Count() == 0) return item;
  item->SetCaption(cells[0]);
  for (int i = 1; i < cells.Count(); ++i) item->AddSubItem(cells[i]);
  item->SetData(Data);
  return item;
}

gui::TItemData TMavListView::GetItemData(int Index) const { return Item(Index)->Data(); }

void TMavListView::SetItemData(int Index, gui::TItemData Data) { Item(Index)->SetData(Data); }

int TMavListView::SelectedIndex() const {
  const gui::TListItem* item = Selected();
  return item ? IndexOf(item) : -1;
}

void TMavListView::SetFitColumns(bool Value) {
  FitColumns_ = Value;
  FitTimer_->SetEnabled(Value);
}

void TMavListView::CompareItems(QObject*, gui::TListItem* Item1, gui::TListItem* Item2, int,
                                int& Compare) {
  // SortColumn_ starts at 0, so a list without columns stops here and Compare stays as it was.
  if (SortColumn_ >= ColumnCount()) return;
  switch (Column(SortColumn_)->Tag()) {
    case NeverSorted:
    case SortAscending:
      Compare = CompareCells(CellText(Item1, SortColumn_), CellText(Item2, SortColumn_));
      break;
    case SortDescending:
      // Descending swaps the operands, so equal cells still give 0.
      Compare = CompareCells(CellText(Item2, SortColumn_), CellText(Item1, SortColumn_));
      break;
    default:
      break;
  }
}

void TMavListView::ColumnClicked(QObject*, gui::TListColumn* Column) {
  // Set before the sort, because CompareItems reads it.
  SortColumn_ = Column->Index();
  AlphaSort();
  // The direction steps after the sort: the first two clicks both sort ascending.
  switch (Column->Tag()) {
    case NeverSorted:
      Column->SetTag(SortAscending);
      break;
    case SortAscending:
      Column->SetTag(SortDescending);
      break;
    case SortDescending:
      // From here the direction alternates: tags 0, 1, 2, 1 make four clicks sort up, up, down,
      // up.
      Column->SetTag(SortAscending);
      break;
    default:
      break;
  }
}

void TMavListView::FitLastColumn() {
  const int last = ColumnCount() - 1;
  int sum = 0;
  for (int i = 0; i < last; ++i) sum += Column(i)->Width();
  // A view 400 wide with other columns of 100 and 120 gives 400 - 220 - 20 = 160. Without columns
  // last is -1 and nothing is set.
  if (last >= 0) Column(last)->SetWidth(width() - sum - FitMargin);
}
