/*
 * Connects Qt's toggled signal to OnClick, which is looked up at each toggle, so it can be
 * assigned after construction.
 */
#include "platform/gui/checkbox.h"

#include "platform/gui/application.h"
#include "platform/gui/widgetcolors.h"

namespace gui {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::toggled, this, [this] {
    CallHandled(this, [this] {
      if (OnClick) OnClick(this);
    });
  });
}

void TCheckBox::SetFontColor(TColor color) { SetWindowTextColor(this, color); }

}  // namespace gui
