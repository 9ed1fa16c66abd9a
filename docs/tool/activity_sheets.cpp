#include "docs/tool/activity_sheets.h"

#include <QFileInfo>
#include <stdexcept>

#include "docs/tool/decimal_text.h"
#include "docs/tool/latex_text.h"
#include "files/builtin_activities.h"
#include "ui/teaching_documents.h"

namespace skin::docs {
namespace {

// The significant digits of an answer, as the panel shows it.
constexpr int kAnswerDigits = 4;

QString Preamble(const QString& title, const QString& topic, const QString& summary) {
  return QStringLiteral(
             "%% Written by teaching-docs-data from the program's built-in activities.\n"
             "\\documentclass[11pt]{article}\n\\usepackage{skin}\n\n"
             "\\skindocument{%1}{%2}\n  {%3}\n  {скин-эффект, занятие, прогноз}\n\n"
             "\\begin{document}\n\\skinmaketitle\n")
      .arg(PlainTextLatex(title), PlainTextLatex(topic), PlainTextLatex(summary));
}

QString UnitOf(const Prediction& prediction) {
  return QString::fromUtf8(InfoOf(prediction.quantity.kind).unit);
}

// A value in its unit: "9,338 мм", "52,1 %", "179,6°".
QString WithUnit(double value, const QString& unit) {
  const QString number = NumberText(value, kAnswerDigits);
  if (unit.isEmpty()) return number;
  return unit == u"°" ? number + unit : number + QChar(0x00A0) + unit;
}

QString ToleranceText(const Prediction& prediction) {
  const QString relative = NumberText(prediction.relativeTolerance * 100, 2) + QChar(0x00A0) + u'%';
  const QString absolute = WithUnit(prediction.absoluteTolerance, UnitOf(prediction));
  if (prediction.absoluteTolerance == 0) return QStringLiteral("±") + relative;
  if (prediction.relativeTolerance == 0) return QStringLiteral("±") + absolute;
  return QStringLiteral("±%1, но не менее ±%2").arg(relative, absolute);
}

// The answer's LaTeX: the value in its unit and the tolerance, or the right
// option with the values that show it.
QString AnswerLatex(const ActivityStep& step) {
  const Prediction& prediction = step.prediction;
  const StepAnswer answer = ComputeAnswer(step);
  const QString unit = UnitOf(prediction);
  if (prediction.kind == Prediction::Kind::Number) {
    return QStringLiteral("\\textbf{%1} (допуск %2)")
        .arg(UnbreakableLatex(WithUnit(answer.value, unit)), LatexText(ToleranceText(prediction)));
  }
  QString values = UnbreakableLatex(WithUnit(answer.value, unit));
  if (answer.versusValue) {
    values += QStringLiteral(" и ") + UnbreakableLatex(WithUnit(*answer.versusValue, unit));
  }
  return QStringLiteral("\\textbf{%1} (%2: %3)")
      .arg(PlainTextLatex(prediction.options[answer.rightOption]),
           answer.versusValue ? QStringLiteral("значения") : QStringLiteral("значение"), values);
}

}  // namespace

std::vector<NumberedActivity> BuiltInActivitiesRead() {
  std::vector<NumberedActivity> activities;
  for (const QString& path : BuiltInActivities()) {
    const ActivityReading reading = ReadBuiltInActivity(path);
    if (!reading.activity) throw std::runtime_error(reading.problem.toStdString());
    activities.push_back({BuiltInActivityNumber(path), *reading.activity});
  }
  return activities;
}

QString SheetName(const QString& numberOrAnswers) {
  return QFileInfo(QString::fromLatin1(documents::kActivitySheet).arg(numberOrAnswers))
      .completeBaseName();
}

QString TaskSheetLatex(const NumberedActivity& numbered) {
  const Activity& activity = numbered.activity;
  QString latex =
      Preamble(activity.title, QStringLiteral("Листок задания к занятию %1").arg(numbered.number),
               activity.goal);
  latex += QStringLiteral("\\skinstudentline{%1}\n").arg(numbered.number);
  for (std::size_t i = 0; i < activity.steps.size(); ++i) {
    const ActivityStep& step = activity.steps[i];
    latex +=
        QStringLiteral("\n\\begin{skinstep}{%1}\n%2\n").arg(i + 1).arg(PlainTextLatex(step.text));
    const Prediction& prediction = step.prediction;
    if (prediction.kind == Prediction::Kind::Number) {
      latex += QStringLiteral("\\skinpredictnumber{%1}\n").arg(LatexText(UnitOf(prediction)));
    } else if (prediction.kind == Prediction::Kind::Choice) {
      latex += QStringLiteral("\\skinpredictchoice{");
      for (const QString& option : prediction.options) {
        latex += QStringLiteral("\\skinoption{%1}").arg(PlainTextLatex(option));
      }
      latex += QStringLiteral("}\n");
    }
    latex += prediction.kind == Prediction::Kind::None ? QStringLiteral("\\skinobserve\n")
                                                       : QStringLiteral("\\skincompare\n");
    latex += QStringLiteral("\\end{skinstep}\n");
  }
  return latex + QStringLiteral("\\end{document}\n");
}

QString AnswersLatex(const std::vector<NumberedActivity>& activities) {
  QString latex = Preamble(
      QStringLiteral("Ответы к занятиям"), QStringLiteral("Книга преподавателя"),
      QStringLiteral("Значения, которые программа вычисляет для каждого шага встроенных занятий, "
                     "с допусками и объяснениями"));
  for (const NumberedActivity& numbered : activities) {
    const Activity& activity = numbered.activity;
    latex += QStringLiteral("\n\\section{%1}\n\\begin{description}\n")
                 .arg(PlainTextLatex(activity.title));
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
      const ActivityStep& step = activity.steps[i];
      if (step.prediction.kind == Prediction::Kind::None) continue;
      latex += QStringLiteral("\\item[Шаг %1.] %2\\\\\n{\\small %3}\n")
                   .arg(i + 1)
                   .arg(AnswerLatex(step), PlainTextLatex(step.explanation));
    }
    latex += QStringLiteral("\\end{description}\n");
  }
  return latex + QStringLiteral("\\end{document}\n");
}

}  // namespace skin::docs
