/*
 * Carries a numbered message as a Qt event: SendMessage builds it on the stack, delivers it
 * synchronously and reads back Result.
 */
#include "platform/gui/message.h"

#include <QCoreApplication>

#include "platform/rtl/exceptions.h"

namespace gui {

namespace {

QEvent::Type EventType(int Msg) {
  if (Msg < 0 || Msg > MaxMessage) throw rtl::ERangeError();
  return static_cast<QEvent::Type>(QEvent::User + Msg);
}

}  // namespace

TMessage::TMessage(int Msg, intptr_t WParam, intptr_t LParam)
    : QEvent(EventType(Msg)), Msg(Msg), WParam(WParam), LParam(LParam) {}

intptr_t SendMessage(QObject* window, int Msg, intptr_t WParam, intptr_t LParam) {
  TMessage message(Msg, WParam, LParam);
  QCoreApplication::sendEvent(window, &message);
  return message.Result;
}

TMessage* AsMessage(QEvent* event, int Msg) {
  if (event->type() != QEvent::User + Msg) return nullptr;
  // Another event class may use the same type number; the cast then gives nullptr.
  return dynamic_cast<TMessage*>(event);
}

}  // namespace gui
