// Parameter files read and written directly: what a file gives back, the
// files that are refused and why, and a write that fails.
#include "files/parameter_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/files/sample_parameter_file.h"

namespace {

using skin::ParameterFileReading;
using skin::ParameterSet;
using skin::ReadParameterFile;
using skin::testing::ParameterFileWith;

// Writes through QFile rather than the code under test, so each refusal depends only on the bytes
// given. Returns false when the file cannot be opened or fewer bytes are written than given.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What stands at the file's name: its bytes, or something other than a
// regular file.
enum class Kind { kBytes, kPipe, kFolder, kAbsent };

// `reason` is only a prefix of the text after the file's name. For "not JSON" the line and column
// follow it, and for a pipe the wording of the system's error follows the parenthesis.
struct Refusal {
  const char* what;
  Kind kind;
  QByteArray content;
  const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

// Shorthand for rows whose file holds `content`; the three rows of other kinds are written out in
// full below.
Refusal Bytes(const char* what, const QByteArray& content, const char* reason) {
  return {what, Kind::kBytes, content, reason};
}

// Both size rows must get the size reason and not a JSON error. "1 MiB" pads a valid file with
// 1048576 blanks, and the row above the limit holds kLargestParameterFile + 1 blanks. The escaped
// key names the same field as "radius" once unescaped, so the duplicate is found by name, not by
// spelling. fromUtf8("1\0", 2) keeps the NUL as the text's second character.
const Refusal kRefusals[] = {
    Bytes("empty", "", "файл пуст"),
    Bytes("1 MiB", ParameterFileWith("", {}) + QByteArray(1 << 20, ' '), "файл больше 64 КБ"),
    Bytes("one byte above the limit", QByteArray(skin::kLargestParameterFile + 1, ' '),
          "файл больше 64 КБ"),
    Bytes("not JSON", "radius = 1,0\n", "это не JSON (ошибка в строке 1, столбце "),
    Bytes("a JSON array", "[1, 2]", "это не файл параметров скин-эффекта"),
    Bytes("another format", ParameterFileWith("format", "x"),
          "это не файл параметров скин-эффекта"),
    Bytes("unknown version", ParameterFileWith("version", 2),
          "версия формата 2 не поддерживается, программа знает версию 1"),
    Bytes("version as text", ParameterFileWith("version", "1"),
          "поле «version» должно быть числом"),
    Bytes("unknown key", ParameterFileWith("colour", "red"), "неизвестное поле «colour»"),
    Bytes("time missing", ParameterFileWith("time", QJsonValue::Undefined), "нет поля «time»"),
    Bytes("geometry missing", ParameterFileWith("geometry", QJsonValue::Undefined),
          "нет поля «geometry»"),
    Bytes("radius as a number", ParameterFileWith("radius", 1.5),
          "поле «radius» должно быть строкой"),
    Bytes("full stop in a text", ParameterFileWith("frequency", "50.000"),
          "поле «frequency» содержит «50.000»"),
    Bytes("blank in a text", ParameterFileWith("conductivity", "5,81 E+7"),
          "поле «conductivity» содержит"),
    Bytes("two commas", ParameterFileWith("permeability", "1,0,0"), "поле «permeability» содержит"),
    Bytes("geometry -1", ParameterFileWith("geometry", -1),
          "поле «geometry» должно быть числом 0, 1 или 2"),
    Bytes("geometry 3", ParameterFileWith("geometry", 3),
          "поле «geometry» должно быть числом 0, 1 или 2"),
    Bytes("geometry 1.5", ParameterFileWith("geometry", 1.5),
          "поле «geometry» должно быть числом 0, 1 или 2"),
    Bytes("geometry as text", ParameterFileWith("geometry", "1"),
          "поле «geometry» должно быть числом 0, 1 или 2"),
    Bytes("a key twice, once escaped",
          ParameterFileWith("", {}).replace("\"radius\": \"2,5\"",
                                            "\"radius\": \"2,5\", \"r\\u0061dius\": \"7\""),
          "поле «radius» встречается в файле дважды"),
    Bytes("NUL in a text", ParameterFileWith("radius", QString::fromUtf8("1\0", 2)),
          "поле «radius» содержит нулевой символ"),
    {"a pipe", Kind::kPipe, {}, "файл не удалось прочитать (это не обычный файл"},
    {"a folder", Kind::kFolder, {}, "файл не удалось прочитать"},
    {"no such file", Kind::kAbsent, {}, "файл не удалось прочитать"},
};

class ParameterFileRefusal : public ::testing::TestWithParam<Refusal> {};

// The message names the file and gives the reason after a colon.
TEST_P(ParameterFileRefusal, NamesTheFileAndTheReason) {
  const Refusal& refusal = GetParam();
  QTemporaryDir folder;
  const QString name = QStringLiteral("set.skin");
  const QString path = folder.filePath(name);
  // Builds what stands at the file's name for this row; kAbsent leaves the name free, so the read
  // meets a missing file.
  switch (refusal.kind) {
    case Kind::kBytes:
      ASSERT_TRUE(Write(path, refusal.content));
      break;
    case Kind::kPipe:
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      break;
    case Kind::kFolder:
      ASSERT_TRUE(QDir(folder.path()).mkdir(name));
      break;
    case Kind::kAbsent:
      break;
  }
  const ParameterFileReading reading = ReadParameterFile(path);
  EXPECT_FALSE(reading.set.has_value());
  const QString opening = QStringLiteral("Параметры из файла «set.skin» не открыты: ");
  // startsWith, because a reason may carry details after the row's prefix. The endsWith check
  // below then holds every message to a closing full stop, whatever those details are.
  EXPECT_TRUE(reading.problem.startsWith(opening + QString::fromUtf8(refusal.reason)))
      << reading.problem.toStdString();
  EXPECT_TRUE(reading.problem.endsWith(u'.')) << reading.problem.toStdString();
}

// gtest row names may hold only letters, digits and underscores, so every other byte becomes '_'.
// For example, "one byte above the limit" gives "one_byte_above_the_limit". The cast keeps
// std::isalnum defined for bytes above 127.
std::string RowName(const ::testing::TestParamInfo<Refusal>& info) {
  std::string name = info.param.what;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, ParameterFileRefusal, ::testing::ValuesIn(kRefusals), RowName);

// The texts come back exactly as typed, odd as they may be, and the bytes
// written again are the bytes read.
TEST(ParameterFile, RoundTripsTheTextsByteExactly) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.skin"));
  // Leading zeros, an exponent without a comma, a plus sign, a trailing comma and a negative zero.
  // A writer that turned these texts into numbers and back would change them, and the equality
  // check below would fail.
  const ParameterSet set{"007,50", "5E+4", "+3,54e7", "1,", "-0", 2};
  // An empty QString means the write succeeded; any other text is the problem shown to the user.
  ASSERT_EQ(skin::WriteParameterFile(path, set), QString());
  const ParameterFileReading reading = ReadParameterFile(path);
  ASSERT_TRUE(reading.set.has_value()) << reading.problem.toStdString();
  EXPECT_EQ(*reading.set, set);
  EXPECT_TRUE(reading.problem.isEmpty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file on disk must equal ParameterFileBytes(set) exactly, not merely read back as an equal
  // set.
  EXPECT_EQ(file.readAll(), skin::ParameterFileBytes(set));
}

TEST(ParameterFile, AFailedWriteSaysSo) {
  QTemporaryDir folder;
  // The folder does not exist, so the write must fail. The expected message names only the file's
  // last part, «a.skin», and not the whole path. `{}` is a default ParameterSet.
  const QString problem =
      skin::WriteParameterFile(folder.filePath(QStringLiteral("no-such-folder/a.skin")), {});
  EXPECT_TRUE(problem.startsWith(QStringLiteral("Параметры не сохранены в файл «a.skin»: ")))
      << problem.toStdString();
}

}  // namespace
