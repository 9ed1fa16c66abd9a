// The geometry selector and the status panels that follow it.
#include <QComboBox>
#include <QLineEdit>

#include "scene.h"
#include "skin_window.h"
#include "status_panels.h"

namespace skin {
namespace {

constexpr int kGeometryPanel = 3;
constexpr int kRemarkPanel = 4;

}  // namespace

void TfrmSkin::ComboBox1Change() {
  ShowGeometryIndex();
  const int index = ComboBox1->currentIndex();
  QString remark;
  if (index == kComparisonGeometry) {
    remark = QStringLiteral("сравнение двух геометрий");
  } else if (index != kCylinderGeometry) {
    remark = QStringLiteral("по умолчанию");
  }
  StatusBar1->SetText(kRemarkPanel, remark);
}

// A text typed into the selector is no item: the index becomes -1 and the
// text stays as typed.
void TfrmSkin::ComboBox1Edited() {
  QLineEdit* edit = ComboBox1->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  if (ComboBox1->currentIndex() != -1) {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
  }
  ComboBox1Change();
}

void TfrmSkin::ShowGeometryIndex() {
  const int index = ComboBox1->currentIndex();
  StatusBar1->SetText(kGeometryPanel, QStringLiteral("%1-геометрия %2")
                                          .arg(index)
                                          .arg(index >= 0 ? ComboBox1->itemText(index) : QString()));
}

}  // namespace skin
