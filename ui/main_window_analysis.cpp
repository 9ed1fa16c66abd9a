// The «Анализ» menu: the frequency response and the switch-on.
#include <QGroupBox>

#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/switch_on_window.h"
#include "ui/window_placement.h"

namespace skin {

void MainWindow::createAnalysisItems() {
  connect(AddItem(analysisMenu_, names::kFrequencyResponseItem, tr("&Частотные характеристики…")),
          &QAction::triggered, this, &MainWindow::onFrequencyResponseTriggered);
  connect(AddItem(analysisMenu_, names::kSwitchOnItem, tr("&Включение тока…")), &QAction::triggered,
          this, &MainWindow::onSwitchOnTriggered);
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

void MainWindow::onSwitchOnTriggered() {
  if (!switchOnWindow_) {
    switchOnWindow_ = new SwitchOnWindow(this);
    switchOnWindow_->setInputs(currentInput());
    OpenBeside(switchOnWindow_, this, resultGroup_);
  }
  switchOnWindow_->showInFront();
}

// The frequency response and the switch-on follow every change of the inputs it reads, typed,
// pasted or set by the program.
void MainWindow::followInputs() {
  if (frequencyWindow_) frequencyWindow_->setInputs(currentInput());
  if (switchOnWindow_) switchOnWindow_->setInputs(currentInput());
}

}  // namespace skin
