#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/frequency_response.h"
#include "model/tube.h"

namespace skin {

// One point of a tube's response: q = R/delta, the wall ratio (R - a)/delta
// and Z/Rdc over the tube's own Rdc.
struct TubePoint {
  double frequency;  // Hz
  double ratio;      // R / delta
  double wallRatio;  // (R - a) / delta
  RelativeImpedance impedance;
};

// The response at each frequency in turn (AtFrequency, then the tube's
// impedance at its R/delta), up to the first frequency that cannot be
// computed; `fault` says why that one failed. Never throws.
struct TubeSweep {
  std::vector<TubePoint> points;
  std::optional<ResponseFault> fault;
};
TubeSweep SweepTube(const OperatingPoint& point, const TubeImpedance& tube,
                    std::span<const double> frequencies);

// The points as CSV, numbers as ResponseCsv writes them: the header line
//   frequency,ratio,wall_ratio,rac_rdc,wli_rdc
// then one line per point.
std::string TubeCsvHeader();
std::string TubeCsvRows(const std::vector<TubePoint>& points);

}  // namespace skin
