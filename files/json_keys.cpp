#include "files/json_keys.h"

#include <vector>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace skin {
namespace {

// The position just past the JSON string that opens at `begin`.
qsizetype StringEnd(const QByteArray& json, qsizetype begin) {
  qsizetype at = begin + 1;
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return at + 1;
}

// One open object or array: the keys an object has shown so far, and
// whether a key comes next.
struct Level {
  bool object = false;
  bool expectKey = false;
  QSet<QString> keys;
};

// A place in a text as an editor shows it: the line and the character in
// that line, both counted from 1.
struct TextPlace {
  qsizetype line = 1;
  qsizetype column = 1;
};

// The place of the byte at `offset` in the UTF-8 text `bytes`; an offset past
// the end (the parser's for a text cut short) is the place just past its last
// character.
TextPlace PlaceOf(const QByteArray& bytes, qsizetype offset) {
  const QByteArray before = bytes.left(qBound(qsizetype{0}, offset, bytes.size()));
  const qsizetype lineStart = before.lastIndexOf('\n') + 1;
  return {before.count('\n') + 1, QString::fromUtf8(before.mid(lineStart)).size() + 1};
}

}  // namespace

QString Quoted(const QString& text) {
  return text.size() > kQuotedTextLength ? text.left(kQuotedTextLength) + QChar(0x2026) : text;
}

std::optional<QString> RepeatedKey(const QByteArray& json) {
  std::vector<Level> open;
  for (qsizetype at = 0; at < json.size();) {
    const char c = json[at];
    if (c == '"') {
      const qsizetype end = StringEnd(json, at);
      if (!open.empty() && open.back().object && open.back().expectKey) {
        const QString key =
            QJsonDocument::fromJson('[' + json.mid(at, end - at) + ']').array().at(0).toString();
        if (open.back().keys.contains(key)) return key;
        open.back().keys.insert(key);
        open.back().expectKey = false;
      }
      at = end;
      continue;
    }
    if (c == '{' || c == '[') open.push_back({c == '{', c == '{', {}});
    if ((c == '}' || c == ']') && !open.empty()) open.pop_back();
    if (c == ',' && !open.empty() && open.back().object) open.back().expectKey = true;
    ++at;
  }
  return std::nullopt;
}

QString ReadJsonObject(const QByteArray& bytes, qint64 limit, const QString& notObject,
                       QJsonObject& object) {
  if (bytes.isEmpty()) return QCoreApplication::translate("skin::JsonFile", "файл пуст");
  if (bytes.size() > limit) {
    return QCoreApplication::translate("skin::JsonFile", "файл больше %1 КБ").arg(limit / 1024);
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    const TextPlace place = PlaceOf(bytes, error.offset);
    if (error.error == QJsonParseError::DeepNesting) {
      return QCoreApplication::translate(
                 "skin::JsonFile",
                 "скобки вложены слишком глубоко (строка %1, столбец %2), программа читает не "
                 "больше %3 уровней")
          .arg(place.line)
          .arg(place.column)
          .arg(kDeepestJsonNesting);
    }
    return QCoreApplication::translate("skin::JsonFile",
                                       "это не JSON (ошибка в строке %1, столбце %2)")
        .arg(place.line)
        .arg(place.column);
  }
  if (!document.isObject()) return notObject;
  if (const std::optional<QString> key = RepeatedKey(bytes)) {
    return QCoreApplication::translate("skin::JsonFile", "поле «%1» встречается в файле дважды")
        .arg(Quoted(*key));
  }
  object = document.object();
  return {};
}

}  // namespace skin
