/*
 * Runs a tube's impedance over a list of frequencies through ForEachFrequency, sets the tube
 * beside the solid wire, converts resistance ratios between the two Rdc references and writes
 * sweep points as CSV. SweepTube keeps the fault ForEachFrequency returns, while CompareWithWire
 * discards it and keeps only the points computed before the failure.
 */
#include "model/tube_response.h"

#include "model/number_text.h"

namespace skin {

TubeSweep SweepTube(const OperatingPoint& point, const TubeImpedance& tube,
                    std::span<const double> frequencies) {
  TubeSweep sweep;
  sweep.points.reserve(frequencies.size());
  sweep.fault = ForEachFrequency(point, frequencies, [&](const OperatingPoint& at) {
    // The wall ratio is (1 - alpha) q: with bore 0.5 and q = 4 it is 2, the value TubeImpedance
    // compares with its series limits.
    sweep.points.push_back({at.frequency, at.ratio, (1 - tube.bore()) * at.ratio, tube(at.ratio)});
  });
  return sweep;
}

std::vector<TubeComparison> CompareWithWire(const OperatingPoint& point, double bore,
                                            std::span<const double> frequencies) {
  const TubeImpedance outside(bore, TubeReturn::Outside);
  std::optional<TubeImpedance> inside;
  // Below kCoaxialBoreMinimum the Inside constructor throws, so the coaxial column is left empty
  // for every point instead.
  if (bore >= kCoaxialBoreMinimum) inside.emplace(bore, TubeReturn::Inside);
  std::vector<TubeComparison> points;
  points.reserve(frequencies.size());
  ForEachFrequency(point, frequencies, [&](const OperatingPoint& at) {
    points.push_back({at.frequency, at.ratio, WireImpedance(at.ratio), outside(at.ratio),
                      inside ? std::optional((*inside)(at.ratio)) : std::nullopt});
  });
  return points;
}

double OverWireResistance(double tubeRatio, double bore) {
  // The denominator is 1 - alpha^2, the tube's share of the wire's area: bore 0.5 divides by 0.75.
  return tubeRatio / ((1 - bore) * (1 + bore));
}

double MetalRatio(double tubeRatio, double wireRatio) { return tubeRatio / wireRatio; }

std::string TubeCsvHeader() { return "frequency,ratio,wall_ratio,rac_rdc,wli_rdc\n"; }

std::string TubeCsvRows(const std::vector<TubePoint>& points) {
  std::string csv;
  for (const TubePoint& p : points) {
    AppendShortest(csv, p.frequency);
    for (const double value :
         {p.ratio, p.wallRatio, p.impedance.resistance, p.impedance.reactance}) {
      csv += ',';
      AppendShortest(csv, value);
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace skin
