#include "ui/document_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace skin {

QString LocateDocument(const QString& relativePath, const QStringList& dataFolders) {
  const QFileInfo here(QDir::current(), relativePath);
  if (here.isFile()) return here.absoluteFilePath();
  for (const QString& folder : dataFolders) {
    const QFileInfo there(QDir(folder), relativePath);
    if (there.isFile()) return there.absoluteFilePath();
  }
  return here.absoluteFilePath();
}

QStringList ProgramDataFolders() {
  const QString bin = QCoreApplication::applicationDirPath();
  return {bin, QDir(bin).absoluteFilePath(QStringLiteral("../share/skin-effect"))};
}

bool OpenDocumentWithDesktop(const QString& relativePath) {
  return QDesktopServices::openUrl(
      QUrl::fromLocalFile(LocateDocument(relativePath, ProgramDataFolders())));
}

}  // namespace skin
