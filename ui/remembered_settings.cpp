#include "ui/remembered_settings.h"

#include <cmath>

#include <QFileInfo>
#include <QSettings>

namespace skin {
namespace {

// The stored text of a value; the settings file keeps every value as text.
std::optional<QString> StoredText(const QString& key) {
  const QVariant value = QSettings().value(key);
  if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString();
}

}  // namespace

std::optional<bool> RememberedFlag(const QString& key) {
  const std::optional<QString> text = StoredText(key);
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

std::optional<double> RememberedNumber(const QString& key, double lowest, double highest) {
  const std::optional<QString> text = StoredText(key);
  if (!text) return std::nullopt;
  bool ok = false;
  const double number = text->toDouble(&ok);
  if (!ok || !std::isfinite(number) || number < lowest || number > highest) return std::nullopt;
  return number;
}

std::optional<int> RememberedIndex(const QString& key, int count) {
  const std::optional<QString> text = StoredText(key);
  if (!text) return std::nullopt;
  bool ok = false;
  const int index = text->toInt(&ok);
  if (!ok || index < 0 || index >= count) return std::nullopt;
  return index;
}

std::optional<QString> RememberedFolder(const QString& key) {
  const std::optional<QString> text = StoredText(key);
  if (!text || text->isEmpty() || !QFileInfo(*text).isDir()) return std::nullopt;
  return text;
}

}  // namespace skin
