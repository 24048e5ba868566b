#pragma once
// Event types shared by the application object, the forms and the controls. An event is a
// std::function member named as the program names it (OnCreate, OnClick); an empty function
// means "not assigned".
#include <functional>

class QObject;

namespace rtl {
class Exception;
}

namespace gui {

// Sender is the object that raises the event (the form, the control, the timer).
using TNotifyEvent = std::function<void(QObject* Sender)>;
// Receives an exception that reached the application's handling.
using TExceptionEvent = std::function<void(QObject* Sender, const rtl::Exception& E)>;

}  // namespace gui
