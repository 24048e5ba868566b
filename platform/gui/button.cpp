#include "platform/gui/button.h"

#include <QKeyEvent>

#include "platform/gui/application.h"
#include "platform/gui/form.h"

namespace gui {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

std::string TButton::Caption() const { return text().toStdString(); }

void TButton::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

void TButton::Click() {
  // The result is handed over even when it is 0, so such a button keeps its form open.
  if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  CallHandled(this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace gui
