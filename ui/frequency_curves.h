#pragma once

#include <optional>

#include <QString>

#include "files/model_message.h"
#include "model/compute_parameters.h"
#include "model/frequency_response.h"
#include "picture/frequency_plot.h"

namespace skin {

// The range of R/delta that the spin boxes of «Частотные характеристики»
// offer, and the one a first run shows.
inline constexpr double kSmallestRatio = 1e-3;
inline constexpr double kLargestRatio = 1e5;
inline constexpr double kDefaultRatioFrom = 0.05;
inline constexpr double kDefaultRatioTo = 100;
inline constexpr int kRatioDecimals = 3;

// The curves of «Частотные характеристики» for a set of inputs, or why there
// are none: `problem` is then the status line's text, and empty otherwise.
struct FrequencyCurves {
  std::optional<OperatingPoint> point;
  std::optional<FrequencyPlotData> data;
  QString problem;
};

// The status line's text for inputs that give no operating point:
// "Кривые не обновлены: <why>."
QString ResponseFaultText(const ResponseFault& fault);

// The curves over R/delta from `ratioFrom` to `ratioTo`, sampled log-spaced in
// frequency: refused when the range is the wrong way round, when the inputs
// give no operating point, when a sample cannot be computed and when the
// values do not fit the logarithmic axes.
FrequencyCurves ComputeFrequencyCurves(const InputTexts& inputs, double ratioFrom, double ratioTo,
                                       bool approximations);

}  // namespace skin
