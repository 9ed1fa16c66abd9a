#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/compute_parameters.h"
#include "model/impedance.h"

namespace skin {

// The conductor and the current the frequency response is drawn for: the
// main window's radius, frequency, conductivity and permeability, with the
// skin depth and the ratio q = R/delta (h/delta for the slab) they give.
struct OperatingPoint {
  double radius;        // m
  double frequency;     // Hz
  double conductivity;  // S/m
  double permeability;  // relative
  double skinDepth;     // m, as ComputeParameters computes it
  double ratio;         // R / delta
};

// The inputs the frequency response reads, in the order they are read.
enum class ResponseInput { Radius, Frequency, Conductivity, Permeability };

enum class ResponseFaultKind {
  NotANumber,          // the input's text is not a number
  OutOfRange,          // the input's value is beyond the double range
  NotPositive,         // the radius or the frequency is zero or negative
  ProductNotPositive,  // omega mu_r sigma <= 0: sigma or mu_r zero, or of opposite signs
  ResultOutOfRange,    // the skin depth or R/delta is beyond the double range, or R/delta is 0
};

// Why there is no operating point; `input` names the field for the first
// three kinds.
struct ResponseFault {
  ResponseFaultKind kind;
  ResponseInput input;
  friend bool operator==(const ResponseFault&, const ResponseFault&) = default;
};

using OperatingPointReading = std::variant<OperatingPoint, ResponseFault>;

// Reads the operating point from the main window's texts without touching
// anything else: the four inputs convert, R > 0, f > 0 and omega mu_r sigma
// > 0. The time text is not read, and the limit that EzMaxP's overflow puts
// on R/delta in ComputeParameters does not apply. R, omega and delta come
// from the arithmetic ComputeParameters uses (skin_depth.h); R/delta is
// formed in extended precision and rounded to a double. Never throws.
OperatingPointReading ReadOperatingPoint(const InputTexts& input);

// The same conductor at another frequency, computed the same way; the
// frequency must be positive (else NotPositive of the frequency).
OperatingPointReading AtFrequency(const OperatingPoint& point, double frequency);

// The same conductor at each frequency in turn (AtFrequency), each point
// handed to `use`, up to the first frequency that cannot be computed: gives
// why that one failed, or nothing. Throws only what `use` throws.
std::optional<ResponseFault> ForEachFrequency(
    const OperatingPoint& point, std::span<const double> frequencies,
    const std::function<void(const OperatingPoint&)>& use);

// One point of the response: the ratios of both geometries at q = R/delta.
struct ResponsePoint {
  std::optional<double> frequency;  // Hz; none for a point given by its ratio
  double ratio;                     // q
  RelativeImpedance flat;           // SlabImpedance(q)
  RelativeImpedance cylinder;       // WireImpedance(q)
};

// Throws ModelError for a ratio that is infinite or NaN.
ResponsePoint ResponseAt(double ratio, std::optional<double> frequency);

// The response at each frequency in turn (AtFrequency, then ResponseAt), up
// to the first frequency that cannot be computed; `fault` says why that one
// failed. Never throws.
struct ResponseSweep {
  std::vector<ResponsePoint> points;
  std::optional<ResponseFault> fault;
};
ResponseSweep SweepFrequencies(const OperatingPoint& point, std::span<const double> frequencies);

// The frequencies at which R/delta takes the values `ratioFrom` and `ratioTo`
// (0 < ratioFrom <= ratioTo), from f = f0 (q/q0)^2 through the operating
// point, widened where needed so that the span reaches a factor of
// kSpanMargin in R/delta beyond the operating point on either side.
inline constexpr double kSpanMargin = 2;
struct FrequencySpan {
  double from;  // Hz
  double to;    // Hz
};
FrequencySpan SpanOfRatios(const OperatingPoint& point, double ratioFrom, double ratioTo);

// `count` values from `from` to `to` spaced evenly on a logarithmic scale,
// 10^(lg from + (lg to - lg from) i/(count-1)), the first and the last
// exactly `from` and `to` (and powers of ten between powers of ten exact);
// `count` copies of `from` when the ends are equal. Both ends must be
// positive.
std::vector<double> LogSpaced(double from, double to, int count);

// The points as CSV: the header line
//   frequency,ratio,flat_rac_rdc,flat_wli_rdc,cylinder_rac_rdc,cylinder_wli_rdc
// and one line per point, every number in the shortest form that reads back
// as the same double (std::to_chars: a full stop, an exponent as in 1e-05),
// whatever the locale; the frequency of a point given by its ratio is left
// empty. Lines end in "\n".
std::string ResponseCsv(const std::vector<ResponsePoint>& points);

// ResponseCsv in pieces, for a table written as it is computed: the header
// line, then the lines of the points.
std::string ResponseCsvHeader();
std::string ResponseCsvRows(const std::vector<ResponsePoint>& points);

}  // namespace skin
