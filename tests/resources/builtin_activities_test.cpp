// The built-in activities as the program ships them: the eleven are there in
// Russian and in English, each passes the file checks, which compute every
// step's answer from the step's inputs, and each English twin differs from
// its Russian original in the human texts only.
#include "files/builtin_activities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr int kActivities = 11;

TEST(BuiltInActivities, AllElevenAreThereInTheOrderOfTheirNumbers) {
  const QStringList paths = skin::BuiltInActivities();
  ASSERT_GE(paths.size(), kActivities);
  for (int i = 0; i < paths.size(); ++i) {
    EXPECT_TRUE(paths[i].section('/', -1).startsWith(QString::number(i + 1) + '_'))
        << paths[i].toStdString();
  }
}

QStringList FileNames(const QStringList& paths) {
  QStringList names;
  for (const QString& path : paths) names << QFileInfo(path).fileName();
  return names;
}

TEST(BuiltInActivities, EachHasAnEnglishTwinOfTheSameName) {
  EXPECT_EQ(FileNames(skin::BuiltInActivities(true)), FileNames(skin::BuiltInActivities()));
}

class BuiltInActivity : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(BuiltInActivity, LoadsAndEveryAnswerComputes) {
  const auto [english, index] = GetParam();
  const QString path = skin::BuiltInActivities(english).value(index);
  const skin::ActivityReading reading = skin::ReadBuiltInActivity(path);
  ASSERT_TRUE(reading.activity) << reading.problem.toStdString();
  int predictions = 0;
  for (const skin::ActivityStep& step : reading.activity->steps) {
    const skin::StepAnswer answer = skin::ComputeAnswer(step);
    EXPECT_TRUE(std::isfinite(answer.value)) << step.text.toStdString();
    if (step.prediction.kind != skin::Prediction::Kind::None) ++predictions;
  }
  EXPECT_GE(predictions, 2) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Each, BuiltInActivity,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, kActivities)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "English" : "Russian") +
                                  std::to_string(std::get<1>(info.param) + 1);
                         });

// The value with every human text (the title, the goal, a step's text, its
// feedback and explanation, the options' captions) replaced by an empty
// string; the texts are gathered into `texts`.
QJsonValue WithoutTexts(const QJsonValue& value, QStringList& texts) {
  static const QStringList kTextKeys = {"title", "goal", "text", "right", "wrong", "explanation"};
  if (value.isArray()) {
    QJsonArray array = value.toArray();
    for (QJsonValueRef item : array) item = WithoutTexts(item, texts);
    return array;
  }
  if (!value.isObject()) return value;
  QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (kTextKeys.contains(it.key())) {
      texts << it.value().toString();
      it.value() = QString();
    } else if (it.key() == QLatin1String("options")) {
      QJsonArray options = it.value().toArray();
      for (QJsonValueRef option : options) {
        texts << option.toString();
        option = QString();
      }
      it.value() = options;
    } else {
      it.value() = WithoutTexts(it.value(), texts);
    }
  }
  return object;
}

// The activity file's JSON, indented, without its human texts, which are
// gathered into `texts`.
std::string Skeleton(const QString& path, QStringList& texts) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QJsonValue skeleton = WithoutTexts(QJsonDocument::fromJson(file.readAll()).object(), texts);
  return QJsonDocument(skeleton.toObject()).toJson().toStdString();
}

class EnglishTwin : public ::testing::TestWithParam<int> {};

// Catches a translation that changed a number, a key, an input, a tolerance
// or the right answer, or left a Russian word or a decimal comma in the prose.
TEST_P(EnglishTwin, DiffersFromTheRussianOriginalInTheHumanTextsOnly) {
  const QString russianPath = skin::BuiltInActivities().value(GetParam());
  const QString englishPath = skin::BuiltInActivities(true).value(GetParam());
  QStringList russianTexts;
  QStringList englishTexts;
  EXPECT_EQ(Skeleton(englishPath, englishTexts), Skeleton(russianPath, russianTexts))
      << englishPath.toStdString();
  ASSERT_EQ(englishTexts.size(), russianTexts.size());
  static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
  static const QRegularExpression kDecimalComma(QStringLiteral("\\d,\\d"));
  for (const QString& text : englishTexts) {
    EXPECT_FALSE(text.isEmpty()) << englishPath.toStdString();
    EXPECT_FALSE(text.contains(kCyrillic)) << text.toStdString();
    EXPECT_FALSE(text.contains(kDecimalComma)) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Each, EnglishTwin, ::testing::Range(0, kActivities),
                         [](const auto& info) { return std::to_string(info.param + 1); });

}  // namespace
