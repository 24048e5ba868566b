#include "library/controls/mavtreeview.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "library/system/startupglobals.h"

// Hands every entry to the tree's custom-draw handler first, with the hot state set for the
// tree's own hot entry only; the default drawing follows when the handler leaves it.
class TMavTreeView::HotDelegate : public QStyledItemDelegate {
 public:
  explicit HotDelegate(TMavTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem state = option;
    initStyleOption(&state, index);
    if (tree_->hot_ == index)
      state.state |= QStyle::State_MouseOver;
    else
      state.state &= ~QStyle::State_MouseOver;
    bool defaultDraw = true;
    tree_->CustomDrawItem(tree_, static_cast<TTreeNode*>(tree_->itemFromIndex(index)), state,
                          *painter, defaultDraw);
    if (!defaultDraw) return;
    // The view asks for the selection across the whole cell, image included, since it selects
    // rows; the selection covers the text only.
    QStyleOptionViewItem plain = option;
    plain.showDecorationSelected = false;
    QStyledItemDelegate::paint(painter, plain, index);
  }

 private:
  TMavTreeView* tree_;
};

// The selection highlight covers an entry's text only, never the indent or the image beside it:
// the hot entry, whose text is drawn on the tree's background, then shows no highlight at all.
class TMavTreeView::TextSelectionStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ItemView_ShowDecorationSelected) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

TMavTreeView::TMavTreeView(QWidget* parent) : QTreeWidget(parent) {
  // Qt leaves a widget's own style to its maker: the tree keeps it as a child (a widget whose
  // style has gone falls back on the application's).
  auto* style = new TextSelectionStyle();
  style->setParent(this);
  setStyle(style);
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  setItemDelegate(new HotDelegate(this));
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SelectionChanged(); });
}

TMavTreeView::~TMavTreeView() {
  // The entries go after this part of the object: no change event may reach it then.
  disconnect(selectionModel(), nullptr, this, nullptr);
}

TTreeNode* TMavTreeView::AddChild(TTreeNode* Parent, const std::string& S) {
  auto* node = new TTreeNode();
  node->SetText(S);
  if (Parent) {
    Parent->addChild(node);
  } else {
    addTopLevelItem(node);
  }
  return node;
}

void TMavTreeView::Clear() {
  const bool hadSelection = Selected() != nullptr;
  hot_ = QPersistentModelIndex();
  ChangeInCode([&] {
    {
      const QSignalBlocker quiet(selectionModel());
      clear();
    }
    if (hadSelection) SelectionChanged();
  });
}

int TMavTreeView::Count() const {
  int count = 0;
  for (QTreeWidgetItemIterator it(const_cast<TMavTreeView*>(this)); *it; ++it) ++count;
  return count;
}

TTreeNode* TMavTreeView::Items(int AbsoluteIndex) const {
  if (AbsoluteIndex >= 0) {
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<TMavTreeView*>(this)); *it; ++it, ++index) {
      if (index == AbsoluteIndex) return static_cast<TTreeNode*>(*it);
    }
  }
  throw ETreeViewError("Invalid index");
}

TTreeNode* TMavTreeView::Selected() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  return items.isEmpty() ? nullptr : static_cast<TTreeNode*>(items.first());
}

void TMavTreeView::SetSelected(TTreeNode* Node) {
  ChangeInCode([&] {
    if (Node) {
      setCurrentItem(Node);
    } else {
      clearSelection();
    }
  });
}

void TMavTreeView::ChangeInCode(const std::function<void()>& change) {
  std::exception_ptr failure;
  std::exception_ptr* outer = pendingFailure_;
  pendingFailure_ = &failure;
  change();
  pendingFailure_ = outer;
  if (failure) std::rethrow_exception(failure);
}

void TMavTreeView::SelectionChanged() {
  // Raised under its own handling, not CallHandled: no event reaches a form that is going.
  if (!OnChange || gui::FormDestroying(this)) return;
  try {
    OnChange(this, Selected());
  } catch (...) {
    // Selected in code: the caller gets the exception once Qt's selection call has returned.
    // Selected by the user: the application's handling shows it.
    if (pendingFailure_) {
      if (!*pendingFailure_) *pendingFailure_ = std::current_exception();
    } else {
      gui::Application().HandleException(this);
    }
  }
}

void TMavTreeView::SetColor(gui::TColor value) {
  color_ = value;
  QPalette colours = palette();
  colours.setColor(QPalette::Base, gui::ToQColor(value));
  setPalette(colours);
}

void TMavTreeView::SetHotTrackColor(gui::TColor value) {
  hotTrackColor_ = value;
  if (PlatformDraws()) {
    SetColor(gui::clWhite);
    SetImages({});
  }
  viewport()->update();
}

void TMavTreeView::SetImages(std::vector<QPixmap> images) {
  images_ = std::move(images);
  if (!images_.empty()) setIconSize(images_.front().deviceIndependentSize().toSize());
  // The entries' icons come from the images: lay the rows out again for their new size.
  scheduleDelayedItemsLayout();
  viewport()->update();
}

TTreeNode* TMavTreeView::HotNode() const {
  return hot_.isValid() ? static_cast<TTreeNode*>(itemFromIndex(hot_)) : nullptr;
}

QPixmap TMavTreeView::ImagePixmap(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= images_.size()) return {};
  return images_[static_cast<size_t>(index)];
}

void TMavTreeView::focusInEvent(QFocusEvent* event) {
  QTreeWidget::focusInEvent(event);
  if (Selected()) return;
  // A tree that gets the focus with nothing selected selects its first visible entry.
  QTreeWidgetItem* first = itemAt(QPoint(0, 0));
  if (!first) first = topLevelItem(0);
  if (first) setCurrentItem(first);
}

void TMavTreeView::mouseMoveEvent(QMouseEvent* event) {
  QTreeWidget::mouseMoveEvent(event);
  SetHot(indexAt(event->position().toPoint()));
}

void TMavTreeView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) {
    gui::CallHandled(this, [this] { OnClick(this); });
  }
}

bool TMavTreeView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) SetHot(QModelIndex());
  return QTreeWidget::viewportEvent(event);
}

void TMavTreeView::CustomDrawItem(QObject* /*Sender*/, TTreeNode* /*Node*/,
                                  const QStyleOptionViewItem& State, QPainter& Canvas,
                                  bool& DefaultDraw) {
  DefaultDraw = true;
  if (PlatformDraws() || !(State.state & QStyle::State_MouseOver)) return;
  // An unselected, unfocused look on the tree's background, the text in the hot-track colour
  // with the tree's font underlined and no other style.
  QStyleOptionViewItem hot = State;
  hot.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  hot.backgroundBrush = viewport()->palette().color(QPalette::Base);
  QFont font = this->font();
  font.setBold(false);
  font.setItalic(false);
  font.setStrikeOut(false);
  font.setUnderline(true);
  hot.font = font;
  const QColor text = gui::ToQColor(hotTrackColor_);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    hot.palette.setColor(group, QPalette::Text, text);
  }
  const QWidget* widget = hot.widget ? hot.widget : this;
  widget->style()->drawControl(QStyle::CE_ItemViewItem, &hot, &Canvas, widget);
  DefaultDraw = false;
}

bool TMavTreeView::PlatformDraws() { return OSKind == osWin95 || OSKind == osNT4; }

void TMavTreeView::SetHot(const QModelIndex& index) {
  if (index == hot_) return;
  if (hot_.isValid()) viewport()->update(visualRect(hot_));
  hot_ = index;
  if (hot_.isValid()) viewport()->update(visualRect(hot_));
}
