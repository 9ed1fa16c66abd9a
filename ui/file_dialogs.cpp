#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "ui/remembered_settings.h"

namespace skin {
namespace {

const QString kLastFolderKey = QStringLiteral("lastFolder");

// "Рисунок SVG (*.svg)" -> "svg"
QString SuffixOf(const QString& nameFilter) {
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
  return pattern.match(nameFilter).captured(1);
}

}  // namespace

QString AskFileName(QWidget* parent, const FileQuestion& question, QString* chosenFilter) {
  const QString folder = RememberedFolder(kLastFolderKey).value_or(QDir::homePath());
  QFileDialog dialog(parent, question.caption, folder);
  dialog.setObjectName(QLatin1String(question.objectName));
  dialog.setAccessibleName(question.caption);
  dialog.setNameFilters(question.nameFilters);
  dialog.setDefaultSuffix(SuffixOf(question.nameFilters.value(0)));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  if (question.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(question.suggestedName);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  QSettings().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
  if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
  return path;
}

QString SavedType(const QString& path, const QStringList& nameFilters,
                  const QString& chosenFilter) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const QString& filter : nameFilters) {
    if (SuffixOf(filter) == suffix) return suffix;
  }
  return SuffixOf(chosenFilter);
}

}  // namespace skin
