// The window's side of the inputs: the five fields and the geometry selector
// bound to the inputs record, the status panels that follow the geometry, and
// the locks that keep the inputs still while a run or an activity holds them.
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>

#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

constexpr int kGeometryPanel = 3;
constexpr int kRemarkPanel = 4;

}  // namespace

void MainWindow::createInputs() {
  inputs_ = new Inputs(this);
  connect(inputs_, &Inputs::changed, this, &MainWindow::showInputs);
  connect(inputs_, &Inputs::lockChanged, this, [this](bool locked) { setInputsEnabled(!locked); });
}

const MainWindow::InputRow& MainWindow::inputRow(std::string InputTexts::*field) const {
  const auto* place = std::find(std::begin(kInputFields), std::end(kInputFields), field);
  return inputRows_[static_cast<std::size_t>(place - std::begin(kInputFields))];
}

// The fields and the selector show the inputs as they stand, and every view
// that follows them is brought up to date. A field keeps its cursor and its
// undo history while it already holds its text, as it does while typing.
void MainWindow::showInputs() {
  for (std::size_t i = 0; i < inputRows_.size(); ++i) {
    const QString text =
        ShownFieldText(inputs_->texts().*kInputFields[i], InterfaceDecimalSeparator());
    if (inputRows_[i].field->text() != text) inputRows_[i].field->setText(text);
  }
  const int index = static_cast<int>(inputs_->geometry());
  if (geometrySelector_->currentIndex() != index) {
    geometrySelector_->setCurrentIndex(index);
    showGeometryRemark();
  }
  showGeometryIndex();
  checkMatchingMaterial();
  followInputs();
  showSectionFrame();
  describePicture();
}

void MainWindow::setInputsEnabled(bool enabled) {
  for (const InputRow& row : inputRows_) row.field->setEnabled(enabled);
  geometrySelector_->setEnabled(enabled);
  materialItems_->setEnabled(enabled);
  openParametersItem_->setEnabled(enabled);
}

void MainWindow::onGeometryActivated() {
  inputs_->setGeometry(static_cast<Geometry>(geometrySelector_->currentIndex()));
  showGeometryRemark();
}

// A text typed into the selector is no item: the geometry becomes Typed and
// the text stays as typed.
void MainWindow::onGeometryTextEdited() {
  QLineEdit* edit = geometrySelector_->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  if (geometrySelector_->currentIndex() != -1) {
    const QSignalBlocker blocker(geometrySelector_);
    geometrySelector_->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
  }
  onGeometryActivated();
}

// The remark of a geometry picked by the user or set by a file or an
// activity; the window starts without one.
void MainWindow::showGeometryRemark() {
  QString remark;
  if (inputs_->geometry() == Geometry::Comparison) {
    remark = tr("сравнение двух геометрий");
  } else if (inputs_->geometry() != Geometry::Cylinder) {
    remark = tr("по умолчанию");
  }
  statusPanels_->setText(kRemarkPanel, remark);
}

void MainWindow::showGeometryIndex() {
  const int index = static_cast<int>(inputs_->geometry());
  statusPanels_->setText(kGeometryPanel,
                         tr("%1-геометрия %2")
                             .arg(index)
                             .arg(index >= 0 ? geometrySelector_->itemText(index) : QString()));
}

}  // namespace skin
