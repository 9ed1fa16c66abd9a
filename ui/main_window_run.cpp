// The window's side of the run: Start, Pause and Stop bound to the run
// controller, what the window shows of the run's state, and the drawing of
// the picture and of each frame.
#include <QAction>
#include <QActionGroup>
#include <QMessageBox>
#include <QPainter>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/frame_views.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "run/run_controller.h"
#include "ui/from_std.h"
#include "ui/interface_locale.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/speed_button.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

// The status panels that show results: R/δ and EzMax of the slab and of the wire.
constexpr int kResultPanels[] = {0, 1, 2};

}  // namespace

void MainWindow::showError(const QString& message) {
  QMessageBox::critical(this, windowTitle().trimmed(), message);
}

const ModelParams& MainWindow::params() const { return run_->params(); }

int MainWindow::frameCount() const { return run_->frameCount(); }

void MainWindow::createRun() {
  run_ = new RunController(this);
  run_->clock()->setObjectName(QLatin1String(names::kAnimationTimer));
  run_->setFrameDrawer([this](int frame, bool wipeBox) { drawAnimationFrame(frame, wipeBox); });
  connect(run_, &RunController::stateChanged, this, &MainWindow::showRunState);
  connect(run_, &RunController::boxCleared, this, &MainWindow::paintScene);
  connect(run_, &RunController::computed, this,
          [this](const InputTexts& input, const ComputeTrace& trace) {
            showComputation(input, trace, run_->params());
          });
  connect(run_, &RunController::frameShown, this, &MainWindow::showFrame);
  connect(run_, &RunController::errorOccurred, this, &MainWindow::showError);
}

void MainWindow::onStartClicked() { run_->start(inputs_->texts()); }

void MainWindow::onPauseClicked() {
  if (run_->offersResume()) {
    run_->resume();
  } else {
    run_->pause();
  }
}

void MainWindow::onStopClicked() { run_->stop(); }

// The buttons, the inputs, the frame stepping and the picture's description
// as the run's state has them.
void MainWindow::showRunState() {
  startButton_->setChecked(run_->latch() == Latch::Start);
  stopButton_->setChecked(run_->latch() == Latch::Stop);
  pauseButton_->setEnabled(run_->canPause());
  pauseButton_->setText(run_->offersResume() ? tr("Продолжить") : tr("Пауза"));
  if (run_->holdsInputs()) {
    inputs_->lock(InputLock::Run);
  } else {
    inputs_->unlock(InputLock::Run);
  }
  nextFrameItem_->setEnabled(run_->canStep(+1));
  previousFrameItem_->setEnabled(run_->canStep(-1));
  describePicture();
}

// The texts of the steps a start completed, in the parameter panel and the
// status panels; the status panels stay empty while answers are hidden.
void MainWindow::showComputation(const InputTexts& input, const ComputeTrace& trace,
                                 const ModelParams& params) {
  const TextLocale locale = InterfaceTextLocale();
  paramPanel_->showResults(input, trace, params);
  if (answersHidden_) return;
  const auto [ratioPanel, flatPanel, cylinderPanel] = kResultPanels;
  if (trace.statusRatio) {
    statusPanels_->setText(ratioPanel, FromStd(RatioPanelText(params, locale)));
  }
  if (trace.statusEzmaxFlat) {
    statusPanels_->setText(flatPanel, FromStd(EzMaxFlatPanelText(params, locale)));
  }
  if (trace.statusEzmaxCylinder) {
    statusPanels_->setText(cylinderPanel, FromStd(EzMaxCylinderPanelText(params, locale)));
  }
}

void MainWindow::clearStatusValues() {
  for (const int panel : kResultPanels) statusPanels_->setText(panel, {});
}

void MainWindow::showResultsOf(const InputTexts& input) {
  ModelParams params;
  ComputeTrace trace;
  try {
    ComputeParameters(input, params, trace);
  } catch (const std::exception&) {
    // The steps before the failure are shown; Пуск tells why.
  }
  showComputation(input, trace, params);
}

// The whole picture for the paint box's current size, with an empty graph box.
void MainWindow::paintScene() {
  const QSize size = paintBox_->size();
  if (picture_.size() != size.expandedTo({1, 1})) {
    picture_ = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
  }
  const PictureStyle& style = pictureStyle();
  const SceneState state{size.width(),
                         size.height(),
                         style.background,
                         run_->latch() == Latch::Start,
                         run_->latch() == Latch::Stop,
                         style};
  picture_.fill(ToQColor(state.background));
  {
    QPainter painter(&picture_);
    QPainterCanvas canvas(painter);
    DrawScene(canvas, state, geometry_);
  }
  paintBox_->update();
  showSectionFrame();
  showWindingFrame();
  describePicture();
}

// A new size of the paint box needs the scene laid out anew; the resize that
// comes when the window is first shown keeps the size the picture was drawn for.
void MainWindow::onPaintBoxResized() {
  if (paintBox_->size().expandedTo({1, 1}) != picture_.size()) run_->clearBox();
}

// One animation frame at the run's model time, with the views chosen in
// «Вид»: the graph box wiped unless wipeBox is false, and the curves of that
// instant drawn into it.
void MainWindow::drawAnimationFrame(int frame, bool wipeBox) {
  QPainter painter(&picture_);
  QPainterCanvas canvas(painter);
  DrawFrame(canvas, geometry_,
            FrameContent{run_->params(), inputs_->geometry(), frame, run_->profile(), frameViews(),
                         wipeBox, false, pictureStyle()},
            InterfaceTextLocale());
}

void MainWindow::showFrame() {
  paintBox_->update();
  showSectionFrame();
  showWindingFrame();
}

void MainWindow::onNextFrameTriggered() { run_->step(+1); }

void MainWindow::onPreviousFrameTriggered() { run_->step(-1); }

// What the picture shows, for screen readers: whether a run is going, the
// geometry, and the instant of the curves on screen, if any. It changes with
// the run's state (start, pause, a step, the end) and the geometry, never
// with the frames of a running animation, which would be read out many times
// a second.
void MainWindow::describePicture() {
  const bool running = run_->isAnimating();
  QString run = tr("Процесс не идёт.");
  if (run_->holdsInputs()) {
    run = running ? tr("Процесс идёт.") : tr("Процесс приостановлен.");
  }
  const Geometry conductor = inputs_->geometry();
  const QString geometry =
      conductor == Geometry::Typed ? tr("обе кривые") : paramPanel_->geometryName(conductor);
  QString curves = tr("График пуст.");
  if (running) {
    curves = tr("Кривые Ez/EzMax меняются со временем.");
  } else if (const std::optional<int> frame = run_->shownFrame()) {
    curves = tr("Кривые Ez/EzMax в момент %1, %2.")
                 .arg(FromStd(ModelTimeText(run_->params().ModelTime, InterfaceTextLocale())),
                      FromStd(FrameNumberText(*frame, InterfaceTextLocale())));
  }
  paintBox_->setAccessibleDescription(tr("%1 Геометрия: %2. %3").arg(run, geometry, curves));
}

}  // namespace skin
