#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace skin {

// A refused text is quoted in a message up to this many characters.
inline constexpr int kQuotedTextLength = 32;

// The text as a message quotes it: cut to kQuotedTextLength characters, an
// ellipsis marking the cut.
QString Quoted(const QString& text);

// The deepest nesting of objects and arrays that Qt's JSON parser reads.
inline constexpr int kDeepestJsonNesting = 1024;

// The first key that one object of `json`, a valid JSON text, holds twice
// (JSON's parsers keep the last value silently), compared as the parser
// decodes it; objects nested in objects and arrays are searched too.
std::optional<QString> RepeatedKey(const QByteArray& json);

// The checks every JSON file of the program starts with: `bytes` (read up
// to one byte past `limit`) hold one JSON object of at most `limit` bytes in
// which no object holds a key twice. Gives why not ("файл пуст", "файл
// больше 64 КБ", "это не JSON (ошибка в строке 2, столбце 7)", a nesting
// deeper than kDeepestJsonNesting, `notObject` for other JSON, "поле «radius»
// встречается в файле дважды"), or an empty text with `object` filled.
QString ReadJsonObject(const QByteArray& bytes, qint64 limit, const QString& notObject,
                       QJsonObject& object);

}  // namespace skin
