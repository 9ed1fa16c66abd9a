#pragma once

#include <functional>
#include <optional>

#include <QObject>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "model/model_params.h"
#include "run/animation_timer.h"

namespace skin {

// Which of the two latching buttons is down. The circuit's switch is drawn
// closed while Start is.
enum class Latch { Start, Stop };

// What the run is doing.
//   Idle         no run; the clock off, the inputs open
//   Running      the clock draws a frame at each tick
//   Paused       the clock off; the frames can be stepped through
//   Resumed      Start pressed while paused: the clock runs again, but the
//                pause still offers to continue, and doing so only takes it back
//   StopPending  Stop pressed while the clock ran: the inputs are open, and
//                the next tick draws frame 0 and ends the run
//   Halted       a frame failed: the clock off, the run otherwise as Running
enum class RunPhase { Idle, Running, Paused, Resumed, StopPending, Halted };

// The run of the animation: its state, the frame counter, the frame on show,
// the parameters computed at Start with their profile, and the clock. Start,
// Pause and Stop of any window, of a guided activity or of a tool come here;
// a window shows what this holds and never keeps a copy of it.
class RunController final : public QObject {
  Q_OBJECT

 public:
  // Draws frame `frame` at params().ModelTime into the graph box, wiping the
  // box first unless wipeBox is false (the first frame of a run goes into the
  // box that the start or stop has just emptied). May throw; a failed frame
  // is reported by errorOccurred and halts the run.
  using FrameDrawer = std::function<void(int frame, bool wipeBox)>;

  explicit RunController(QObject* parent = nullptr);

  void setFrameDrawer(FrameDrawer drawer) { drawer_ = std::move(drawer); }

  RunPhase phase() const { return phase_; }
  Latch latch() const { return latch_; }
  // Whether a run holds the inputs: from a good Start until the run ends.
  bool holdsInputs() const;
  // Whether Pause applies, and whether it offers to continue.
  bool canPause() const { return holdsInputs(); }
  bool offersResume() const { return phase_ == RunPhase::Paused || phase_ == RunPhase::Resumed; }
  // Whether the clock runs and frames are drawn one after another.
  bool isAnimating() const { return phase_ == RunPhase::Running || phase_ == RunPhase::Resumed; }
  // The frame the next tick draws.
  int frameCount() const { return frameCount_; }
  // The frame in the graph box; none while the box is empty.
  std::optional<int> shownFrame() const { return shownFrame_; }
  const ModelParams& params() const { return params_; }
  // Of params(), at the frame radii; none after a failed start.
  const RunProfile* profile() const { return profile_ ? &*profile_ : nullptr; }
  AnimationTimer* clock() { return &clock_; }

  // Whether a step by `direction` (+1 or -1) is possible: only while paused,
  // never below frame 0 nor into a frame past the observation time.
  bool canStep(int direction) const;

  // Start: the graph box emptied, the parameters computed from `input`, and,
  // when they are good, the clock on with the inputs held. A start that fails
  // leaves the results of the steps that completed; if a stopped run was
  // still waiting for its last tick, it ends here, before the error is told.
  void start(const InputTexts& input);
  // The run of `input` paused at `frame`, as Start and frame + 1 ticks and
  // Pause would leave it, with only that frame drawn: a frame's profile does
  // not depend on the frames before it. A frame past the observation time
  // ends the run as its tick would; a start or a frame that fails is told.
  void showPausedAt(const InputTexts& input, int frame);
  void pause();
  void resume();
  // Stop: the box emptied and the inputs freed; a clock that runs draws one
  // more frame, frame 0, and then the run ends.
  void stop();
  // The clock's tick: draws frame frameCount() and counts it, or ends the run
  // once Stop is down or the frame's model time is past the observation time.
  void tick();
  // While paused: forward draws frame frameCount() and counts it; back draws
  // frameCount() - 2, the one before the frame on show, and counts one down.
  void step(int direction);
  // Draws the frame on show again, if any (the views drawn have changed).
  void redrawShownFrame();
  // Draws `frame`, the one on show before the box was emptied, again into a
  // box laid out anew (the picture's look has changed).
  void redrawFrame(int frame);
  // The graph box was emptied (a new scene is drawn); no frame is on show.
  void clearBox();

 signals:
  // The phase, the latch or, while paused, the frame has changed.
  void stateChanged();
  // The graph box is to be emptied and the scene drawn anew.
  void boxCleared();
  // The steps of a start's computation that completed, of `input`: all of
  // them, or those before the failure.
  void computed(const InputTexts& input, const ComputeTrace& trace);
  void frameShown(int frame);
  void errorOccurred(const QString& message);

 private:
  // Start's first part: the box emptied and the parameters computed; whether
  // they are good (a failure is told).
  bool begin(const InputTexts& input);
  void compute(const InputTexts& input);
  void drawFrame(int frame, bool wipeBox);
  void endRun();
  void fail(const std::exception& error);

  RunPhase phase_ = RunPhase::Idle;
  Latch latch_ = Latch::Stop;
  int frameCount_ = 0;
  std::optional<int> shownFrame_;
  ModelParams params_;
  std::optional<RunProfile> profile_;
  AnimationTimer clock_;
  FrameDrawer drawer_;
};

}  // namespace skin
