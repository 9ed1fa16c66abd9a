#include "files/activity.h"

#include <algorithm>
#include <cmath>

namespace skin {

StepAnswer ComputeAnswer(const ActivityStep& step) { return ComputeAnswer(step, step.inputs); }

StepAnswer ComputeAnswer(const ActivityStep& step, const InputTexts& inputs) {
  const Prediction& prediction = step.prediction;
  if (prediction.kind == Prediction::Kind::None) return {};
  StepAnswer answer;
  answer.value = ComputeQuantity(prediction.quantity, inputs);
  answer.rightOption = prediction.rightOption;
  if (prediction.versus) {
    answer.versusValue = ComputeQuantity(*prediction.versus, inputs);
    answer.rightOption = answer.value > *answer.versusValue ? 0 : 1;
  }
  return answer;
}

bool IsRightNumber(const Prediction& prediction, double value, double predicted) {
  const double tolerance =
      std::max(prediction.absoluteTolerance, prediction.relativeTolerance * std::fabs(value));
  return std::fabs(predicted - value) <= tolerance;
}

}  // namespace skin
