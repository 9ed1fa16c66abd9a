#pragma once

#include <QTimer>

namespace skin {

// The animation clock. Switching on a timer that is already on, or setting the
// interval it already has, leaves its countdown running; any other change
// restarts the countdown. (QTimer::start and setInterval restart it always.)
class AnimationTimer final : public QTimer {
 public:
  using QTimer::QTimer;

  void SwitchOn() {
    if (!isActive()) start();
  }
  void SwitchOff() { stop(); }
  void SetIntervalMs(int milliseconds) {
    if (interval() != milliseconds) setInterval(milliseconds);
  }
};

}  // namespace skin
