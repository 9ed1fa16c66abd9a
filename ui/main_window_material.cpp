// The «Материал» menu: presets of the conductor's material. A preset fills in
// the conductivity and the permeability and nothing else; the item whose
// values the two fields hold is checked.
#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include "model/materials.h"
#include "model/number_text.h"
#include "ui/interface_language.h"
#include "ui/interface_locale.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"

namespace skin {
namespace {

// A text of the table, marked for translation, in the interface's language.
QString Translated(std::string_view text) {
  // Looks the table's text up under kMaterialsContext, so the names, sources and remarks of the
  // table are translated apart from this window's own texts.
  return QCoreApplication::translate(kMaterialsContext, text.data());
}

// A value of the table with the interface's decimal separator.
QString Number(std::string_view text) {
  // Every occurrence of the table's separator becomes the interface's one; a value without it
  // stays as it is.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .replace(QLatin1Char(kDecimalSeparator), QLatin1Char(InterfaceDecimalSeparator()));
}

QString Values(const Material& material) {
  return QCoreApplication::translate("skin::MainWindow", "σ = %1 См/м, μ = %2 (при 20 °C)")
      .arg(Number(material.conductivity), Number(material.permeability));
}

QString ToolTip(const Material& material) {
  QString tip = QCoreApplication::translate("skin::MainWindow", "%1\nИсточник: %2")
                    .arg(Values(material), Translated(material.source));
  // An empty remark adds nothing; the tooltip puts each part on a line of its own.
  if (!material.remark.empty()) tip += QLatin1Char('\n') + Translated(material.remark);
  return tip;
}

QString StatusTip(const Material& material) {
  QString tip = QCoreApplication::translate("skin::MainWindow", "%1. Источник: %2")
                    .arg(Values(material), Translated(material.source));
  // The status tip keeps everything on one line, joining the parts with ". " where the tooltip
  // breaks lines.
  if (!material.remark.empty()) tip += QStringLiteral(". ") + Translated(material.remark);
  return tip;
}

}  // namespace

void MainWindow::createMaterialItems() {
  materialMenu_->setToolTipsVisible(true);
  materialItems_ = new QActionGroup(this);
  // ExclusiveOptional keeps at most one item checked and also allows none, which
  // checkMatchingMaterial needs when the fields match no preset.
  materialItems_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const std::span<const Material> materials = Materials();
  // Collects the access keys chosen so far, so that each item gets a letter no earlier item took.
  QString keys;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    QAction* item =
        materialMenu_->addAction(WithFreeAccessKey(Translated(materials[i].name), keys));
    item->setObjectName(QLatin1String(names::kMaterialItem) + QString::number(i));
    item->setCheckable(true);
    item->setActionGroup(materialItems_);
    item->setToolTip(ToolTip(materials[i]));
    item->setStatusTip(StatusTip(materials[i]));
    // The index is captured by value, so each item's handler names the preset at the same position
    // in Materials().
    connect(item, &QAction::triggered, this, [this, i] { onMaterialTriggered(i); });
  }
}

void MainWindow::onMaterialTriggered(std::size_t index) {
  const Material& material = Materials()[index];
  InputTexts texts = inputs_->texts();
  texts.conductivity = material.conductivity;
  texts.permeability = material.permeability;
  inputs_->setTexts(texts);
  // Triggering a checkable item has already toggled it; for example, clicking the checked item
  // unchecks it, and this call checks it again because the fields now hold its values.
  checkMatchingMaterial();
}

void MainWindow::checkMatchingMaterial() {
  const std::optional<std::size_t> match =
      MatchingMaterial(inputs_->texts().conductivity, inputs_->texts().permeability);
  const QList<QAction*> items = materialItems_->actions();
  for (qsizetype i = 0; i < items.size(); ++i) {
    // Item i stands for preset i because the items were added in table order; with no match every
    // item is unchecked.
    items[i]->setChecked(match && *match == static_cast<std::size_t>(i));
  }
}

}  // namespace skin
