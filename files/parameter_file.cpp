#include "files/parameter_file.h"

#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "files/file_input.h"
#include "files/file_output.h"
#include "files/system_error.h"
#include "model/field_text.h"

namespace skin {
namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kGeometryKey = QStringLiteral("geometry");
const QString kFormat = QStringLiteral("skin-effect-parameters");
constexpr int kVersion = 1;
constexpr int kGeometryCount = 3;

// A refused text is quoted in the message up to this many characters.
constexpr int kQuotedTextLength = 32;

struct TextField {
  const char* key;
  QString ParameterSet::*member;
};

constexpr TextField kTextFields[] = {
    {"radius", &ParameterSet::radius},
    {"frequency", &ParameterSet::frequency},
    {"conductivity", &ParameterSet::conductivity},
    {"permeability", &ParameterSet::permeability},
    {"time", &ParameterSet::time},
};

bool IsKnownKey(const QString& key) {
  if (key == kFormatKey || key == kVersionKey || key == kGeometryKey) return true;
  for (const TextField& field : kTextFields) {
    if (key == QLatin1String(field.key)) return true;
  }
  return false;
}

QString Quoted(const QString& text) {
  return text.size() > kQuotedTextLength ? text.left(kQuotedTextLength) + QChar(0x2026) : text;
}

// The position just past the JSON string that opens at `begin`.
qsizetype StringEnd(const QByteArray& json, qsizetype begin) {
  qsizetype at = begin + 1;
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return at + 1;
}

// The first key that the top-level object of `json`, a valid JSON object,
// holds twice (JSON's parsers keep the last value silently), compared as the
// parser decodes it.
std::optional<QString> RepeatedKey(const QByteArray& json) {
  QSet<QString> seen;
  int depth = 0;
  bool expectKey = false;
  for (qsizetype at = 0; at < json.size();) {
    const char c = json[at];
    if (c == '"') {
      const qsizetype end = StringEnd(json, at);
      if (depth == 1 && expectKey) {
        const QString key =
            QJsonDocument::fromJson('[' + json.mid(at, end - at) + ']').array().at(0).toString();
        if (seen.contains(key)) return key;
        seen.insert(key);
        expectKey = false;
      }
      at = end;
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (depth == 1 && (c == '{' || c == ',')) expectKey = true;
    ++at;
  }
  return std::nullopt;
}

// Why the object is no parameter set, or an empty text when it is one; the
// set is filled as far as the checks went.
QString CheckObject(const QJsonObject& object, ParameterSet& set) {
  if (object.value(kFormatKey) != kFormat) {
    return QCoreApplication::translate("skin::ParameterFile",
                                       "это не файл параметров скин-эффекта");
  }
  const QJsonValue version = object.value(kVersionKey);
  if (!version.isDouble())
    return QCoreApplication::translate("skin::ParameterFile", "поле «version» должно быть числом");
  if (version.toDouble() != kVersion) {
    return QCoreApplication::translate(
               "skin::ParameterFile",
               "версия формата %1 не поддерживается, программа знает версию %2")
        .arg(QString::number(version.toDouble(), 'g', 17))
        .arg(kVersion);
  }
  for (const QString& key : object.keys()) {
    if (!IsKnownKey(key))
      return QCoreApplication::translate("skin::ParameterFile", "неизвестное поле «%1»")
          .arg(Quoted(key));
  }
  for (const TextField& field : kTextFields) {
    const QString key = QLatin1String(field.key);
    if (!object.contains(key))
      return QCoreApplication::translate("skin::ParameterFile", "нет поля «%1»").arg(key);
    const QJsonValue value = object.value(key);
    if (!value.isString())
      return QCoreApplication::translate("skin::ParameterFile", "поле «%1» должно быть строкой")
          .arg(key);
    const QString text = value.toString();
    if (text.contains(QChar::Null)) {
      return QCoreApplication::translate("skin::ParameterFile", "поле «%1» содержит нулевой символ")
          .arg(key);
    }
    if (!MayHoldFieldText(text.toStdString())) {
      return QStringLiteral(
                 "поле «%1» содержит «%2», а в поле ввода можно набрать только "
                 "цифры, знаки + и -, букву E и одну запятую")
          .arg(key, Quoted(text));
    }
    set.*field.member = text;
  }
  if (!object.contains(kGeometryKey))
    return QCoreApplication::translate("skin::ParameterFile", "нет поля «geometry»");
  const double geometry = object.value(kGeometryKey).toDouble(-1);
  if (!(geometry >= 0 && geometry < kGeometryCount && std::trunc(geometry) == geometry)) {
    return QCoreApplication::translate("skin::ParameterFile",
                                       "поле «geometry» должно быть числом 0, 1 или 2");
  }
  set.geometry = static_cast<int>(geometry);
  return {};
}

}  // namespace

QByteArray ParameterFileBytes(const ParameterSet& set) {
  QJsonObject object{{kFormatKey, kFormat}, {kVersionKey, kVersion}, {kGeometryKey, set.geometry}};
  for (const TextField& field : kTextFields) {
    object.insert(QLatin1String(field.key), set.*field.member);
  }
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

ParameterFileReading ReadParameterFile(const QString& path) {
  const auto refused = [&path](const QString& reason) {
    return ParameterFileReading{
        std::nullopt, QCoreApplication::translate("skin::ParameterFile",
                                                  "Параметры из файла «%1» не открыты: %2.")
                          .arg(QFileInfo(path).fileName(), reason)};
  };
  const FileReading reading = ReadRegularFile(path, kLargestParameterFile + 1);
  if (reading.error != 0) {
    return refused(
        QCoreApplication::translate("skin::ParameterFile", "файл не удалось прочитать (%1)")
            .arg(SystemErrorText(reading.error)));
  }
  const QByteArray& bytes = reading.bytes;
  if (bytes.isEmpty())
    return refused(QCoreApplication::translate("skin::ParameterFile", "файл пуст"));
  if (bytes.size() > kLargestParameterFile) {
    return refused(QCoreApplication::translate("skin::ParameterFile", "файл больше %1 КБ")
                       .arg(kLargestParameterFile / 1024));
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return refused(
        QCoreApplication::translate("skin::ParameterFile", "это не JSON (ошибка в позиции %1)")
            .arg(error.offset));
  }
  if (!document.isObject())
    return refused(
        QCoreApplication::translate("skin::ParameterFile", "это не файл параметров скин-эффекта"));
  if (const std::optional<QString> key = RepeatedKey(bytes)) {
    return refused(
        QCoreApplication::translate("skin::ParameterFile", "поле «%1» встречается в файле дважды")
            .arg(Quoted(*key)));
  }
  ParameterSet set;
  const QString problem = CheckObject(document.object(), set);
  if (!problem.isEmpty()) return refused(problem);
  return {set, {}};
}

QString WriteParameterFile(const QString& path, const ParameterSet& set) {
  const int error = WriteWholeFile(path, ParameterFileBytes(set), StreamTarget::Refuse);
  if (error == 0) return {};
  return QCoreApplication::translate("skin::ParameterFile",
                                     "Параметры не сохранены в файл «%1»: %2.")
      .arg(QFileInfo(path).fileName(), SystemErrorText(error));
}

}  // namespace skin
