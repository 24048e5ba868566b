/*
 * Keeps one radio button checked per parent by its own rule instead of Qt's. Clicks arrive through
 * nextCheckState and arrow keys through keyPressEvent; both end in SetChecked, which unchecks the
 * siblings before it runs OnClick.
 */
#include "platform/gui/radiobutton.h"

#include <QKeyEvent>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/widgetcolors.h"

namespace gui {

namespace {

// The radio buttons that share BUTTON's parent, in creation order, BUTTON among them.
std::vector<TRadioButton*> Group(TRadioButton* button) {
  QWidget* parent = button->parentWidget();
  if (!parent) return {button};
  const QList<TRadioButton*> found =
      parent->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly);
  return {found.begin(), found.end()};
}

}  // namespace

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  // With auto-exclusion on, Qt refuses to uncheck the checked button of a group, so
  // SetChecked(false) would have no effect.
  setAutoExclusive(false);
  SetColor(clNone);
}

std::string TRadioButton::Caption() const { return text().toStdString(); }

void TRadioButton::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
}

void TRadioButton::SetChecked(bool value) {
  if (value == isChecked()) return;
  setChecked(value);
  if (!value) return;
  // The siblings are unchecked through Qt's setChecked, so their OnClick does not run.
  for (TRadioButton* other : Group(this))
    if (other != this) other->setChecked(false);
  CallHandled(this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TRadioButton::SetColor(TColor color) { SetBackgroundColor(this, color); }

void TRadioButton::SetFontColor(TColor color) { SetWindowTextColor(this, color); }

void TRadioButton::nextCheckState() { SetChecked(true); }

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      QRadioButton::keyPressEvent(event);
      return;
  }
  const std::vector<TRadioButton*> group = Group(this);
  const int n = static_cast<int>(group.size());
  int at = 0;
  while (at < n && group[at] != this) ++at;
  for (int k = 1; k < n; ++k) {
    // Adding n keeps the index from going negative: from button 0 of 3 with step -1, k = 1 gives
    // (-1 + 3) % 3 = 2. As k stays below n, the search ends before it returns to this button.
    TRadioButton* next = group[((at + step * k) % n + n) % n];
    if (!next->isEnabled() || !next->isVisible()) continue;
    next->setFocus(Qt::TabFocusReason);
    next->SetChecked(true);
    break;
  }
}

}  // namespace gui
