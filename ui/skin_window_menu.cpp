// The main menu: the teaching documents, the information windows and exit.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "document_opener.h"
#include "info_texts.h"
#include "o_prog_window.h"
#include "raz_window.h"
#include "skin_window.h"

namespace skin {
namespace {

QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

}  // namespace

void TfrmSkin::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  opener_ = OpenDocumentWithDesktop;

  QMenu* file = AddMenu(bar, "N1", QStringLiteral("Файл"));
  QMenu* theory = AddMenu(file, "MmSTeori", QStringLiteral("Теория"));
  QMenu* flat = AddMenu(theory, "N5", QStringLiteral("Плоская геометрия"));
  QMenu* cylinder = AddMenu(theory, "N7", QStringLiteral("Цилиндрическая геометрия"));
  const auto document = [this](QMenu* menu, const char* name, const QString& caption, const char* path) {
    QAction* item = AddItem(menu, name, caption);
    connect(item, &QAction::triggered, this, [this, path] { OpenDocument(path); });
    return item;
  };
  document(flat, "tp11", QStringLiteral("часть 1"), "Files/t_p_1.pdf");
  document(flat, "tp21", QStringLiteral("часть 2"), "Files/t_p_2.pdf");
  document(flat, "tp31", QStringLiteral("часть 3"), "Files/t_p_3.pdf");
  document(cylinder, "tc11", QStringLiteral("часть 1"), "Files/t_c_1.pdf");
  document(cylinder, "tc21", QStringLiteral("часть 2"), "Files/t_c_2.pdf");
  document(cylinder, "tc31", QStringLiteral("часть 3"), "Files/t_c_3.pdf");
  theory->addMenu(flat);
  theory->addMenu(cylinder);
  file->addMenu(theory);
  document(file, "N4", QStringLiteral("Справка"), "Files/spravka.pdf");
  AddSeparator(file, "N3");
  connect(AddItem(file, "N6", QStringLiteral("Выход")), &QAction::triggered, this, &TfrmSkin::N6Click);
  bar->addMenu(file);

  QMenu* help = AddMenu(bar, "N2", QStringLiteral("Помощь"));
  document(help, "MmSPomosh", QStringLiteral("Управление"), "Files/uprav.pdf")->setShortcut(Qt::Key_F1);
  AddSeparator(help, "N8");
  QMenu* authors = AddMenu(help, "MmSAvtor", QStringLiteral("Авторы"));
  connect(AddItem(authors, "MmSAvtRuk", QStringLiteral("Руководитель проекта")), &QAction::triggered, this,
          &TfrmSkin::MmSAvtRukClick);
  connect(AddItem(authors, "MmSAvRAzrab", QStringLiteral("Программист")), &QAction::triggered, this,
          &TfrmSkin::MmSAvRAzrabClick);
  help->addMenu(authors);
  connect(AddItem(help, "MmSOpr", QStringLiteral("О программе")), &QAction::triggered, this,
          &TfrmSkin::MmSOprClick);
  connect(AddItem(help, "N9", QStringLiteral("История версий")), &QAction::triggered, this, &TfrmSkin::N9Click);
  bar->addMenu(help);
}

void TfrmSkin::SetInfoWindows(TFRaz* authors, TO_prog* about) {
  authors_ = authors;
  about_ = about;
}

void TfrmSkin::SetDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }

void TfrmSkin::OpenDocument(const char* relativePath) { opener_(QString::fromLatin1(relativePath)); }

void TfrmSkin::MmSAvtRukClick() {
  if (authors_) authors_->ShowLeader();
}

void TfrmSkin::MmSAvRAzrabClick() {
  if (authors_) authors_->ShowProgrammer();
}

void TfrmSkin::MmSOprClick() {
  if (about_) about_->ShowText(QStringLiteral("О программе"), AboutText());
}

void TfrmSkin::N9Click() {
  if (about_) about_->ShowText(QStringLiteral("История версий"), VersionHistoryText());
}

void TfrmSkin::N6Click() {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"),
                  QStringLiteral("Вы действительно хотите выйти из программы ?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  if (box.exec() == QMessageBox::Yes) close();
}

}  // namespace skin
