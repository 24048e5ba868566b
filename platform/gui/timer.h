#pragma once
// A timer component: while Enabled and Interval > 0 it raises OnTimer every Interval
// milliseconds on the user-interface thread. An exception from OnTimer goes to the
// application's exception handling and the timer keeps running. Enabled by default, 1000 ms.
#include <QObject>
#include <QTimer>

#include "platform/gui/events.h"

namespace gui {

class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* owner);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }
  // Setting the interval starts the count afresh.
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 private:
  void Update();

  QTimer timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace gui
