#include "platform/gui/checkbox.h"

#include "platform/gui/application.h"

namespace gui {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::toggled, this, [this] {
    CallHandled(this, [this] {
      if (OnClick) OnClick(this);
    });
  });
}

void TCheckBox::SetFontColor(TColor color) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(pal);
}

}  // namespace gui
