#include "model/slab_shares.h"

#include <cmath>
#include <complex>

namespace skin {

double SlabCurrentShare(double q, SlabHalf half) {
  const std::complex<double> kh(q, q);
  const std::complex<double> whole = std::sinh(kh);
  const std::complex<double> inner = std::sinh(kh / 2.0);
  return std::abs(half == SlabHalf::Inner ? inner : whole - inner) / std::abs(whole);
}

double SlabInnerLossShare(double q) {
  return (std::sinh(q) + std::sin(q)) / (std::sinh(2 * q) + std::sin(2 * q));
}

}  // namespace skin
