/*
 * Samples SwitchOnCurrentRatio for the slab and the wire at evenly spaced positions, one CSV line
 * per position.
 */
#include "model/switch_on_table.h"

#include "model/number_text.h"
#include "model/switch_on.h"

namespace skin {

std::string SwitchOnProfileCsv(double time, int points) {
  std::string csv = "position,flat,cylinder\n";
  for (int i = 0; i < points; ++i) {
    // u runs from 0 to 1: with points = 5 it takes 0, 0.25, 0.5, 0.75, 1.
    const double u = static_cast<double>(i) / (points - 1);
    AppendShortest(csv, u);
    for (const Conductor conductor : {Conductor::Slab, Conductor::Wire}) {
      csv += ',';
      AppendShortest(csv, SwitchOnCurrentRatio(conductor, u, time));
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace skin
