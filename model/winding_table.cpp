/*
 * Builds points of a winding's response from the Dowell functions and writes them as CSV, a header
 * and then rows. The header and the rows have the same columns only when both come from the same
 * layer count.
 */
#include "model/winding_table.h"

#include "model/number_text.h"
#include "model/winding.h"

namespace skin {

WindingPoint WindingAt(double ratio, int layers, std::optional<double> frequency) {
  return {frequency, ratio, WindingResistanceRatio(ratio, layers),
          LayerResistanceRatios(ratio, layers)};
}

std::string WindingCsvHeader(int layers) {
  std::string header = "frequency,ratio,fr";
  for (int k = 1; k <= layers; ++k) header += ",layer_" + std::to_string(k);
  return header + '\n';
}

std::string WindingCsvRows(const std::vector<WindingPoint>& points) {
  std::string csv;
  for (const WindingPoint& p : points) {
    // A point given by its ratio writes nothing here, so its line starts with a comma and the
    // frequency column stays empty.
    if (p.frequency) AppendShortest(csv, *p.frequency);
    for (const double value : {p.ratio, p.factor}) {
      csv += ',';
      AppendShortest(csv, value);
    }
    for (const double value : p.layers) {
      csv += ',';
      AppendShortest(csv, value);
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace skin
