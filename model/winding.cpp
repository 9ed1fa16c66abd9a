/*
 * Evaluates the Dowell model of a layered winding: DowellTermsAt forms the skin term from
 * SlabImpedance and the proximity term from a series or a closed form, and the winding and
 * per-layer ratios weight them by layer count. A golden-section search over ln Delta finds the
 * ratio of least loss, and the layer phasors with AtPhase and FramePhaseAngle give the field
 * through a layer at each animation frame.
 */
#include "model/winding.h"

#include <cmath>
#include <numbers>

#include "model/checked_double.h"
#include "model/constants.h"
#include "model/impedance.h"

namespace skin {
namespace {

// Below this Delta s2 is taken from its two series, from it on from the
// scaled closed form.
constexpr double kProximityClosedFormFrom = 2;
// Each step multiplies a term by Delta^4 over four consecutive factors; at Delta = 2 the first
// step's factor is 16/840.
constexpr int kProximitySeriesTerms = 10;

// Below this Delta the layer's phasors take the hyperbolic functions as they
// stand, from it on the forms divided by e^u / 2.
constexpr double kLayerScaledFrom = 1;

// The search interval of the optimum and the number of golden-section steps
// that shrink its width, ln 250, to below 1e-9.
constexpr double kOptimumFrom = 0.01;
constexpr double kOptimumTo = 2.5;
constexpr int kOptimumSteps = 50;

// Both forms give (sinh Delta - sin Delta)/(cosh Delta + cos Delta); the series sums sinh - sin
// and cosh + cos term by term, so the small-Delta cancellation of sinh - sin never happens.
double ProximitySeries(double ratio) {
  const double fourth = ratio * ratio * ratio * ratio;
  double numeratorTerm = ratio * ratio * ratio / 6;  // Delta^(4n+3)/(4n+3)!
  double denominatorTerm = 1;                        // Delta^(4n)/(4n)!
  double numerator = 0;
  double denominator = 0;
  for (int n = 0; n < kProximitySeriesTerms; ++n) {
    numerator += numeratorTerm;
    denominator += denominatorTerm;
    const double k = 4.0 * n;
    numeratorTerm *= fourth / ((k + 4) * (k + 5) * (k + 6) * (k + 7));
    denominatorTerm *= fourth / ((k + 1) * (k + 2) * (k + 3) * (k + 4));
  }
  return numerator / denominator;
}

double ProximityClosedForm(double ratio) {
  // The same quotient divided through by e^Delta / 2, so nothing overflows for large Delta, where
  // it tends to 1.
  const double e = std::exp(-ratio);
  return (1 - e * e - 2 * e * std::sin(ratio)) / (1 + e * e + 2 * e * std::cos(ratio));
}

// cosh(u s)/sinh u and sinh(u s)/sinh u, u = (1+j) Delta.
struct Quotients {
  std::complex<double> cosh;
  std::complex<double> sinh;
};

Quotients LayerQuotients(double ratio, double depth) {
  const std::complex<double> u(ratio, ratio);
  if (ratio < kLayerScaledFrom) {
    const std::complex<double> whole = std::sinh(u);
    return {std::cosh(u * depth) / whole, std::sinh(u * depth) / whole};
  }
  // e^(u s)/e^u = e^(u (s-1)) and e^(-u s)/e^u = e^(-u (s+1)), both at most 1.
  const std::complex<double> rising = std::exp(u * (depth - 1));
  const std::complex<double> falling = std::exp(-u * (depth + 1));
  // sinh u divided by e^u / 2 is 1 - e^(-2u), close to 1 for Delta >= 1.
  const std::complex<double> whole = 1.0 - std::exp(-2.0 * u);
  return {(rising + falling) / whole, (rising - falling) / whole};
}

}  // namespace

double WindingRatio(double thickness, double porosity, double skinDepth) {
  // Delta = sqrt(porosity) times thickness over skin depth: porosity 0.81, thickness 1 mm and skin
  // depth 0.5 mm give 1.8.
  return StoreDouble(std::sqrt(static_cast<long double>(porosity)) * thickness / skinDepth);
}

double EquivalentFoilThickness(double wireDiameter) {
  // A round wire maps to the square of equal area, side sqrt(pi)/2 d, about 0.886 d.
  return StoreDouble(std::sqrt(std::numbers::pi_v<long double>) / 2 * wireDiameter);
}

DowellTerms DowellTermsAt(double ratio) {
  const double skin = SlabImpedance(ratio).resistance;
  const double proximity =
      ratio < kProximityClosedFormFrom ? ProximitySeries(ratio) : ProximityClosedForm(ratio);
  return {skin, CheckedDouble(ratio * proximity)};
}

double WindingResistanceRatio(double ratio, int layers) {
  const DowellTerms terms = DowellTermsAt(ratio);
  const double m = layers;
  // The mean over m layers of LayerResistanceRatios: k(k - 1) summed over k = 1..m is m(m^2 -
  // 1)/3, so the weight is 2(m^2 - 1)/3; m = 3 gives 16/3.
  return terms.skin + 2 * (m * m - 1) / 3 * terms.proximity;
}

std::vector<double> LayerResistanceRatios(double ratio, int layers) {
  const DowellTerms terms = DowellTermsAt(ratio);
  std::vector<double> ratios;
  ratios.reserve(layers);
  for (int k = 1; k <= layers; ++k) {
    const double kk = k;
    // Layer 1 has the skin term alone; layer 3 adds 12 times the proximity term.
    ratios.push_back(terms.skin + 2 * kk * (kk - 1) * terms.proximity);
  }
  return ratios;
}

double OptimumWindingRatio(int layers) {
  const double m = layers;
  const double weight = 2 * (m * m - 1) / 3;
  const auto perRatio = [weight](double logRatio) {
    const double ratio = std::exp(logRatio);
    const DowellTerms terms = DowellTermsAt(ratio);
    // Rdc falls as 1/thickness and Delta grows with thickness, so at a fixed skin depth this
    // quotient is proportional to Rac.
    return (terms.skin + weight * terms.proximity) / ratio;
  };
  const double golden = (std::sqrt(5.0) - 1) / 2;
  // The search runs in ln Delta over [0.01, 2.5]; a minimum outside that interval comes back near
  // its nearer end.
  double low = std::log(kOptimumFrom);
  double high = std::log(kOptimumTo);
  double left = high - golden * (high - low);
  double right = low + golden * (high - low);
  double leftValue = perRatio(left);
  double rightValue = perRatio(right);
  for (int step = 0; step < kOptimumSteps; ++step) {
    // Each step keeps the sub-interval around the smaller value and reuses one old point, so one
    // new evaluation per step shrinks the width by 0.618; 50 steps take ln 250 to about 2e-10.
    if (leftValue < rightValue) {
      high = right;
      right = left;
      rightValue = leftValue;
      left = high - golden * (high - low);
      leftValue = perRatio(left);
    } else {
      low = left;
      left = right;
      leftValue = rightValue;
      right = low + golden * (high - low);
      rightValue = perRatio(right);
    }
  }
  // The midpoint of the last bracket, taken back from ln Delta.
  return std::exp((low + high) / 2);
}

LayerPhasors LayerPhasorsAt(double ratio, int layer, double depth) {
  const Quotients here = LayerQuotients(ratio, depth);
  // The first phasor is m at depth 1 and m - 1 at depth 0, since sinh(u)/sinh u = 1 and sinh 0 =
  // 0; the second, through u and the cosh quotients, is its derivative with respect to depth.
  const Quotients mirrored = LayerQuotients(ratio, 1 - depth);
  const double outer = layer;
  const double inner = layer - 1;
  const std::complex<double> u(ratio, ratio);
  return {outer * here.sinh + inner * mirrored.sinh,
          u * (outer * here.cosh - inner * mirrored.cosh)};
}

double AtPhase(std::complex<double> phasor, double phase) {
  // Re{phasor e^(j phase)}, the same as InstantaneousField for the tube.
  return phasor.real() * std::cos(phase) - phasor.imag() * std::sin(phase);
}

double FramePhaseAngle(int frame) {
  // The remainder wraps the frame into one period, so frame kFramesPerPeriod gives phase 0 again;
  // a negative frame gives a negative angle.
  return (frame % kFramesPerPeriod) * (2 * std::numbers::pi / kFramesPerPeriod);
}

}  // namespace skin
