#include "ui/frequency_curves.h"

#include <utility>
#include <variant>

#include <QCoreApplication>

namespace skin {
namespace {

// Samples of the curves, log-spaced in frequency over the range.
constexpr int kSamples = 400;

FrequencyCurves Refused(const QString& problem) { return {std::nullopt, std::nullopt, problem}; }

}  // namespace

QString ResponseFaultText(const ResponseFault& fault) {
  return QCoreApplication::translate("skin::FrequencyWindow", "Кривые не обновлены: %1.")
      .arg(ResponseFaultReason(fault));
}

FrequencyCurves ComputeFrequencyCurves(const InputTexts& inputs, double ratioFrom, double ratioTo,
                                       bool approximations) {
  if (!(ratioFrom < ratioTo)) {
    return Refused(QCoreApplication::translate(
        "skin::FrequencyWindow",
        "Кривые не обновлены: начало диапазона R/δ должно быть меньше конца."));
  }
  const OperatingPointReading reading = ReadOperatingPoint(inputs);
  if (const auto* fault = std::get_if<ResponseFault>(&reading))
    return Refused(ResponseFaultText(*fault));
  const OperatingPoint& point = std::get<OperatingPoint>(reading);
  const FrequencySpan span = SpanOfRatios(point, ratioFrom, ratioTo);
  ResponseSweep sweep = SweepFrequencies(point, LogSpaced(span.from, span.to, kSamples));
  if (sweep.fault) return Refused(ResponseFaultText(*sweep.fault));
  FrequencyPlotData data{std::move(sweep.points), ResponseAt(point.ratio, point.frequency),
                         approximations};
  if (!CanPlotResponse(data)) {
    return Refused(QCoreApplication::translate(
        "skin::FrequencyWindow",
        "Кривые не обновлены: значения не помещаются на логарифмических осях."));
  }
  return {point, std::move(data), {}};
}

}  // namespace skin
