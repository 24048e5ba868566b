#pragma once
// A spin edit with the value rules the program relies on: the field holds free text; Value is
// that text read as an integer, or MinValue when it is no number; a typed value is brought into
// MinValue..MaxValue only when the field loses the focus (and never when the two limits are
// equal); the arrows and the up/down keys step by Increment within the range. OnChange fires on
// every change of the text, typed or set. Enter is left to the form (its default button).
#include <QAbstractSpinBox>
#include <cstdint>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"
#include "platform/gui/keys.h"

namespace gui {

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent);

  int32_t Value() const;
  // Writes the value brought into the range.
  void SetValue(int32_t value);
  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }
  // The limits are stored only; the current text is not touched.
  void SetMinValue(int32_t value) { min_ = value; }
  void SetMaxValue(int32_t value) { max_ = value; }
  int32_t Increment() const { return increment_; }
  void SetIncrement(int32_t value) { increment_ = value; }
  std::string Text() const;
  void SetText(const std::string& text);
  void SetColor(TColor color);

  TNotifyEvent OnChange;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  int32_t CheckValue(int64_t value) const;

  int32_t min_ = 0;
  int32_t max_ = 0;
  int32_t increment_ = 1;
};

}  // namespace gui
