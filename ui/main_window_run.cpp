// The run control: Start, Pause and Stop, the animation clock, stepping
// through the frames while paused, and the drawing of the picture and of
// each frame.
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/frame_views.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "ui/animation_timer.h"
#include "ui/from_std.h"
#include "ui/main_window.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

const QString kPauseCaption = QStringLiteral("Пауза");
const QString kResumeCaption = QStringLiteral("Продолжить");

// TickInterval in whole milliseconds, halves going to the even neighbour.
int TimerIntervalMs(double tickInterval) {
  return static_cast<int>(std::nearbyint(static_cast<long double>(tickInterval) * 1000));
}

// Horizontal position, inside the group of computed values, to which both
// result labels are moved once the skin depth has been shown.
constexpr int kResultLabelLeft = 10;

}  // namespace

InputTexts MainWindow::currentInput() const {
  return {radiusEdit_->text().toStdString(), frequencyEdit_->text().toStdString(),
          conductivityEdit_->text().toStdString(), permeabilityEdit_->text().toStdString(),
          timeEdit_->text().toStdString()};
}

void MainWindow::showError(const QString& message) {
  QMessageBox::critical(this, windowTitle().trimmed(), message);
}

void MainWindow::on_SbPusk_clicked() {
  runReportingErrors([this] {
    paintScene();
    try {
      computeParameters();
    } catch (...) {
      endRunOfFailedStart();
      throw;
    }
    animationTimer_->setIntervalMs(TimerIntervalMs(params_.TickInterval));
    animationTimer_->switchOn();
    pauseButton_->setEnabled(true);
    setInputsEnabled(false);
  });
  updateFrameStepping();
  describePicture();
}

// Pressed while a stopped run waits for its last tick, Start switches the
// clock on only when the parameters are good. The clock that still runs
// would draw frames from the parameters the failed computation left (a zero
// radius among them) with the inputs open and the geometry free to change;
// the run ends here instead, as Stop ends it, before the error is shown.
void MainWindow::endRunOfFailedStart() {
  if (!animationTimer_->isActive()) return;
  animationTimer_->switchOff();
  on_SbStop_clicked();
}

void MainWindow::on_SbPausa_clicked() {
  if (pauseButton_->text() == kPauseCaption) {
    pauseButton_->setText(kResumeCaption);
    animationTimer_->switchOff();
  } else {
    pauseButton_->setText(kPauseCaption);
    animationTimer_->switchOn();
  }
  updateFrameStepping();
  describePicture();
}

void MainWindow::on_SbStop_clicked() {
  frameCount_ = 0;
  pauseButton_->setEnabled(false);
  if (pauseButton_->text() == kResumeCaption) pauseButton_->setText(kPauseCaption);
  paintScene();
  setInputsEnabled(true);
  updateFrameStepping();
}

void MainWindow::on_GrafTime_timeout() {
  animationTimer_->switchOff();
  runReportingErrors([this] {
    drawAnimationFrame(frameCount_, frameCount_ > 0);
    if (!stopButton_->isChecked() && RunGoesOn(params_)) {
      animationTimer_->switchOn();
      ++frameCount_;
    } else {
      animationTimer_->switchOff();
      on_SbStop_clicked();
    }
  });
  updateFrameStepping();
  if (!animationTimer_->isActive()) describePicture();
}

// Reads the five fields into the model parameters and shows the texts of every
// step that completed, also when a later step fails; the results on show are
// of these inputs once the first of them, the skin depth, is. A successful run gets its
// profile; parameters left by a failed computation draw without one.
void MainWindow::computeParameters() {
  runProfile_.reset();
  const InputTexts input = currentInput();
  ComputeTrace trace;
  const auto showResult = [](QLabel* label, const std::optional<std::string>& text) {
    if (!text) return;
    label->setText(FromStd(*text));
    label->adjustSize();
    label->show();
  };
  const auto show = [&] {
    if (trace.depth) resultInputs_ = ComputedInputs{input, geometrySelector_->currentIndex()};
    showResult(depthLabel_, trace.depth);
    showResult(ratioLabel_, trace.ratio);
    if (trace.labelsMoved) placeResultLabels(kResultLabelLeft);
    if (trace.statusRatio) statusPanels_->setText(0, FromStd(*trace.statusRatio));
    if (trace.statusEzmaxFlat) statusPanels_->setText(1, FromStd(*trace.statusEzmaxFlat));
    if (trace.statusEzmaxCylinder) {
      statusPanels_->setText(2, FromStd(*trace.statusEzmaxCylinder));
    }
  };
  try {
    skin::ComputeParameters(input, params_, trace);
  } catch (...) {
    show();
    throw;
  }
  show();
  runProfile_.emplace(RunProfile::ForFrames(params_));
}

void MainWindow::setInputsEnabled(bool enabled) {
  for (QWidget* input :
       std::initializer_list<QWidget*>{radiusEdit_, frequencyEdit_, conductivityEdit_,
                                       permeabilityEdit_, timeEdit_, geometrySelector_}) {
    input->setEnabled(enabled);
  }
  materialItems_->setEnabled(enabled);
  openParametersItem_->setEnabled(enabled);
}

// The whole picture for the paint box's current size, with an empty graph box.
void MainWindow::paintScene() {
  const QSize size = paintBox_->size();
  if (picture_.size() != size.expandedTo({1, 1})) {
    picture_ = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
  }
  const SceneState state{size.width(), size.height(), kLight3D, startButton_->isChecked(),
                         stopButton_->isChecked()};
  picture_.fill(ToQColor(state.background));
  {
    QPainter painter(&picture_);
    QPainterCanvas canvas(painter);
    DrawScene(canvas, state, geometry_);
  }
  shownFrame_.reset();
  paintBox_->update();
  showSectionFrame();
  describePicture();
}

// A new size of the paint box needs the scene laid out anew; the resize that
// comes when the window is first shown keeps the size the picture was drawn for.
void MainWindow::on_PbGraf_resized() {
  if (paintBox_->size().expandedTo({1, 1}) != picture_.size()) paintScene();
}

// One animation frame at ModelTime, with the views chosen in «Вид»: the graph
// box wiped (but for the first frame of a run, which goes into the box the
// start or stop has just drawn) and the curves of that instant drawn into it.
void MainWindow::drawAnimationFrame(int frame, bool wipeBox) {
  params_.ModelTime = FrameModelTime(frame, params_);
  {
    QPainter painter(&picture_);
    QPainterCanvas canvas(painter);
    DrawFrame(canvas, geometry_,
              FrameContent{params_, geometrySelector_->currentIndex(), frame,
                           runProfile_ ? &*runProfile_ : nullptr, frameViews(), wipeBox});
  }
  shownFrame_ = frame;
  paintBox_->update();
  showSectionFrame();
}

void MainWindow::redrawShownFrame() {
  if (shownFrame_) runReportingErrors([this] { drawAnimationFrame(*shownFrame_, true); });
}

// Forward draws frame FrameCount and counts it; back draws FrameCount - 2,
// the one before the frame on show, and counts one down. The run then goes on
// from FrameCount as ever.
void MainWindow::on_MmSledKadr_triggered() {
  if (nextFrameItem_->isEnabled()) stepToFrame(frameCount_);
}

void MainWindow::on_MmPredKadr_triggered() {
  if (previousFrameItem_->isEnabled()) stepToFrame(frameCount_ - 2);
}

void MainWindow::stepToFrame(int frame) {
  runReportingErrors([this, frame] {
    drawAnimationFrame(frame, true);
    frameCount_ = frame + 1;
  });
  updateFrameStepping();
  describePicture();
}

// Stepping works while paused only: the pause button reads «Продолжить» and
// the clock is off. No step goes below frame 0, nor into a frame past the
// observation time, which would end the run.
void MainWindow::updateFrameStepping() {
  const bool paused = pauseButton_->isEnabled() && pauseButton_->text() == kResumeCaption &&
                      !animationTimer_->isActive();
  bool nextWithinTime = false;
  try {
    nextWithinTime = FrameWithinRun(frameCount_, params_);
  } catch (const ModelError&) {
    nextWithinTime = false;
  }
  nextFrameItem_->setEnabled(paused && nextWithinTime);
  previousFrameItem_->setEnabled(paused && frameCount_ >= 2);
}

// What the picture shows, for screen readers: whether a run is going, the
// geometry, and the instant of the curves on screen, if any. It changes with
// the run's state (start, pause, a step, the end) and the geometry, never
// with the frames of a running animation, which would be read out many times
// a second.
void MainWindow::describePicture() {
  const bool running = pauseButton_->isEnabled() && animationTimer_->isActive();
  QString run = QStringLiteral("Процесс не идёт.");
  if (pauseButton_->isEnabled()) {
    run = running ? QStringLiteral("Процесс идёт.") : QStringLiteral("Процесс приостановлен.");
  }
  const int index = geometrySelector_->currentIndex();
  const QString geometry =
      index >= 0 ? geometrySelector_->itemText(index) : QStringLiteral("обе кривые");
  QString curves = QStringLiteral("График пуст.");
  if (running) {
    curves = tr("Кривые Ez/EzMax меняются со временем.");
  } else if (shownFrame_) {
    curves =
        QStringLiteral("Кривые Ez/EzMax в момент %1, %2.")
            .arg(FromStd(ModelTimeText(params_.ModelTime)), FromStd(FrameNumberText(*shownFrame_)));
  }
  paintBox_->setAccessibleDescription(
      QStringLiteral("%1 Геометрия: %2. %3").arg(run, geometry, curves));
}

}  // namespace skin
