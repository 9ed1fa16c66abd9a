#pragma once

#include <QTimer>

namespace skin {

// The animation clock. Switching on a timer that is already on, or setting the
// interval it already has, leaves its countdown running; any other change
// restarts the countdown. (QTimer::start and setInterval restart it always.)
class AnimationTimer final : public QTimer {
  Q_OBJECT

 public:
  using QTimer::QTimer;

  void switchOn() {
    if (!isActive()) start();
  }
  void switchOff() { stop(); }
  void setIntervalMs(int milliseconds) {
    if (interval() != milliseconds) setInterval(milliseconds);
  }
};

}  // namespace skin
