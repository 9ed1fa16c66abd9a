#include "ui/frequency_curves.h"

#include <utility>
#include <variant>

#include <QCoreApplication>

namespace skin {
namespace {

// Samples of the curves, log-spaced in frequency over the range.
constexpr int kSamples = 400;

QString InputCaption(ResponseInput input) {
  switch (input) {
    case ResponseInput::Radius:
      return QCoreApplication::translate("skin::FrequencyWindow", "R или h проводника");
    case ResponseInput::Frequency:
      return QCoreApplication::translate("skin::FrequencyWindow", "Частота тока");
    case ResponseInput::Conductivity:
      return QCoreApplication::translate("skin::FrequencyWindow", "Проводимость");
    case ResponseInput::Permeability:
      return QCoreApplication::translate("skin::FrequencyWindow", "Магнитная проницаемость");
  }
  return {};
}

}  // namespace

QString InputFaultReason(const ResponseFault& fault) {
  const QString field = InputCaption(fault.input);
  QString reason;
  switch (fault.kind) {
    case ResponseFaultKind::NotANumber:
      reason =
          QCoreApplication::translate("skin::FrequencyWindow", "в поле «%1» не число").arg(field);
      break;
    case ResponseFaultKind::OutOfRange:
      reason =
          QCoreApplication::translate("skin::FrequencyWindow", "число в поле «%1» слишком велико")
              .arg(field);
      break;
    case ResponseFaultKind::NotPositive:
      reason = QCoreApplication::translate("skin::FrequencyWindow",
                                           "значение в поле «%1» должно быть больше нуля")
                   .arg(field);
      break;
    case ResponseFaultKind::ProductNotPositive:
      reason = QCoreApplication::translate(
          "skin::FrequencyWindow",
          "проводимость и магнитная проницаемость должны быть отличны от нуля и одного знака");
      break;
    case ResponseFaultKind::ResultOutOfRange:
      reason = QCoreApplication::translate("skin::FrequencyWindow",
                                           "глубина скин-слоя или R/δ вне диапазона чисел");
      break;
  }
  return reason;
}

namespace {

QString FaultText(const ResponseFault& fault) {
  return QCoreApplication::translate("skin::FrequencyWindow", "Кривые не обновлены: %1.")
      .arg(InputFaultReason(fault));
}

FrequencyCurves Refused(const QString& problem) { return {std::nullopt, std::nullopt, problem}; }

}  // namespace

FrequencyCurves ComputeFrequencyCurves(const InputTexts& inputs, double ratioFrom, double ratioTo,
                                       bool approximations) {
  if (!(ratioFrom < ratioTo)) {
    return Refused(QCoreApplication::translate(
        "skin::FrequencyWindow",
        "Кривые не обновлены: начало диапазона R/δ должно быть меньше конца."));
  }
  const OperatingPointReading reading = ReadOperatingPoint(inputs);
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) return Refused(FaultText(*fault));
  const OperatingPoint& point = std::get<OperatingPoint>(reading);
  const FrequencySpan span = SpanOfRatios(point, ratioFrom, ratioTo);
  ResponseSweep sweep = SweepFrequencies(point, LogSpaced(span.from, span.to, kSamples));
  if (sweep.fault) return Refused(FaultText(*sweep.fault));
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
