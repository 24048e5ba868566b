#pragma once
// A list of rows in columns under a header (the report view of a list control): each row is an
// item with a caption (column 0), sub-item texts (column k shows sub-item k - 1) and a
// pointer-sized data slot; each column has a caption, a width and an integer Tag the program
// may use freely. Columns are clicked, items are sorted by a comparison event, and the control
// reports resizes, changes and double clicks through its events (run under the application's
// exception handling).
//
//   auto* lsv = new gui::TListView(form);
//   lsv->AddColumn("No #", 38);
//   lsv->AddColumn("Name", 250);
//   gui::TListItem* item = lsv->AddItem();
//   item->SetCaption("1");
//   item->AddSubItem("Alif-Lam-Meem");
//   item->SetData(2001);
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/events.h"

namespace gui {

class TListView;

// What an item's data slot holds: an integer as wide as a pointer; 0 when nothing is set.
using TItemData = intptr_t;

// A change reported by OnChange: the item's texts, or its state (selected or not).
enum TItemChange { ctText, ctState };

class TListItem : public QTreeWidgetItem {
 public:
  TListItem();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::vector<std::string>& SubItems() const { return subItems_; }
  void AddSubItem(const std::string& text);
  TItemData Data() const { return data_; }
  void SetData(TItemData data) { data_ = data; }
  // The item's row in its view; -1 outside a view.
  int Index() const;
  // Selecting an item deselects any other (one item at a time) and makes it the current one.
  void SetSelected(bool value);

  // The texts the view shows: the caption in column 0, the sub-items after it.
  QVariant data(int column, int role) const override;
  // Orders items by the rank TListView::AlphaSort gives them.
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  friend class TListView;
  void TextChanged();

  std::string caption_;
  std::vector<std::string> subItems_;
  TItemData data_ = 0;
  int sortRank_ = 0;
};

class TListColumn {
 public:
  TListColumn(TListView* view, int index) : view_(view), index_(index) {}

  int Index() const { return index_; }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int Width() const;
  // -1 sizes the column to its contents, -2 to its caption; other values below 0 give 0.
  void SetWidth(int width);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 private:
  TListView* view_;
  int index_;
  int tag_ = 0;
};

using TLVColumnClickEvent = std::function<void(QObject* Sender, TListColumn* Column)>;
// Compare: negative when Item1 sorts before Item2, 0 when equal, positive after.
using TLVCompareEvent =
    std::function<void(QObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare)>;
using TLVChangeEvent = std::function<void(QObject* Sender, TListItem* Item, TItemChange Change)>;

class TListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TListView(QWidget* parent);
  ~TListView() override;

  // Columns.
  TListColumn* AddColumn(const std::string& caption = "", int width = 50);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // Raises EListError for an index outside the columns.
  TListColumn* Column(int index) const;

  // Items.
  TListItem* AddItem();
  void ClearItems();
  int ItemCount() const { return topLevelItemCount(); }
  // Raises EListError for an index outside the items.
  TListItem* Item(int index) const;
  // The selected item; nullptr when none is.
  TListItem* Selected() const;
  int IndexOf(const TListItem* item) const;

  // Sorts every item by OnCompare (no order changes without it). The comparisons run before
  // any row moves, so an error they raise leaves the order as it was; the selection stays.
  void AlphaSort();

  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool value);
  // Whether a selected item is highlighted across the whole row or in its caption cell only.
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  TLVColumnClickEvent OnColumnClick;
  TLVCompareEvent OnCompare;
  TLVChangeEvent OnChange;
  TNotifyEvent OnResize;
  TNotifyEvent OnDblClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  friend class TListItem;
  friend class TListColumn;
  void ItemTextChanged(TListItem* item);
  void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

  std::vector<std::unique_ptr<TListColumn>> columns_;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  TColor color_ = clWindow;
};

}  // namespace gui
