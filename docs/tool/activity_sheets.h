#pragma once

#include <QString>
#include <vector>

#include "files/activity.h"

namespace skin::docs {

// A built-in activity with the number its task sheet carries.
struct NumberedActivity {
  int number = 0;
  Activity activity;
};

// The built-in activities as the program ships them. Throws
// std::runtime_error for one that fails the file checks.
std::vector<NumberedActivity> BuiltInActivitiesRead();

// The name of a sheet's document, "zan_3" or, for "answers", "zan_answers".
QString SheetName(const QString& numberOrAnswers);

// The LaTeX source of the student's task sheet: the title, the goal and each
// step's text with room to write the prediction (a number in its unit or a
// tick among the options), what the program showed and why. It carries no
// answer: the step's text as the activity file gives it, the layout of
// docs/skin.sty.
QString TaskSheetLatex(const NumberedActivity& numbered);

// The LaTeX source of the lecturer's book: for every activity and every
// step with a prediction, the program's answer computed by the model for the
// step's inputs, with the tolerance and the step's explanation. Throws
// ModelError as ComputeAnswer does.
QString AnswersLatex(const std::vector<NumberedActivity>& activities);

}  // namespace skin::docs
