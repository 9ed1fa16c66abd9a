#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace skin::testing {

// A parameter file of the right shape with one key changed: set to `value`,
// or removed when `value` is undefined; an empty `key` changes nothing.
inline QByteArray ParameterFileWith(const QString& key, const QJsonValue& value) {
  QJsonObject object{{"format", "skin-effect-parameters"},
                     {"version", 1},
                     {"radius", "2,5"},
                     {"frequency", "1000"},
                     {"conductivity", "3,54E+7"},
                     {"permeability", "1"},
                     {"time", "0,5"},
                     {"geometry", 1}};
  if (value.isUndefined()) {
    object.remove(key);
  } else if (!key.isEmpty()) {
    object.insert(key, value);
  }
  return QJsonDocument(object).toJson();
}

}  // namespace skin::testing
