#include "files/builtin_activities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace skin {

QStringList BuiltInActivities() {
  const QDir folder{QString::fromLatin1(kBuiltInActivityFolder)};
  QStringList paths;
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    paths << folder.filePath(name);
  }
  return paths;
}

QString BuiltInActivityTitle(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.read(kLargestActivityFile))
      .object()
      .value("title")
      .toString();
}

ActivityReading ReadBuiltInActivity(const QString& path) {
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  if (!file.open(QIODevice::ReadOnly)) return ParseActivity({}, name);
  return ParseActivity(file.read(kLargestActivityFile + 1), name);
}

}  // namespace skin
