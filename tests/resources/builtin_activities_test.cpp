// The built-in activities as the program ships them: the eleven are there,
// and each passes the file checks, which compute every step's answer from
// the step's inputs.
#include "files/builtin_activities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BuiltInActivities, AllElevenAreThereInTheOrderOfTheirNumbers) {
  const QStringList paths = skin::BuiltInActivities();
  ASSERT_GE(paths.size(), 11);
  for (int i = 0; i < paths.size(); ++i) {
    EXPECT_TRUE(paths[i].section('/', -1).startsWith(QString::number(i + 1) + '_'))
        << paths[i].toStdString();
  }
}

class BuiltInActivity : public ::testing::TestWithParam<int> {};

TEST_P(BuiltInActivity, LoadsAndEveryAnswerComputes) {
  const QString path = skin::BuiltInActivities().value(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Each, BuiltInActivity, ::testing::Range(0, 11));

}  // namespace
