#pragma once
// A radio button with the program's rules: checking one that was not checked, by a click, the
// arrow keys or SetChecked, unchecks the other radio buttons of the same parent and then runs
// OnClick; checking one that is already checked does nothing. Each parent is one group.
#include <QRadioButton>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"

namespace gui {

class TRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit TRadioButton(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool value);
  // A number the program may use freely.
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // The background; clNone (the default) shows the parent.
  void SetColor(TColor color);
  void SetFontColor(TColor color);

  TNotifyEvent OnClick;

 protected:
  // A click checks the button; it never unchecks it.
  void nextCheckState() override;
  // The arrow keys move to the previous or next radio button of the group and check it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int tag_ = 0;
};

}  // namespace gui
