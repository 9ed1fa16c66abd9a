#include "model/surface_shares.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "model/kelvin.h"
#include "model/model_error.h"

namespace skin {
namespace {

double Finite(double share) {
  if (!std::isfinite(share)) throw ModelError(kOverflowMessage);
  return share;
}

// The inner part's size in skin depths, never below 0.
double InnerPart(double q, double depthInSkinDepths) {
  return std::max(0.0, q - depthInSkinDepths);
}

// x (bei' x - j ber' x): the wire's current within x = sqrt2 r/delta, up to a
// constant factor.
std::complex<double> WireCurrentWithin(double x) {
  if (x == 0) return 0;
  const KelvinPrime prime = KelvinDerivatives(x);
  return {x * prime.bei, -x * prime.ber};
}

// x (ber x bei' x - bei x ber' x): the wire's losses within x, up to a
// constant factor.
double WireLossWithin(double x) {
  if (x == 0) return 0;
  const KelvinPair value = KelvinBerBei(x);
  const KelvinPrime prime = KelvinDerivatives(x);
  return x * (value.ber * prime.bei - value.bei * prime.ber);
}

}  // namespace

double SlabSurfaceCurrentShare(double q, double depthInSkinDepths) {
  const double a = InnerPart(q, depthInSkinDepths);
  const std::complex<double> whole = std::sinh(std::complex<double>(q, q));
  const std::complex<double> inner = std::sinh(std::complex<double>(a, a));
  return Finite(std::abs(whole - inner) / std::abs(whole));
}

double SlabSurfaceLossShare(double q, double depthInSkinDepths) {
  const double a = InnerPart(q, depthInSkinDepths);
  return Finite(1 - (std::sinh(2 * a) + std::sin(2 * a)) / (std::sinh(2 * q) + std::sin(2 * q)));
}

double WireSurfaceCurrentShare(double q, double depthInSkinDepths) {
  const std::complex<double> whole = WireCurrentWithin(std::sqrt(2.0) * q);
  const std::complex<double> inner =
      WireCurrentWithin(std::sqrt(2.0) * InnerPart(q, depthInSkinDepths));
  return Finite(std::abs(whole - inner) / std::abs(whole));
}

double WireSurfaceLossShare(double q, double depthInSkinDepths) {
  const double whole = WireLossWithin(std::sqrt(2.0) * q);
  const double inner = WireLossWithin(std::sqrt(2.0) * InnerPart(q, depthInSkinDepths));
  return Finite(1 - inner / whole);
}

}  // namespace skin
