// «Вид › Язык»: the interface's language, remembered for the next start.
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"

namespace skin {

// Each language is named in its own tongue, so that a user who cannot read
// the other one still finds theirs. The item checked is the language the
// program runs in.
void MainWindow::createLanguageItems() {
  AddSeparator(viewMenu_, names::kLanguageSeparator);
  QMenu* menu = AddMenu(viewMenu_, names::kLanguageMenu, tr("&Язык"));
  auto* group = new QActionGroup(menu);
  const InterfaceLanguage running = StartLanguage();
  const struct {
    const char* name;
    QString caption;
    InterfaceLanguage language;
  } items[] = {{names::kRussianItem, QStringLiteral("&Русский"), InterfaceLanguage::Russian},
               {names::kEnglishItem, QStringLiteral("&English"), InterfaceLanguage::English}};
  for (const auto& item : items) {
    QAction* action = AddItem(menu, item.name, item.caption);
    action->setCheckable(true);
    action->setChecked(item.language == running);
    action->setData(static_cast<int>(item.language));
    group->addAction(action);
  }
  connect(group, &QActionGroup::triggered, this, &MainWindow::onLanguageChosen);
  viewMenu_->addMenu(menu);
}

void MainWindow::onLanguageChosen(QAction* item) {
  RememberLanguage(static_cast<InterfaceLanguage>(item->data().toInt()));
  QMessageBox::information(this, tr("Язык"),
                           tr("Язык интерфейса сменится при следующем запуске программы."));
}

}  // namespace skin
