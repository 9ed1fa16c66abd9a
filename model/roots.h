#pragma once

#include <optional>

namespace skin {

// The n-th root (n >= 1) of f above `from`, counting the sign changes that a
// grid of step 0.01 finds below 20, refined by 60 bisections of the grid step
// that holds it: to within an ulp or two of the root for an f that changes
// sign once in that step and is computed with the right sign near the root.
// Nothing when there are fewer than n sign changes below 20.
template <typename F>
std::optional<double> NthRoot(F f, int n, double from = 0.5) {
  constexpr double kGrid = 0.01;
  for (double a = from; a < 20; a += kGrid) {
    double b = a + kGrid;
    if ((f(a) > 0) == (f(b) > 0) || --n > 0) continue;
    double low = a;
    for (int i = 0; i < 60; ++i) {
      const double mid = (low + b) / 2;
      ((f(low) > 0) == (f(mid) > 0) ? low : b) = mid;
    }
    return (low + b) / 2;
  }
  return std::nullopt;
}

}  // namespace skin
