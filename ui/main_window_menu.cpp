// The main menu: the teaching documents, the frequency response, the
// information windows and exit.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "ui/about_window.h"
#include "ui/authors_window.h"
#include "ui/document_opener.h"
#include "ui/info_texts.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/teaching_documents.h"

namespace skin {

void MainWindow::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QLatin1String(names::kMainMenu));
  // The default opener; setDocumentOpener may replace it later, and openDocument calls whichever
  // is set, so it must not be left empty.
  opener_ = OpenDocumentWithDesktop;

  // AddMenu only creates a menu parented to its widget; each menu is attached with addMenu after
  // its items are in, which fixes its place among its siblings.
  QMenu* file = AddMenu(bar, names::kFileMenu, tr("&Файл"));
  createFileItems(file);
  QMenu* theory = AddMenu(file, names::kTheoryMenu, tr("&Теория"));
  QMenu* flat = AddMenu(theory, names::kFlatTheoryMenu, tr("&Плоская геометрия"));
  QMenu* cylinder = AddMenu(theory, names::kCylinderTheoryMenu, tr("&Цилиндрическая геометрия"));
  // Adds an item that opens the document at path; the handler keeps the raw pointer, so every path
  // passed must outlive the item.
  const auto document = [this](QMenu* menu, const char* name, const QString& caption,
                               const char* path) {
    QAction* item = AddItem(menu, name, caption);
    connect(item, &QAction::triggered, this, [this, path] { openDocument(path); });
    return item;
  };
  document(flat, names::kFlatTheory1, tr("часть &1"), documents::kFlatPart1);
  document(flat, names::kFlatTheory2, tr("часть &2"), documents::kFlatPart2);
  document(flat, names::kFlatTheory3, tr("часть &3"), documents::kFlatPart3);
  document(cylinder, names::kCylinderTheory1, tr("часть &1"), documents::kCylinderPart1);
  document(cylinder, names::kCylinderTheory2, tr("часть &2"), documents::kCylinderPart2);
  document(cylinder, names::kCylinderTheory3, tr("часть &3"), documents::kCylinderPart3);
  theory->addMenu(flat);
  theory->addMenu(cylinder);
  AddSeparator(theory, names::kTheorySeparator);
  document(theory, names::kTubeTheoryItem, tr("П&олый проводник"), documents::kTubeTheory);
  document(theory, names::kWindingTheoryItem, tr("&Эффект близости в обмотках"),
           documents::kWindingTheory);
  document(theory, names::kSwitchOnTheoryItem, tr("&Включение тока: диффузия поля"),
           documents::kSwitchOnTheory);
  file->addMenu(theory);
  document(file, names::kReferenceItem, tr("Спр&авка"), documents::kReference);
  AddSeparator(file, names::kExitSeparator);
  connect(AddItem(file, names::kExitItem, tr("&Выход")), &QAction::triggered, this,
          &MainWindow::onExitTriggered);
  bar->addMenu(file);

  // viewMenu_ is set before createViewItems, which adds its items into it; materialMenu_ below
  // likewise precedes createMaterialItems.
  viewMenu_ = AddMenu(bar, names::kViewMenu, tr("&Вид"));
  createViewItems();
  createLanguageItems();
  bar->addMenu(viewMenu_);
  materialMenu_ = AddMenu(bar, names::kMaterialMenu, tr("&Материал"));
  createMaterialItems();
  bar->addMenu(materialMenu_);
  analysisMenu_ = AddMenu(bar, names::kAnalysisMenu, tr("&Анализ"));
  createAnalysisItems();
  bar->addMenu(analysisMenu_);
  activityMenu_ = AddMenu(bar, names::kActivityMenu, tr("&Занятия"));
  createActivityItems();
  bar->addMenu(activityMenu_);

  QMenu* help = AddMenu(bar, names::kHelpMenu, tr("&Помощь"));
  // The guide's language is chosen once, here: the path is captured in the item's handler, so a
  // later change of ShownLanguage leaves the item as it was built.
  const bool english = ShownLanguage() == InterfaceLanguage::English;
  document(help, names::kUserGuideItem, tr("&Управление"),
           english ? documents::kUserGuideEnglish : documents::kUserGuide)
      ->setShortcut(Qt::Key_F1);
  AddSeparator(help, names::kHelpSeparator);
  QMenu* authors = AddMenu(help, names::kAuthorsMenu, tr("&Авторы"));
  connect(AddItem(authors, names::kLeaderItem, tr("&Руководитель проекта")), &QAction::triggered,
          this, &MainWindow::onLeaderTriggered);
  connect(AddItem(authors, names::kProgrammerItem, tr("&Программист")), &QAction::triggered, this,
          &MainWindow::onProgrammerTriggered);
  help->addMenu(authors);
  connect(AddItem(help, names::kAboutItem, tr("&О программе")), &QAction::triggered, this,
          &MainWindow::onAboutTriggered);
  connect(AddItem(help, names::kVersionHistoryItem, tr("&История версий")), &QAction::triggered,
          this, &MainWindow::onVersionHistoryTriggered);
  bar->addMenu(help);
}

void MainWindow::setDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }

void MainWindow::openDocument(const char* relativePath) {
  // The path is converted as Latin-1, so it must hold only such characters.
  opener_(QString::fromLatin1(relativePath));
}

AuthorsWindow& MainWindow::authorsWindow() {
  // Created on first use and then kept; both author items share this one window.
  if (!authors_) authors_ = std::make_unique<AuthorsWindow>();
  return *authors_;
}

AboutWindow& MainWindow::aboutWindow() {
  // One window serves both About and the version history, each call replacing the title and text
  // it shows.
  if (!about_) about_ = std::make_unique<AboutWindow>();
  return *about_;
}

void MainWindow::onLeaderTriggered() { authorsWindow().showLeader(); }

void MainWindow::onProgrammerTriggered() { authorsWindow().showProgrammer(); }

void MainWindow::onAboutTriggered() { aboutWindow().showText(tr("О программе"), AboutText()); }

void MainWindow::onVersionHistoryTriggered() {
  aboutWindow().showText(tr("История версий"), VersionHistoryText());
}

void MainWindow::onExitTriggered() {
  QMessageBox box(QMessageBox::Warning, tr("Предупреждение"),
                  tr("Вы действительно хотите выйти из программы ?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  // Enter confirms and Escape declines; exec blocks until the user answers, and close() runs only
  // on Yes.
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  if (box.exec() == QMessageBox::Yes) close();
}

}  // namespace skin
