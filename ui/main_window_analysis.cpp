// The «Анализ» menu: the frequency response, the hollow conductor, the winding
// and the switch-on.
#include <QLineEdit>

#include "model/model_error.h"
#include "model/number_text.h"
#include "run/run_controller.h"

#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/paint_box.h"
#include "ui/parameter_panel.h"
#include "ui/switch_on_window.h"
#include "ui/tube_window.h"
#include "ui/winding_window.h"
#include "ui/window_placement.h"

namespace skin {

void MainWindow::createAnalysisItems() {
  connect(AddItem(analysisMenu_, names::kFrequencyResponseItem, tr("&Частотные характеристики…")),
          &QAction::triggered, this, &MainWindow::onFrequencyResponseTriggered);
  connect(AddItem(analysisMenu_, names::kTubeItem, tr("&Полый проводник…")), &QAction::triggered,
          this, &MainWindow::onTubeTriggered);
  connect(AddItem(analysisMenu_, names::kWindingItem, tr("&Обмотка (эффект близости)…")),
          &QAction::triggered, this, &MainWindow::onWindingTriggered);
  connect(inputs_, &Inputs::changed, this, &MainWindow::showWindingFrame);
  connect(AddItem(analysisMenu_, names::kSwitchOnItem, tr("&Включение тока…")), &QAction::triggered,
          this, &MainWindow::onSwitchOnTriggered);
}

// One window, made the first time and shown again after that.
void MainWindow::onFrequencyResponseTriggered() {
  if (!frequencyWindow_) {
    frequencyWindow_ = new FrequencyWindow(this);
    frequencyWindow_->setPictureStyle(pictureStyle());
    frequencyWindow_->setAnswersHidden(answersHidden_);
    followInputs(frequencyWindow_);
    OpenBeside(frequencyWindow_, this, {paintBox_, paramPanel_->resultGroup()});
  }
  frequencyWindow_->showInFront();
}

void MainWindow::onTubeTriggered() {
  if (!tubeWindow_) {
    tubeWindow_ = new TubeWindow(this);
    tubeWindow_->setPictureStyle(pictureStyle());
    tubeWindow_->setAnswersHidden(answersHidden_);
    followInputs(tubeWindow_);
    OpenBeside(tubeWindow_, this, {paintBox_, paramPanel_->resultGroup()});
  }
  tubeWindow_->showInFront();
  showTubeFrame();
}

// Without a frame of the run in the box, the tube shows the inputs at rest
// as its curves read them, up to any R/delta they can hold.
void MainWindow::showTubeFrame() {
  if (!tubeWindow_ || !tubeWindow_->isVisible()) return;
  if (const std::optional<int> frame = run_->shownFrame()) {
    tubeWindow_->showInstant(run_->params(), *frame);
  } else {
    tubeWindow_->showInputsAtRest();
  }
}

// The windows that read the inputs follow every change of them, typed,
// pasted or set by the program. A window that refuses the inputs says why
// and keeps the numbers of the last ones it took: given the settled inputs
// first, it keeps theirs, never those of a half-typed text on the way.
template <typename Window>
void MainWindow::followInputs(Window* window) const {
  if (!window) return;
  if (inputs_->settledTexts() != inputs_->texts()) window->setInputs(inputs_->settledTexts());
  window->setInputs(inputs_->texts());
}

void MainWindow::followInputs() {
  followInputs(frequencyWindow_);
  followInputs(tubeWindow_);
  followInputs(switchOnWindow_);
}

// The winding starts, the first time it is ever opened, from the slab's h,
// so that one layer shows the flat conductor's own Rac/Rdc.
void MainWindow::onWindingTriggered() {
  if (!windingWindow_) {
    double thickness = 0;
    try {
      thickness = StoreDouble(ReadNumber(inputs_->texts().radius));
    } catch (const ModelError&) {
    }
    windingWindow_ = new WindingWindow(thickness, this);
    windingWindow_->setPictureStyle(pictureStyle());
    windingWindow_->setAnswersHidden(answersHidden_);
    OpenBeside(windingWindow_, this, {paintBox_, paramPanel_->resultGroup()});
  }
  windingWindow_->showInFront();
  showWindingFrame();
}

// The winding shows the frame in the graph box at the run's skin depth;
// while the box is empty, the instant t = 0 of the inputs as they stand.
void MainWindow::showWindingFrame() {
  if (!windingWindow_ || !windingWindow_->isVisible()) return;
  if (const std::optional<int> frame = run_->shownFrame()) {
    windingWindow_->showInstant(run_->params().SkinDepth, *frame);
  } else {
    windingWindow_->showInputs(inputs_->texts());
  }
}

void MainWindow::onSwitchOnTriggered() {
  if (!switchOnWindow_) {
    switchOnWindow_ = new SwitchOnWindow(this);
    switchOnWindow_->setPictureStyle(pictureStyle());
    switchOnWindow_->setAnswersHidden(answersHidden_);
    followInputs(switchOnWindow_);
    OpenBeside(switchOnWindow_, this, {paintBox_, paramPanel_->resultGroup()});
  }
  switchOnWindow_->showInFront();
}

}  // namespace skin
