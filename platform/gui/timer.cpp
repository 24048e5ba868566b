/*
 * Raises OnTimer from a QTimer whose running state is decided in one place: the constructor and
 * both setters go through Update, which stops the timer and restarts it only when enabled with a
 * positive interval.
 */
#include "platform/gui/timer.h"

#include "platform/gui/application.h"

namespace gui {

TTimer::TTimer(QObject* owner) : QObject(owner) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    CallHandled(this, [this] {
      if (OnTimer) OnTimer(this);
    });
  });
  Update();
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

void TTimer::Update() {
  timer_.stop();
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace gui
