#pragma once
// Keyboard events in the program's terms: Windows virtual-key codes and a shift state.
#include <QKeyEvent>
#include <cstdint>
#include <functional>

class QObject;

namespace gui {

// Modifier keys held, combined with |.
enum : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Key codes the program compares with.
enum : uint16_t {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
  VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_DELETE = 46, VK_F1 = 112,
};

// A key went down or up; a handler may set Key to 0 to say it has dealt with it.
using TKeyEvent = std::function<void(QObject* Sender, uint16_t& Key, TShiftState Shift)>;

// The virtual-key code of a Qt key event (0 for a key without one).
uint16_t VirtualKeyOf(const QKeyEvent& event);
// The modifier keys held at a key or mouse event.
TShiftState ShiftStateOf(const QInputEvent& event);

}  // namespace gui
