/*
 * Keeps texts and ticks in Qt's own list items and turns Qt's itemChanged signal into
 * OnClickCheck. That signal also fires for changes made in code, so Add and SetChecked hold
 * filling_ set while they edit. Reads and writes of an item by position go through ItemAt, which
 * checks the range first.
 */
#include "platform/gui/checklistbox.h"

#include "platform/gui/application.h"
#include "platform/rtl/exceptions.h"

namespace gui {

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
    if (filling_) return;
    CallHandled(this, [this] {
      if (OnClickCheck) OnClickCheck(this);
    });
  });
}

int TCheckListBox::Add(const std::string& text) {
  filling_ = true;
  auto* item = new QListWidgetItem(QString::fromStdString(text), this);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  // Zero means no height has been set, and the item keeps its default one.
  if (itemHeight_ > 0) item->setSizeHint(QSize(-1, itemHeight_));
  filling_ = false;
  return count() - 1;
}

QListWidgetItem* TCheckListBox::ItemAt(int index) const {
  if (index < 0 || index >= count()) rtl::ListIndexError(index);
  return item(index);
}

std::string TCheckListBox::Items(int index) const { return ItemAt(index)->text().toStdString(); }

bool TCheckListBox::Checked(int index) const { return ItemAt(index)->checkState() == Qt::Checked; }

void TCheckListBox::SetChecked(int index, bool value) {
  QListWidgetItem* it = ItemAt(index);
  filling_ = true;
  it->setCheckState(value ? Qt::Checked : Qt::Unchecked);
  filling_ = false;
}

int TCheckListBox::IndexOf(const std::string& text) const {
  const QString wanted = QString::fromStdString(text);
  for (int i = 0; i < count(); ++i) {
    const QString t = item(i)->text();
    // Folding never changes a length, so unequal lengths cannot match; this also keeps wanted[k]
    // in range.
    if (t.size() != wanted.size()) continue;
    bool same = true;
    for (qsizetype k = 0; k < t.size() && same; ++k) {
      const char16_t a = t[k].unicode(), b = wanted[k].unicode();
      // 'q' (113) becomes 'Q' (81); letters outside a to z must match exactly.
      const auto fold = [](char16_t c) { return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c; };
      same = fold(a) == fold(b);
    }
    if (same) return i;
  }
  return -1;
}

void TCheckListBox::SetColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(color));
  setPalette(p);
}

void TCheckListBox::SetFontColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

void TCheckListBox::SetItemHeight(int height) {
  // Kept for items added later; the loop updates those already there.
  itemHeight_ = height;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(-1, height));
}

}  // namespace gui
