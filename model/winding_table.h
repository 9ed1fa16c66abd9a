#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skin {

// The most layers a winding may have (the command's range; the window
// offers fewer).
inline constexpr int kMostWindingLayers = 100;

// One point of a winding's response: Dowell's factor and the layers' factors
// at the ratio Delta (winding.h).
struct WindingPoint {
  std::optional<double> frequency;  // Hz; none for a point given by its ratio
  double ratio;                     // Delta
  double factor;                    // F_R
  std::vector<double> layers;       // F_1 .. F_m
};

// Throws ModelError for a ratio that is infinite or NaN.
WindingPoint WindingAt(double ratio, int layers, std::optional<double> frequency);

// The points as CSV: the header line
//   frequency,ratio,fr,layer_1,...,layer_m
// and one line per point, numbers as AppendShortest writes them, the
// frequency of a point given by its ratio left empty. Lines end in "\n".
std::string WindingCsvHeader(int layers);
std::string WindingCsvRows(const std::vector<WindingPoint>& points);

}  // namespace skin
