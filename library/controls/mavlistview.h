#pragma once
// The report-style list: rows added from one delimited line of text, sorting by the clicked
// column (numbers as numbers, other texts by character code; each column's direction steps with
// its clicks), and the last column kept stretched to the view's width.
#include <cstdint>
#include <string>

#include "platform/gui/listview.h"
#include "platform/gui/timer.h"

// Negative when A sorts before B, 0 when equal, positive after: two integers (IsInteger) by
// value, anything else by character code, a text before any longer text it begins.
int32_t CompareCells(const std::string& A, const std::string& B);

class TMavListView : public gui::TListView {
  Q_OBJECT

 public:
  explicit TMavListView(QWidget* parent);

  // Splits Text at DelimChar into trimmed cells: the first is the caption, the rest the
  // sub-items, and Data goes into the item's data slot. A text without cells adds an empty item
  // with no data.
  gui::TListItem* AddRow(const std::string& Text, gui::TItemData Data);
  // Raise EListError for an index outside the items.
  virtual gui::TItemData GetItemData(int Index) const;
  virtual void SetItemData(int Index, gui::TItemData Data);
  // The selected item's index; -1 when none is selected.
  int SelectedIndex() const;

  bool FitColumns() const { return FitColumns_; }
  // While True a timer fits the last column every 100 ms.
  void SetFitColumns(bool Value);
  char DelimChar() const { return DelimChar_; }
  void SetDelimChar(char Value) { DelimChar_ = Value; }
  int32_t SortColumn() const { return SortColumn_; }
  gui::TTimer* FitTimer() const { return FitTimer_; }

  // The view's own handlers of its comparison, column-click and resize events.
  void CompareItems(QObject* Sender, gui::TListItem* Item1, gui::TListItem* Item2, int Data,
                    int& Compare);
  void ColumnClicked(QObject* Sender, gui::TListColumn* Column);
  // Gives the last column the view's outer width less the other columns and 20 pixels.
  void FitLastColumn();

 private:
  int32_t SortColumn_ = 0;
  gui::TTimer* FitTimer_ = nullptr;
  bool FitColumns_ = false;
  char DelimChar_ = '|';
};
