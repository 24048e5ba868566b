#pragma once
// Numbered window messages. A message travels as a Qt event of type QEvent::User + its number
// and is handled where the receiving window handles its own events (customEvent): a window
// that does not know the message ignores it. SendMessage delivers it at once and returns when
// the receiver has handled it.
//
//   void TMyPanel::customEvent(QEvent* e) {
//     if (gui::TMessage* m = gui::AsMessage(e, WM_MYMESSAGE)) { ...; m->Result = 1; return; }
//     TPanel::customEvent(e);
//   }
#include <QEvent>
#include <cstdint>

class QObject;

namespace gui {

// The first message number a program may use for its own messages.
constexpr int WM_USER = 0x400;
// The highest message number that fits in a Qt event type.
constexpr int MaxMessage = QEvent::MaxUser - QEvent::User;

class TMessage : public QEvent {
 public:
  // A number outside 0..MaxMessage raises ERangeError.
  TMessage(int Msg, intptr_t WParam, intptr_t LParam);

  const int Msg;
  const intptr_t WParam;
  const intptr_t LParam;
  intptr_t Result = 0;
};

// Sends the message to WINDOW, waits for it to be handled and returns the handler's Result
// (0 when nothing handled it).
intptr_t SendMessage(QObject* window, int Msg, intptr_t WParam, intptr_t LParam);

// EVENT as the message numbered MSG, or nullptr when it is another event.
TMessage* AsMessage(QEvent* event, int Msg);

}  // namespace gui
