#include "run/run_controller.h"

#include <cmath>

#include "model/model_error.h"
#include "run/error_message.h"

namespace skin {
namespace {

// The clock's interval until the first start sets it, in ms.
constexpr int kInitialIntervalMs = 10;

// TickInterval in whole milliseconds, halves going to the even neighbour.
int TimerIntervalMs(double tickInterval) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(tickInterval) * 1000));
}

}  // namespace

RunController::RunController(QObject* parent) : QObject(parent), clock_(this) {
  clock_.setInterval(kInitialIntervalMs);
  connect(&clock_, &QTimer::timeout, this, &RunController::tick);
}

bool RunController::holdsInputs() const {
  return phase_ != RunPhase::Idle && phase_ != RunPhase::StopPending;
}

bool RunController::canStep(int direction) const {
  if (phase_ != RunPhase::Paused) return false;
  if (direction < 0) return frameCount_ >= 2;
  try {
    return FrameWithinRun(frameCount_, params_);
  } catch (const ModelError&) {
    return false;
  }
}

void RunController::start(const InputTexts& input) {
  if (!begin(input)) return;
  clock_.switchOn();
  phase_ = offersResume() ? RunPhase::Resumed : RunPhase::Running;
  emit stateChanged();
}

void RunController::showPausedAt(const InputTexts& input, int frame) {
  if (!begin(input)) return;
  clock_.switchOff();
  try {
    if (!FrameWithinRun(frame, params_)) {
      endRun();
      return;
    }
    frameCount_ = frame;
    drawFrame(frame, frame > 0);
    frameCount_ = frame + 1;
    phase_ = RunPhase::Paused;
  } catch (const std::exception& error) {
    phase_ = RunPhase::Paused;
    emit stateChanged();
    emit errorOccurred(ErrorMessage(error));
    return;
  }
  emit stateChanged();
}

bool RunController::begin(const InputTexts& input) {
  latch_ = Latch::Start;
  clearBox();
  try {
    compute(input);
  } catch (const std::exception& error) {
    // The clock of a stopped run that waits for its last tick would draw
    // frames from the parameters the failed computation left; the run ends
    // here instead, before the error is told.
    if (clock_.isActive()) {
      clock_.switchOff();
      endRun();
    } else {
      emit stateChanged();
    }
    emit errorOccurred(ErrorMessage(error));
    return false;
  }
  clock_.setIntervalMs(TimerIntervalMs(params_.TickInterval));
  return true;
}

// The texts of every step that completed are told, also when a later step
// fails. A successful computation gets its profile; parameters left by a
// failed one draw without one.
void RunController::compute(const InputTexts& input) {
  profile_.reset();
  ComputeTrace trace;
  try {
    ComputeParameters(input, params_, trace);
  } catch (...) {
    emit computed(input, trace);
    throw;
  }
  emit computed(input, trace);
  profile_.emplace(RunProfile::ForFrames(params_));
}

void RunController::pause() {
  if (phase_ != RunPhase::Running && phase_ != RunPhase::Halted) return;
  clock_.switchOff();
  phase_ = RunPhase::Paused;
  emit stateChanged();
}

void RunController::resume() {
  if (!offersResume()) return;
  clock_.switchOn();
  phase_ = RunPhase::Running;
  emit stateChanged();
}

void RunController::stop() {
  latch_ = Latch::Stop;
  endRun();
}

void RunController::endRun() {
  frameCount_ = 0;
  phase_ = clock_.isActive() ? RunPhase::StopPending : RunPhase::Idle;
  clearBox();
  emit stateChanged();
}

void RunController::tick() {
  if (!clock_.isActive()) return;
  clock_.switchOff();
  try {
    drawFrame(frameCount_, frameCount_ > 0);
    if (latch_ == Latch::Start && RunGoesOn(params_)) {
      clock_.switchOn();
      ++frameCount_;
      return;
    }
  } catch (const std::exception& error) {
    switch (phase_) {
      case RunPhase::Running:
        phase_ = RunPhase::Halted;
        break;
      case RunPhase::Resumed:
        phase_ = RunPhase::Paused;
        break;
      default:
        phase_ = RunPhase::Idle;
    }
    emit stateChanged();
    emit errorOccurred(ErrorMessage(error));
    return;
  }
  endRun();
}

void RunController::step(int direction) {
  if (!canStep(direction)) return;
  const int frame = direction > 0 ? frameCount_ : frameCount_ - 2;
  try {
    drawFrame(frame, true);
    frameCount_ = frame + 1;
  } catch (const std::exception& error) {
    emit errorOccurred(ErrorMessage(error));
  }
  emit stateChanged();
}

void RunController::redrawShownFrame() {
  if (shownFrame_) redrawFrame(*shownFrame_);
}

void RunController::redrawFrame(int frame) {
  try {
    drawFrame(frame, true);
  } catch (const std::exception& error) {
    emit errorOccurred(ErrorMessage(error));
  }
}

void RunController::clearBox() {
  shownFrame_.reset();
  emit boxCleared();
}

void RunController::drawFrame(int frame, bool wipeBox) {
  params_.ModelTime = FrameModelTime(frame, params_);
  if (drawer_) drawer_(frame, wipeBox);
  shownFrame_ = frame;
  emit frameShown(frame);
}

}  // namespace skin
