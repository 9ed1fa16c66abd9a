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

// The tube beside the solid wire of the same outer radius at one frequency,
// each over its own Rdc; the coaxial line's outer conductor only for a bore
// of at least kCoaxialBoreMinimum.
struct TubeComparison {
  double frequency;  // Hz
  double ratio;      // R / delta
  RelativeImpedance wire;
  RelativeImpedance outside;
  std::optional<RelativeImpedance> inside;
};

// The comparison at each frequency in turn, up to the first frequency that
// cannot be computed. Throws as CheckBore does.
std::vector<TubeComparison> CompareWithWire(const OperatingPoint& point, double bore,
                                            std::span<const double> frequencies);

// A tube's Rac over the Rdc of the solid wire of its outer radius, from its
// Rac over its own Rdc: Rdc_tube = Rdc_wire / (1 - alpha^2), so
//   Rac / Rdc_wire = (Rac / Rdc_tube) / (1 - alpha^2).
double OverWireResistance(double tubeRatio, double bore);

// The metal the tube saves at equal losses: (Rac S) of the tube over (Rac S)
// of the solid wire, S the cross-sections, which is
//   (Rac/Rdc)_tube / (Rac/Rdc)_wire,
// each over its own Rdc (Rdc S = 1/sigma for both).
double MetalRatio(double tubeRatio, double wireRatio);

// The points as CSV, numbers as ResponseCsv writes them: the header line
//   frequency,ratio,wall_ratio,rac_rdc,wli_rdc
// then one line per point.
std::string TubeCsvHeader();
std::string TubeCsvRows(const std::vector<TubePoint>& points);

}  // namespace skin
