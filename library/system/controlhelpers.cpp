#include "library/system/controlhelpers.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "platform/gui/form.h"

void FocusIfVisible(QWidget* Control) {
  try {
    if (!Control || !Control->isVisible() || !Control->parentWidget()) return;
    // Only a control on a form: the outermost parent counts when it is one.
    gui::TForm* form = gui::GetParentForm(Control);
    if (form && form->isVisible()) Control->setFocus(Qt::OtherFocusReason);
  } catch (...) {
    // Focusing is a courtesy: whatever goes wrong is dropped.
  }
}

void ScrollToTop(QWidget* Control) {
  auto* area = qobject_cast<QAbstractScrollArea*>(Control);
  if (!area || !area->verticalScrollBar()) return;
  area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
}
