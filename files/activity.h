#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/compute_parameters.h"
#include "model/geometry.h"
#include "model/quantity.h"

namespace skin {

// What a step asks the student to predict before «Проверить».
//   None    nothing: the step only shows and explains
//   Number  the value of `quantity`, in its unit, right within a tolerance
//   Choice  one of `options`: by comparison (`versus` given) the first
//           option is right when `quantity` exceeds `versus`, the second
//           otherwise; by a qualitative question `rightOption` is right and
//           `quantity` is the value that shows it
struct Prediction {
  enum class Kind { None, Number, Choice };
  Kind kind = Kind::None;
  QuantityRequest quantity;
  std::optional<QuantityRequest> versus;
  QStringList options;
  int rightOption = 0;  // index into options, for a qualitative question
  double relativeTolerance = 0;
  double absoluteTolerance = 0;
};

// An analysis window a step opens, besides the frequency window.
enum class StepWindow { Tube, Winding, SwitchOn };

// The views a step switches on or off; those it leaves unnamed stay as they are.
struct StepViews {
  std::optional<bool> envelope;
  std::optional<bool> legend;
  std::optional<int> section;  // the cross-section's mode: 0 field, 1 amplitude, 2 losses
  std::optional<bool> frequencyWindow;
  std::optional<StepWindow> window;
};

// One step of an activity. Its inputs and geometry are those its file sets
// for it over the earlier steps', starting from the window's own start texts
// and the flat geometry, so that every answer is known from the file alone.
struct ActivityStep {
  QString text;
  InputTexts inputs;
  Geometry geometry = Geometry::Flat;
  StepViews views;
  std::optional<int> frame;  // the run paused at this frame
  // The inputs closed to the student; an open step's answer is computed from
  // the inputs on screen when the student checks it.
  bool locked = false;
  bool observe = false;  // a run allowed before «Проверить», its values hidden
  Prediction prediction;
  QString rightFeedback;
  QString wrongFeedback;
  QString explanation;
};

struct Activity {
  QString title;
  QString goal;
  std::vector<ActivityStep> steps;
};

// The program's answer to a step's prediction: the quantity's value, the
// compared quantity's value and the right option (choices only).
struct StepAnswer {
  double value = 0;
  std::optional<double> versusValue;
  int rightOption = 0;
};

// Computes the answer for `inputs`: the step's own, or for a step that does
// not lock them, those on screen. Throws ModelError as ComputeQuantity does.
// A step without a prediction gives a zero answer.
StepAnswer ComputeAnswer(const ActivityStep& step, const InputTexts& inputs);
StepAnswer ComputeAnswer(const ActivityStep& step);

// Whether a predicted number is right: within the absolute tolerance or the
// relative tolerance of the value, whichever is wider.
bool IsRightNumber(const Prediction& prediction, double value, double predicted);

}  // namespace skin
