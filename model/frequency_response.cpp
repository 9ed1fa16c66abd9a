#include "model/frequency_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "model/model_error.h"
#include "model/number_text.h"
#include "model/skin_depth.h"

namespace skin {
namespace {

// R, delta and R/delta once the four inputs are known to be valid: only a
// result beyond the double range is left to fail, R/delta too large or too
// small for a double.
OperatingPointReading Complete(double radius, double frequency, double conductivity,
                               double permeability) {
  try {
    const double skinDepth = ComputeSkinDepth(ComputeOmega(frequency), permeability, conductivity);
    const double ratio = StoreDouble(static_cast<long double>(radius) / skinDepth);
    if (ratio == 0)
      return ResponseFault{ResponseFaultKind::ResultOutOfRange, ResponseInput::Frequency};
    return OperatingPoint{radius, frequency, conductivity, permeability, skinDepth, ratio};
  } catch (const ModelError&) {
    return ResponseFault{ResponseFaultKind::ResultOutOfRange, ResponseInput::Frequency};
  }
}

// Positive, or of the same sign and neither zero: the sign of omega mu_r sigma
// for omega > 0, without forming a product that could underflow.
bool ProductPositive(double permeability, double conductivity) {
  return permeability != 0 && conductivity != 0 && (permeability > 0) == (conductivity > 0);
}

}  // namespace

OperatingPointReading ReadOperatingPoint(const InputTexts& input) {
  const std::array<std::pair<const std::string*, ResponseInput>, 4> fields{{
      {&input.radius, ResponseInput::Radius},
      {&input.frequency, ResponseInput::Frequency},
      {&input.conductivity, ResponseInput::Conductivity},
      {&input.permeability, ResponseInput::Permeability},
  }};
  std::array<long double, 4> typed{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    try {
      typed[i] = ReadNumber(*fields[i].first);
    } catch (const ModelError&) {
      return ResponseFault{ResponseFaultKind::NotANumber, fields[i].second};
    }
  }
  std::array<double, 4> values{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    try {
      values[i] = i == 0 ? RadiusFromMillimetres(typed[i]) : StoreDouble(typed[i]);
    } catch (const ModelError&) {
      return ResponseFault{ResponseFaultKind::OutOfRange, fields[i].second};
    }
  }
  const auto [radius, frequency, conductivity, permeability] = values;
  if (!(radius > 0)) return ResponseFault{ResponseFaultKind::NotPositive, ResponseInput::Radius};
  if (!(frequency > 0))
    return ResponseFault{ResponseFaultKind::NotPositive, ResponseInput::Frequency};
  if (!ProductPositive(permeability, conductivity)) {
    return ResponseFault{ResponseFaultKind::ProductNotPositive, ResponseInput::Conductivity};
  }
  return Complete(radius, frequency, conductivity, permeability);
}

OperatingPointReading AtFrequency(const OperatingPoint& point, double frequency) {
  if (!(frequency > 0))
    return ResponseFault{ResponseFaultKind::NotPositive, ResponseInput::Frequency};
  return Complete(point.radius, frequency, point.conductivity, point.permeability);
}

ResponsePoint ResponseAt(double ratio, std::optional<double> frequency) {
  return {frequency, ratio, SlabImpedance(ratio), WireImpedance(ratio)};
}

std::optional<ResponseFault> ForEachFrequency(
    const OperatingPoint& point, std::span<const double> frequencies,
    const std::function<void(const OperatingPoint&)>& use) {
  for (const double frequency : frequencies) {
    const OperatingPointReading reading = AtFrequency(point, frequency);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) return *fault;
    use(std::get<OperatingPoint>(reading));
  }
  return std::nullopt;
}

ResponseSweep SweepFrequencies(const OperatingPoint& point, std::span<const double> frequencies) {
  ResponseSweep sweep;
  sweep.points.reserve(frequencies.size());
  sweep.fault = ForEachFrequency(point, frequencies, [&](const OperatingPoint& at) {
    sweep.points.push_back(ResponseAt(at.ratio, at.frequency));
  });
  return sweep;
}

FrequencySpan SpanOfRatios(const OperatingPoint& point, double ratioFrom, double ratioTo) {
  const double from = std::min(ratioFrom, point.ratio / kSpanMargin) / point.ratio;
  const double to = std::max(ratioTo, point.ratio * kSpanMargin) / point.ratio;
  return {point.frequency * from * from, point.frequency * to * to};
}

std::vector<double> LogSpaced(double from, double to, int count) {
  std::vector<double> values;
  if (count < 1) return values;
  if (from == to) return std::vector<double>(count, from);
  values.reserve(count);
  values.push_back(from);
  // Decimal logarithms, so that a sweep between powers of ten meets the
  // powers of ten in between exactly.
  const double logFrom = std::log10(from);
  const double logSpan = std::log10(to) - logFrom;
  for (int i = 1; i < count - 1; ++i)
    values.push_back(std::pow(10.0, logFrom + logSpan * i / (count - 1)));
  if (count > 1) values.push_back(to);
  return values;
}

std::string ResponseCsvHeader() {
  return "frequency,ratio,flat_rac_rdc,flat_wli_rdc,cylinder_rac_rdc,cylinder_wli_rdc\n";
}

std::string ResponseCsvRows(const std::vector<ResponsePoint>& points) {
  std::string csv;
  for (const ResponsePoint& p : points) {
    if (p.frequency) AppendShortest(csv, *p.frequency);
    for (const double value : {p.ratio, p.flat.resistance, p.flat.reactance, p.cylinder.resistance,
                               p.cylinder.reactance}) {
      csv += ',';
      AppendShortest(csv, value);
    }
    csv += '\n';
  }
  return csv;
}

std::string ResponseCsv(const std::vector<ResponsePoint>& points) {
  return ResponseCsvHeader() + ResponseCsvRows(points);
}

}  // namespace skin
