/*
 * Presents rows of text in columns on top of QTreeWidget. An item keeps its strings itself and
 * hands them to the tree through data; a change of text goes back to the view, which raises
 * OnChange. Clicks, resizing and selection changes reach the program's handlers through
 * CallHandled, while AlphaSort calls OnCompare directly. The casts from tree items to TListItem
 * rely on rows being added through AddItem only.
 */
#include "platform/gui/listview.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/rtl/exceptions.h"

namespace gui {

namespace {

// Draws each cell, without hot tracking and highlighting a selected item's sub-items only with
// whole-row selection, then the grid: a line under the row and one at the cell's right.
class TCellDelegate : public QStyledItemDelegate {
 public:
  explicit TCellDelegate(TListView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_MouseOver;
    // Without whole-row selection only column 0 keeps its highlight, though the selection model
    // still marks the entire row.
    if (!view_->RowSelect() && index.column() > 0) cell.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, cell, index);
    if (!view_->GridLines()) return;
    painter->save();
    painter->setPen(view_->palette().color(QPalette::Mid));
    // The lines lie on the cell's own last row and column of pixels, drawn after the content so
    // that a highlight does not cover them.
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter->restore();
  }

 private:
  TListView* view_;
};

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

// ---- TListItem ----

TListItem::TListItem() : QTreeWidgetItem(QTreeWidgetItem::UserType) {}

void TListItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  TextChanged();
}

void TListItem::AddSubItem(const std::string& text) {
  subItems_.push_back(text);
  TextChanged();
}

int TListItem::Index() const {
  auto* view = static_cast<TListView*>(treeWidget());
  return view ? view->indexOfTopLevelItem(const_cast<TListItem*>(this)) : -1;
}

void TListItem::SetSelected(bool value) {
  QTreeWidget* view = treeWidget();
  if (!view) return;
  const QModelIndex index = view->indexFromItem(this);
  // Selecting also makes the row current and drops the former selection; deselecting leaves the
  // current row where it is.
  if (value)
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    view->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

QVariant TListItem::data(int column, int role) const {
  if (role != Qt::DisplayRole) return QTreeWidgetItem::data(column, role);
  if (column == 0) return ToQ(caption_);
  // Sub-items start at column 1, so column 2 reads subItems_[1]; a row with fewer sub-items than
  // columns shows blank cells.
  if (column > 0 && size_t(column) <= subItems_.size()) return ToQ(subItems_[size_t(column) - 1]);
  return QVariant();
}

// Orders by the rank AlphaSort has just assigned, not by text, so sortItems reproduces the order
// that OnCompare decided.
bool TListItem::operator<(const QTreeWidgetItem& other) const {
  return sortRank_ < static_cast<const TListItem&>(other).sortRank_;
}

// Text set while the item is in no list raises no OnChange; AddItem puts the item in first, so
// filling it afterwards raises one for each text.
void TListItem::TextChanged() {
  emitDataChanged();
  if (auto* view = static_cast<TListView*>(treeWidget())) view->ItemTextChanged(this);
}

// ---- TListColumn ----

std::string TListColumn::Caption() const {
  return view_->headerItem()->text(index_).toStdString();
}

void TListColumn::SetCaption(const std::string& caption) {
  view_->headerItem()->setText(index_, ToQ(caption));
}

int TListColumn::Width() const { return view_->columnWidth(index_); }

void TListColumn::SetWidth(int width) {
  // -1 fits the column to its cells and -2 to its header, measured once: later texts do not widen
  // it. Other negative widths become 0.
  if (width == -1) {
    view_->setColumnWidth(index_, view_->sizeHintForColumn(index_));
  } else if (width == -2) {
    view_->setColumnWidth(index_, view_->header()->sectionSizeHint(index_));
  } else {
    view_->setColumnWidth(index_, std::max(width, 0));
  }
}

// ---- TListView ----

TListView::TListView(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(0);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  // An item is selected as a whole, whichever of its cells is clicked.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The delegate has the view as its parent, which deletes it; setItemDelegate does not take
  // ownership.
  setItemDelegate(new TCellDelegate(this));
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(0);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setHighlightSections(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int index) {
    CallHandled(this, [this, index] {
      if (OnColumnClick) OnColumnClick(this, Column(index));
    });
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TListView::SelectionChanged);
}

TListView::~TListView() = default;

TListColumn* TListView::AddColumn(const std::string& caption, int width) {
  const int index = ColumnCount();
  // The section must exist before the caption and width are set, as both are passed on by index.
  // The view owns the column, and the returned pointer stays good as more are added, because the
  // growing vector moves only the unique_ptr.
  setColumnCount(index + 1);
  columns_.push_back(std::make_unique<TListColumn>(this, index));
  TListColumn* column = columns_.back().get();
  column->SetCaption(caption);
  column->SetWidth(width);
  return column;
}

TListColumn* TListView::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) rtl::ListIndexError(index);
  return columns_[size_t(index)].get();
}

TListItem* TListView::AddItem() {
  auto* item = new TListItem();
  addTopLevelItem(item);
  return item;
}

// Deletes the items, so pointers from AddItem or Item must not be used afterwards; the columns
// stay.
void TListView::ClearItems() { clear(); }

TListItem* TListView::Item(int index) const {
  if (index < 0 || index >= ItemCount()) rtl::ListIndexError(index);
  return static_cast<TListItem*>(topLevelItem(index));
}

TListItem* TListView::Selected() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  return items.isEmpty() ? nullptr : static_cast<TListItem*>(items.first());
}

int TListView::IndexOf(const TListItem* item) const {
  return indexOfTopLevelItem(const_cast<TListItem*>(item));
}

void TListView::AlphaSort() {
  if (!OnCompare || ColumnCount() == 0) return;
  std::vector<TListItem*> order;
  for (int i = 0; i < ItemCount(); ++i) order.push_back(Item(i));
  // Stable, so items that compare equal keep their present order. An exception from OnCompare
  // leaves before a rank or row has changed.
  std::stable_sort(order.begin(), order.end(), [this](TListItem* a, TListItem* b) {
    int compare = 0;
    OnCompare(this, a, b, 0, compare);
    return compare < 0;
  });
  // The rows move once, by rank, so the selection and the current row go with their items.
  for (size_t i = 0; i < order.size(); ++i) order[i]->sortRank_ = int(i);
  sortItems(0, Qt::AscendingOrder);
}

void TListView::SetGridLines(bool value) {
  gridLines_ = value;
  viewport()->update();
}

void TListView::SetRowSelect(bool value) {
  rowSelect_ = value;
  setAllColumnsShowFocus(value);
  viewport()->update();
}

void TListView::SetColor(TColor color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(color));
  setPalette(p);
}

void TListView::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  CallHandled(this, [this] {
    if (OnResize) OnResize(this);
  });
}

// Raised for a double click on empty space too, so a handler may find Selected null.
void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  CallHandled(this, [this] {
    if (OnDblClick) OnDblClick(this);
  });
}

void TListView::ItemTextChanged(TListItem* item) {
  CallHandled(this, [this, item] {
    if (OnChange) OnChange(this, item, ctText);
  });
}

void TListView::SelectionChanged(const QItemSelection& selected,
                                 const QItemSelection& deselected) {
  // Deselected rows are reported before selected ones: moving from row 0 to row 2 raises OnChange
  // for row 0, then for row 2.
  for (const QItemSelection* part : {&deselected, &selected}) {
    for (const QModelIndex& index : part->indexes()) {
      // The selection holds an index for every column of a row; taking column 0 alone gives one
      // event per item.
      if (index.column() != 0) continue;
      auto* item = static_cast<TListItem*>(itemFromIndex(index));
      CallHandled(this, [this, item] {
        if (OnChange) OnChange(this, item, ctState);
      });
    }
  }
}

}  // namespace gui
