#pragma once
// Mouse events in the program's terms: which button went down, the shift state and the point in
// the control's own coordinates.
#include <functional>

#include "platform/gui/keys.h"

class QMouseEvent;
class QObject;

namespace gui {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// The button of a press or release (left for any button other than right and middle).
TMouseButton MouseButtonOf(const QMouseEvent& event);
// The shift state of a mouse event is ShiftStateOf in keys.h.

}  // namespace gui
