// The activities' task sheets carry no answer: no number on a student's
// sheet is a step's computed value written to the digits it shows. The
// lecturer's book carries the values as the model computes them.
#include "docs/tool/activity_sheets.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace skin::docs {
namespace {

const std::vector<NumberedActivity>& Activities() {
  static const std::vector<NumberedActivity> activities = BuiltInActivitiesRead();
  return activities;
}

// Every value a step of the activity computes: the answers and the values
// compared with them.
std::vector<double> ComputedValues(const Activity& activity) {
  std::vector<double> values;
  for (const ActivityStep& step : activity.steps) {
    if (step.prediction.kind == Prediction::Kind::None) continue;
    const StepAnswer answer = ComputeAnswer(step);
    values.push_back(answer.value);
    if (answer.versusValue) values.push_back(*answer.versusValue);
  }
  return values;
}

// `value` rounded to `digits` significant digits.
double Rounded(double value, int digits) {
  const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
  return std::round(std::fabs(value) / scale) * scale;
}

// A number of the text that is one of the values written to its own digits.
// Numbers of one significant digit ("5 МГц", "Шаг 3") are left out: every
// text is full of them and none gives an answer away.
QString TypedAnswer(const QString& text, const std::vector<double>& values) {
  static const QRegularExpression number(QStringLiteral("[0-9]+(?:,[0-9]+)?"));
  for (const auto& match : number.globalMatch(text)) {
    QString digits = match.captured();
    const double typed = digits.replace(u',', u'.').toDouble();
    digits.remove(u'.');
    const auto significant = QString::number(digits.toLongLong()).size();
    if (significant < 2 || typed == 0) continue;
    for (const double value : values) {
      if (value != 0 && std::fabs(Rounded(value, significant) - typed) <= 1e-9 * typed) {
        return match.captured();
      }
    }
  }
  return {};
}

class TaskSheet : public testing::TestWithParam<std::size_t> {};

TEST_P(TaskSheet, CarriesNoComputedNumber) {
  const NumberedActivity& numbered = Activities().at(GetParam());
  const QString latex = TaskSheetLatex(numbered);
  const QString body = latex.mid(latex.indexOf(QStringLiteral("\\begin{document}")));
  const QString typed = TypedAnswer(body, ComputedValues(numbered.activity));
  EXPECT_TRUE(typed.isEmpty()) << SheetName(QString::number(numbered.number)).toStdString()
                               << " carries the computed value " << typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Each, TaskSheet, testing::Range<std::size_t>(0, 11));

// The check finds a computed value typed into a step's text.
TEST(TaskSheetCheck, FindsAnAnswerTypedIntoTheText) {
  NumberedActivity numbered = Activities().front();
  const std::vector<double> values = ComputedValues(numbered.activity);
  numbered.activity.steps.front().text += QStringLiteral(" (δ ≈ 9,34 мм)");
  EXPECT_EQ(TypedAnswer(TaskSheetLatex(numbered), values).toStdString(), "9,34");
}

// A text of the file is set as written: markup is not interpreted, a line
// break is a line break.
TEST(TaskSheet, SetsTheFilesTextsAsWritten) {
  NumberedActivity numbered = Activities().front();
  numbered.activity.goal = QStringLiteral("<b>цель</b>");
  numbered.activity.steps.front().text =
      QStringLiteral("Первая строка\nвторая \\par 10<sup>3</sup>");
  const QString latex = TaskSheetLatex(numbered);
  EXPECT_TRUE(latex.contains(QStringLiteral("{<b>цель</b>}"))) << latex.toStdString();
  EXPECT_TRUE(latex.contains(QStringLiteral(
      "Первая строка\\texorpdfstring{\\hfil\\break}{ }вторая \\textbackslash{}par 10<sup>3</sup>")))
      << latex.toStdString();
}

// The book gives copper's skin depth at 50 Hz, the first answer, as the
// panel shows it.
TEST(AnswersBook, CarriesTheComputedValues) {
  EXPECT_TRUE(AnswersLatex(Activities()).contains(QStringLiteral("\\textbf{\\mbox{9,338~мм}}")));
}

}  // namespace
}  // namespace skin::docs
