// The «Анализ» menu: the frequency response.
#include <QGroupBox>

#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/window_placement.h"

namespace skin {

void MainWindow::createAnalysisItems() {
  connect(AddItem(analysisMenu_, names::kFrequencyResponseItem, tr("&Частотные характеристики…")),
          &QAction::triggered, this, &MainWindow::onFrequencyResponseTriggered);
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

// The frequency response follows every change of the inputs it reads, typed,
// pasted or set by the program.
void MainWindow::followInputs() {
  if (frequencyWindow_) frequencyWindow_->setInputs(inputs_->texts());
}

}  // namespace skin
