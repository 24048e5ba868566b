#pragma once
// A push button with the program's click rules: a click first gives the button's modal result
// to its form (a nonzero result closes a modal form once OnClick has run), then runs OnClick
// under the application's exception handling. Enter or Space on the focused button clicks it;
// a default button is clicked by Enter anywhere in its form, a cancel button by Escape.
// The caption's "&" marks the accelerator character ("&&" shows one "&").
#include <QPushButton>
#include <string>

#include "platform/gui/events.h"

namespace gui {

class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);

  TNotifyEvent OnClick;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value) { modalResult_ = value; }
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // What a click does: the modal result to the form, then OnClick.
  virtual void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace gui
