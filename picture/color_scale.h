#pragma once

#include <algorithm>
#include <array>

#include "picture/canvas.h"

namespace skin {

// The colour scales of the field maps, piecewise linear between anchors:
//   Diverging   -1 blue, 0 white, +1 red: the instantaneous density Jz/Jmax;
//   Sequential   0 white to 1 dark red: the amplitude and the loss density.
// Values beyond the scale take the colour of its nearer end.
enum class ColorScale { Diverging, Sequential };

struct ScaleRange {
  double low;
  double high;
};

ScaleRange RangeOf(ColorScale scale);
Rgb ScaleColor(ColorScale scale, double value);

// The scale sampled at 1024 evenly spaced values for drawing maps: the colour
// of the nearest sample, within 1/2046 of the scale's span of the value.
class ColorTable {
 public:
  explicit ColorTable(ColorScale scale);

  Rgb operator()(double value) const {
    const double position = (value - range_.low) * entriesPerUnit_;
    const double entry = position > 0 ? std::min(position, double{kEntries - 1}) : 0.0;
    return colors_[static_cast<int>(entry + 0.5)];
  }

 private:
  static constexpr int kEntries = 1024;
  ScaleRange range_;
  double entriesPerUnit_;
  std::array<Rgb, kEntries> colors_;
};

}  // namespace skin
