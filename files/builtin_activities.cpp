/*
 * Lists the built-in activities from the resource folders, sorted by the number at the start of
 * each name, and reads them in two ways: BuiltInActivityTitle pulls the title straight from the
 * JSON for the menu, while ReadBuiltInActivity hands the bytes to ParseActivity for every check.
 */
#include "files/builtin_activities.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace skin {

int BuiltInActivityNumber(const QString& path) {
  // The text before the first underscore: "10_field.skin-activity" gives 10, and a name not
  // starting with digits gives 0.
  return QFileInfo(path).fileName().section(QLatin1Char('_'), 0, 0).toInt();
}

QStringList BuiltInActivities(bool english) {
  const QDir folder{
      QString::fromLatin1(english ? kEnglishBuiltInActivityFolder : kBuiltInActivityFolder)};
  QStringList names = folder.entryList(QDir::Files);
  // Sorting by number rather than by text puts "9_…" before "10_…".
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return BuiltInActivityNumber(a) < BuiltInActivityNumber(b);
  });
  QStringList paths;
  for (const QString& name : names) paths << folder.filePath(name);
  return paths;
}

QString BuiltInActivityTitle(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Unreadable or invalid JSON yields an empty object, so the title comes back empty.
  return QJsonDocument::fromJson(file.read(kLargestActivityFile))
      .object()
      .value("title")
      .toString();
}

ActivityReading ReadBuiltInActivity(const QString& path) {
  QFile file(path);
  const QString name = QFileInfo(path).fileName();
  // Empty bytes let ParseActivity write the refusal message.
  if (!file.open(QIODevice::ReadOnly)) return ParseActivity({}, name);
  // One byte past the limit keeps an oversized file oversized for the checks.
  return ParseActivity(file.read(kLargestActivityFile + 1), name);
}

}  // namespace skin
