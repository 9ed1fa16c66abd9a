#include "files/parameter_file.h"

#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/file_input.h"
#include "files/file_output.h"
#include "files/json_keys.h"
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
      return QCoreApplication::translate(
                 "skin::ParameterFile",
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
  QJsonObject object;
  QString problem = ReadJsonObject(
      reading.bytes, kLargestParameterFile,
      QCoreApplication::translate("skin::ParameterFile", "это не файл параметров скин-эффекта"),
      object);
  if (!problem.isEmpty()) return refused(problem);
  ParameterSet set;
  problem = CheckObject(object, set);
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
