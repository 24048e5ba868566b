/*
 * Treats the line edit's text as the only store of the value: Value parses it, and SetValue and
 * stepBy write a clamped number back. Each resulting text change raises OnChange through the one
 * connection made in the constructor.
 */
#include "platform/gui/spinedit.h"

#include <QLineEdit>

#include "platform/gui/application.h"
#include "platform/rtl/conversions.h"

namespace gui {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  lineEdit()->setText("0");
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    CallHandled(this, [this] {
      if (OnChange) OnChange(this);
    });
  });
}

int32_t TSpinEdit::Value() const {
  return rtl::TryStrToInt(lineEdit()->text().toStdString()).value_or(min_);
}

// Equal limits mean no range, leaving only the bounds of int32_t. The 64-bit parameter lets stepBy
// pass a sum beyond those bounds: 2147483647 plus a step of 1 is clamped back to 2147483647
// instead of overflowing.
int32_t TSpinEdit::CheckValue(int64_t value) const {
  if (max_ == min_) return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  return static_cast<int32_t>(std::clamp<int64_t>(value, min_, max_));
}

void TSpinEdit::SetValue(int32_t value) {
  lineEdit()->setText(QString::number(CheckValue(value)));
}

std::string TSpinEdit::Text() const { return lineEdit()->text().toStdString(); }

void TSpinEdit::SetText(const std::string& text) { lineEdit()->setText(QString::fromStdString(text)); }

void TSpinEdit::SetColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(color));
  setPalette(p);
}

void TSpinEdit::stepBy(int steps) {
  SetValue(CheckValue(static_cast<int64_t>(Value()) + static_cast<int64_t>(steps) * increment_));
}

QValidator::State TSpinEdit::validate(QString&, int&) const {
  // The field takes any text; what is typed is filtered key by key.
  return QValidator::Acceptable;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  const int32_t v = Value();
  // With limits 1 and 10, a typed 25 becomes 10 here. Text that is no number reads as 1, which is
  // in range, so it stays as typed.
  if (CheckValue(v) != v) SetValue(v);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  uint16_t key = VirtualKeyOf(*event);
  if (OnKeyDown && key) {
    CallHandled(this, [&] { OnKeyDown(this, key, ShiftStateOf(*event)); });
    // A handler that sets key to 0 swallows the key, and the field never sees it.
    if (key == 0) return;
  }
  // Only digits, signs and the decimal point may be typed; control keys pass.
  const QString text = event->text();
  if (text.size() == 1 && text[0].isPrint() && !text[0].isDigit() &&
      !QStringLiteral("+-.").contains(text[0]) && !(event->modifiers() & Qt::ControlModifier)) {
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::keyReleaseEvent(QKeyEvent* event) {
  uint16_t key = VirtualKeyOf(*event);
  // A held key sends repeated releases; skipping those leaves OnKeyUp for the real one.
  if (OnKeyUp && key && !event->isAutoRepeat())
    CallHandled(this, [&] { OnKeyUp(this, key, ShiftStateOf(*event)); });
  QAbstractSpinBox::keyReleaseEvent(event);
}

}  // namespace gui
