// The «Анализ» menu: the frequency response and the hollow conductor.
#include <QGroupBox>

#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/tube_window.h"
#include "ui/window_placement.h"

namespace skin {

void MainWindow::createAnalysisItems() {
  connect(AddItem(analysisMenu_, names::kFrequencyResponseItem, tr("&Частотные характеристики…")),
          &QAction::triggered, this, &MainWindow::onFrequencyResponseTriggered);
  connect(AddItem(analysisMenu_, names::kTubeItem, tr("&Полый проводник…")), &QAction::triggered,
          this, &MainWindow::onTubeTriggered);
}

// One window, made the first time and shown again after that.
void MainWindow::onFrequencyResponseTriggered() {
  if (!frequencyWindow_) {
    frequencyWindow_ = new FrequencyWindow(this);
    frequencyWindow_->setInputs(inputs_->texts());
    OpenBeside(frequencyWindow_, this, resultGroup_);
  }
  frequencyWindow_->showInFront();
}

void MainWindow::onTubeTriggered() {
  if (!tubeWindow_) {
    tubeWindow_ = new TubeWindow(this);
    tubeWindow_->setInputs(inputs_->texts());
    OpenBeside(tubeWindow_, this, resultGroup_);
  }
  tubeWindow_->showInFront();
  showTubeFrame();
}

void MainWindow::showTubeFrame() {
  if (!tubeWindow_ || !tubeWindow_->isVisible()) return;
  const ShownInstant instant = shownInstant();
  if (instant.message.isEmpty()) {
    tubeWindow_->showInstant(instant.params, instant.frame);
  } else {
    tubeWindow_->showMessage(instant.message);
  }
}

// The frequency response follows every change of the inputs it reads, typed,
// pasted or set by the program.
void MainWindow::followInputs() {
  if (frequencyWindow_) frequencyWindow_->setInputs(inputs_->texts());
  if (tubeWindow_) tubeWindow_->setInputs(inputs_->texts());
}

}  // namespace skin
