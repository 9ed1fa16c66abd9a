// The geometry selector and the status panels that follow it.
#include <QComboBox>
#include <QLineEdit>

#include "picture/scene.h"
#include "ui/main_window.h"
#include "ui/status_panels.h"

namespace skin {
namespace {

constexpr int kGeometryPanel = 3;
constexpr int kRemarkPanel = 4;

}  // namespace

void MainWindow::onGeometryActivated() {
  showGeometryIndex();
  const int index = geometrySelector_->currentIndex();
  QString remark;
  if (index == kComparisonGeometry) {
    remark = QStringLiteral("сравнение двух геометрий");
  } else if (index != kCylinderGeometry) {
    remark = QStringLiteral("по умолчанию");
  }
  statusPanels_->setText(kRemarkPanel, remark);
  showSectionFrame();
  describePicture();
}

// A text typed into the selector is no item: the index becomes -1 and the
// text stays as typed.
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

void MainWindow::showGeometryIndex() {
  const int index = geometrySelector_->currentIndex();
  statusPanels_->setText(kGeometryPanel,
                         QStringLiteral("%1-геометрия %2")
                             .arg(index)
                             .arg(index >= 0 ? geometrySelector_->itemText(index) : QString()));
}

}  // namespace skin
