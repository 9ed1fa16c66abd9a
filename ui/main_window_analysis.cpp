// The «Анализ» menu: the frequency response and the winding.
#include <QGroupBox>
#include <QLineEdit>

#include "model/model_error.h"
#include "model/number_text.h"
#include "run/run_controller.h"

#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/winding_window.h"
#include "ui/window_placement.h"

namespace skin {

void MainWindow::createAnalysisItems() {
  connect(AddItem(analysisMenu_, names::kFrequencyResponseItem, tr("&Частотные характеристики…")),
          &QAction::triggered, this, &MainWindow::onFrequencyResponseTriggered);
  connect(AddItem(analysisMenu_, names::kWindingItem, tr("&Обмотка (эффект близости)…")),
          &QAction::triggered, this, &MainWindow::onWindingTriggered);
  for (QLineEdit* field : {frequencyEdit_, conductivityEdit_, permeabilityEdit_}) {
    connect(field, &QLineEdit::textChanged, this, &MainWindow::showWindingFrame);
  }
}

// One window, made the first time and shown again after that.
void MainWindow::onFrequencyResponseTriggered() {
  if (!frequencyWindow_) {
    frequencyWindow_ = new FrequencyWindow(this);
    frequencyWindow_->setInputs(currentInput());
    OpenBeside(frequencyWindow_, this, resultGroup_);
  }
  frequencyWindow_->showInFront();
}

// The frequency response follows every change of the inputs it reads, typed,
// pasted or set by the program.
void MainWindow::followInputs() {
  if (frequencyWindow_) frequencyWindow_->setInputs(currentInput());
}

// The winding starts, the first time it is ever opened, from the slab's h,
// so that one layer shows the flat conductor's own Rac/Rdc.
void MainWindow::onWindingTriggered() {
  if (!windingWindow_) {
    double thickness = 0;
    try {
      thickness = StoreDouble(ReadNumber(currentInput().radius));
    } catch (const ModelError&) {
    }
    windingWindow_ = new WindingWindow(thickness, this);
    OpenBeside(windingWindow_, this, resultGroup_);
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
    windingWindow_->showInputs(currentInput());
  }
}

}  // namespace skin
