#pragma once
// The colours of a control's palette that the controls' SetColor and SetFontColor change.
#include "platform/gui/color.h"

class QWidget;

namespace gui {

// The control's background; clNone leaves it transparent (its parent shows through).
void SetBackgroundColor(QWidget* control, TColor color);
// The colour of the control's own caption.
void SetWindowTextColor(QWidget* control, TColor color);

}  // namespace gui
