#pragma once
// A check box as the stored layouts describe it: a caption beside a box that is ticked or not.
// OnClick is raised whenever the tick changes, by the user or in code, under the application's
// exception handling; setting the tick it already has raises nothing.
#include <QCheckBox>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"

namespace gui {

class TCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TCheckBox(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  // "&" marks the accelerator character ("&&" shows one "&").
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool value) { setChecked(value); }
  void SetFontColor(TColor color);

  TNotifyEvent OnClick;
};

}  // namespace gui
