// The window's side of the inputs: the status panels that follow the
// geometry, the menu items locked with the inputs, and the views outside the
// parameter panel that follow every change of them.
#include <QActionGroup>

#include "ui/main_window.h"
#include "ui/parameter_panel.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

constexpr int kGeometryPanel = 3;
constexpr int kRemarkPanel = 4;

}  // namespace

void MainWindow::createInputs() {
  inputs_ = new Inputs(this);
  connect(inputs_, &Inputs::changed, this, &MainWindow::showInputs);
  connect(inputs_, &Inputs::lockChanged, this,
          [this](bool locked) { setInputItemsEnabled(!locked); });
}

// Every view outside the parameter panel that follows the inputs is brought
// up to date with them as they stand.
void MainWindow::showInputs() {
  showGeometryIndex();
  checkMatchingMaterial();
  followInputs();
  showSectionFrame();
  describePicture();
}

void MainWindow::setInputItemsEnabled(bool enabled) {
  materialItems_->setEnabled(enabled);
  openParametersItem_->setEnabled(enabled);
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
  const Geometry geometry = inputs_->geometry();
  statusPanels_->setText(kGeometryPanel, tr("%1-геометрия %2")
                                             .arg(static_cast<int>(geometry))
                                             .arg(paramPanel_->geometryName(geometry)));
}

}  // namespace skin
