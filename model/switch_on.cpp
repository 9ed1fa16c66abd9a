#include "model/switch_on.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "model/constants.h"
#include "model/kelvin.h"

namespace skin {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// Where the slab leaves its images for its series.
constexpr double kSlabImagesUpTo = 0.25;
// From here on the wire's current is uniform to the last bit.
constexpr double kWireUniformFrom = 3;
// Terms of a series below this share of the sum no longer change it.
constexpr double kNegligible = 1e-18;

// exp(x) for x below this underflows to 0.
constexpr double kSmallestExponent = -746;

double SlabImages(double u, double s) {
  const double logScale = -0.5 * std::log(kPi * s);
  double sum = 0;
  for (int m = 0;; ++m) {
    const double nearer = 2 * m + 1 - u;
    const double exponent = logScale - nearer * nearer / (4 * s);
    if (exponent < kSmallestExponent) return sum;
    const double farther = 2 * m + 1 + u;
    const double term = std::exp(exponent) + std::exp(logScale - farther * farther / (4 * s));
    sum += term;
    if (term <= kNegligible * sum) return sum;
  }
}

// The factors exp(-n^2 pi^2 s), n >= 1, while they matter beside 1.
template <typename Term>
double SlabSeries(double s, Term term) {
  double sum = 0;
  for (int n = 1;; ++n) {
    const double decay = std::exp(-n * n * kPi * kPi * s);
    if (decay < kNegligible) return sum;
    sum += (n % 2 == 0 ? 2 : -2) * decay * term(n);
  }
}

double SlabCurrentRatio(double u, double s) {
  if (s <= kSlabImagesUpTo) return SlabImages(u, s);
  return 1 + SlabSeries(s, [u](int n) { return std::cos(n * kPi * u); });
}

// erf(b) - erf(a) for a <= b without cancellation where both lie on one side.
double ErfDifference(double a, double b) {
  if (a >= 0) return std::erfc(a) - std::erfc(b);
  if (b <= 0) return std::erfc(-b) - std::erfc(-a);
  return std::erf(b) - std::erf(a);
}

// int_a^1 J/J= du, a = 1 - d, over the images at the odd positions c, each
// contributing erf((1 - c)/w) - erf((a - c)/w), w = 2 sqrt s: the sheet at
// c = 1, then the pairs c = -(2m + 1) and c = 2m + 3.
double SlabOuterImages(double d, double s) {
  const double w = 2 * std::sqrt(s);
  double sum = ErfDifference(-d / w, 0);
  for (int m = 0;; ++m) {
    const double term = ErfDifference((2 * m + 2 - d) / w, (2 * m + 2) / w) +
                        ErfDifference((-2 * m - 2 - d) / w, -(2 * m + 2) / w);
    sum += term;
    if (term <= kNegligible * sum) return sum;
  }
}

// d = sqrt s, the diffusion length over the half-thickness.
double SlabShare(double s) {
  const double d = std::sqrt(s);
  if (s <= kSlabImagesUpTo) return SlabOuterImages(d, s);
  const double a = 1 - d;
  return d - SlabSeries(s, [a](int n) { return std::sin(n * kPi * a) / (n * kPi); });
}

// The coefficients a_k(nu) of the large-argument expansion of I_nu,
// a_k = prod_{i=1}^k (4 nu^2 - (2i - 1)^2) / (k! 8^k).
constexpr int kExpansionTerms = 31;
using Expansion = std::array<double, kExpansionTerms>;

constexpr Expansion ExpansionCoefficients(int nu) {
  Expansion a{};
  a[0] = 1;
  for (int k = 1; k < kExpansionTerms; ++k)
    a[k] = a[k - 1] * (4.0 * nu * nu - (2.0 * k - 1) * (2.0 * k - 1)) / (8.0 * k);
  return a;
}

constexpr Expansion kExpansion[2] = {ExpansionCoefficients(0), ExpansionCoefficients(1)};

constexpr double kExpansionFrom = 25;
// e^(-42) < 1e-18 = kNegligible.
constexpr double kOppositeNegligibleFrom = 42;

// The trapezoidal rule's steps on [0, pi] for an argument of modulus `size`
// <= kExpansionFrom, and the cosines of its nodes, cos(pi i/n), for
// every n it takes.
int TrapezoidSteps(double size) { return 12 + static_cast<int>(1.5 * size); }
constexpr int kMostTrapezoidSteps = 12 + static_cast<int>(1.5 * kExpansionFrom);

using NodeCosines =
    std::array<std::array<double, kMostTrapezoidSteps + 1>, kMostTrapezoidSteps + 1>;

const NodeCosines& TrapezoidCosines() {
  static const NodeCosines cosines = [] {
    NodeCosines table{};
    for (int steps = 1; steps <= kMostTrapezoidSteps; ++steps) {
      for (int i = 0; i <= steps; ++i) table[steps][i] = std::cos(kPi * i / steps);
    }
    return table;
  }();
  return cosines;
}

// I_nu(z) e^(-z) for nu = 0 or 1 and Re z >= 0. The trapezoidal rule with
// n steps on [0, pi] errs by about 2 |I_2n(z)| e^(-Re z) ~ 2 (|z|/2)^(2n)/(2n)!,
// below 1e-17 of the result with n = 12 + 3|z|/2 for every |z| <= 25.
Complex ScaledBesselI(int nu, Complex z) {
  const double size = std::abs(z);
  if (size <= kExpansionFrom) {
    const int steps = TrapezoidSteps(size);
    const auto& cosines = TrapezoidCosines()[steps];
    Complex sum = 0;
    for (int i = 0; i <= steps; ++i) {
      const double weight = (i == 0 || i == steps) ? 0.5 : 1.0;
      sum += weight * std::exp(z * (cosines[i] - 1)) * (nu == 0 ? 1.0 : cosines[i]);
    }
    return sum / static_cast<double>(steps);
  }
  // DLMF 10.40.5 with the upper signs for Im z >= 0, the lower ones below.
  // The terms fall with k while k < 2|z|; the sums end where they no longer
  // change them.
  const Expansion& a = kExpansion[nu];
  const Complex inverse = 1.0 / z;
  Complex alternating = 0;
  Complex plain = 0;
  Complex power = 1;
  for (int k = 0; k < kExpansionTerms; ++k) {
    const Complex term = a[k] * power;
    alternating += k % 2 == 0 ? term : -term;
    plain += term;
    if (std::abs(term.real()) + std::abs(term.imag()) <
        kNegligible * (std::abs(alternating.real()) + std::abs(alternating.imag())))
      break;
    power *= inverse;
  }
  // The opposite exponential, e^(-2z) the size of the first, no longer
  // changes the sum where 2 Re z > kOppositeNegligibleFrom.
  if (2 * z.real() > kOppositeNegligibleFrom) return alternating / std::sqrt(2 * kPi * z);
  const double side = z.imag() >= 0 ? 1 : -1;
  const Complex phase = std::polar(1.0, side * nu * kPi);
  const Complex opposite = Complex(0, side) * phase * std::exp(-2.0 * z) * plain;
  return (alternating + opposite) / std::sqrt(2 * kPi * z);
}

constexpr double kPathStep = 0.15;
constexpr int kPathSteps = 47;
// Where exp(level) takes every term of the sum below the doubles, the
// factors beside it being far smaller than e^255.
constexpr double kVanishingLevel = -1000;

// The inverse Laplace transform at s of exp(-k depth) scaled(k), k = sqrt p,
// for scaled smooth and bounded to the right of Re k = 1/sqrt s.
template <typename Scaled>
double InverseAlongParabola(double depth, double s, Scaled scaled) {
  const double k0 = std::max(depth / (2 * s), 1 / std::sqrt(s));
  const double step = kPathStep / std::sqrt(s);
  const double level = k0 * (s * k0 - depth);
  const double drift = 2 * s * k0 - depth;
  if (level < kVanishingLevel) return 0;
  double sum = 0;
  for (int i = 0; i <= kPathSteps; ++i) {
    const double y = i * step;
    const Complex k(k0, y);
    const Complex exponent(level - s * y * y, y * drift);
    const double weight = i == 0 ? 0.5 : 1.0;
    sum += weight * (k * scaled(k) * std::exp(exponent)).real();
  }
  return 2 / kPi * step * sum;
}

double WireCurrentRatio(double u, double s) {
  if (s >= kWireUniformFrom) return 1;
  return InverseAlongParabola(1 - u, s, [u](Complex k) {
    return ScaledBesselI(0, k * u) / (2.0 * k * ScaledBesselI(1, k));
  });
}

// The wire's profile at u_m = from + m h, m = 0 .. count - 1,
// h = (1 - from)/(count - 1).
//
// Positions share paths in blocks. InverseAlongParabola takes for the depth
// D sqrt s the path of k0 = max(D/2, 1) / sqrt s, where the terms are of the
// size of the value, exp(-D^2/4). A block of depths within 2 sqrt s of its
// middle depth M sqrt s takes the path of k0 = (M/2) / sqrt s for all its
// positions: there the terms are of size exp((M/2)(M/2 - D)), which exceeds
// the value by exp((D - M)^2/4) <= e, less than half a digit. The block at
// the surface takes k0 = 1/sqrt s down to the depth 4 sqrt s, as
// InverseAlongParabola does down to 2 sqrt s; beyond, its terms exceed the
// value by at most exp((D/2 - 1)^2) <= e again. The trapezoidal rule's error
// does not depend on the depth. On a block's path the integrand at node k is
//   Re[ S0(k u) / (2 S1(k)) exp(E - depth k) ],  E = s k0^2 - s y^2 + 2j s k0 y,
// S_nu(z) = I_nu(z) e^(-z), and with S0 by the trapezoidal rule,
//   S0(k u) exp(-depth k) = (1/n) sum_i w_i exp(k (u c_i - 1)),  c_i = cos(pi i/n),
// whose terms grow by the factor exp(k h c_i) from one position to the next.
// So for the nodes with |k| <= kCarriedUpTo the terms are carried along the
// grid by one product each (and formed afresh every kFreshEvery positions, so
// that the products' rounding errors stay below that many ulps); the other
// nodes take S0(k u) as ScaledBesselI gives it. The rule's n = 12 + 3|k|/2
// steps keep its error below 1e-17 for every |k u| <= |k| here too, while
// its terms, of modulus at most 1, sum to about 1/sqrt(2 pi |k u|): a digit
// and a half lost at |k| = 100, where the terms carried cost as much as
// ScaledBesselI's series. S1(k) is formed once per node and block. Depths where the value falls
// below the doubles give 0, as InverseAlongParabola does.
constexpr double kCarriedUpTo = 100;
constexpr double kBlockHalfDepth = 2;     // in sqrt s
constexpr double kSurfaceBlockDepth = 4;  // in sqrt s
constexpr int kFreshEvery = 16;

// The positions first .. last - 1 of the profile on the path of k0.
void WireProfileBlock(std::vector<double>& values, int first, int last, double middle, double s,
                      const std::function<double(int)>& position, double h) {
  const double root = std::sqrt(s);
  const double k0 = middle / (2 * root);
  const double step = kPathStep / root;
  // The nodes k = k0 + j y of the path, each with E and w_j / (2 S1(k)); the
  // terms of the nodes carried along, each with its node's and its
  // trapezoidal weight w_i/n, held as real and imaginary parts apart so that
  // the products run as plain arithmetic.
  struct Node {
    Complex k;
    double y;
    Complex factor;
  };
  std::vector<Node> direct;
  struct CarriedTerm {
    Complex k;
    Complex exponent;
    Complex factor;
    double cosine;
  };
  std::vector<CarriedTerm> carried;
  for (int j = 0; j <= kPathSteps; ++j) {
    const double y = j * step;
    const Complex k(k0, y);
    const Complex exponent(s * k0 * k0 - s * y * y, 2 * s * k0 * y);
    const Complex factor = (j == 0 ? 0.5 : 1.0) / (2.0 * ScaledBesselI(1, k));
    if (std::abs(k) > kCarriedUpTo) {
      direct.push_back({k, y, factor});
      continue;
    }
    const int steps = TrapezoidSteps(std::abs(k));
    for (int i = 0; i <= steps; ++i) {
      const double weight = (i == 0 || i == steps ? 0.5 : 1.0) / steps;
      carried.push_back({k, exponent, weight * factor, std::cos(kPi * i / steps)});
    }
  }
  const std::size_t terms = carried.size();
  std::vector<double> re(terms), im(terms), growthRe(terms), growthIm(terms);
  for (std::size_t i = 0; i < terms; ++i) {
    const Complex growth = std::exp(carried[i].k * (h * carried[i].cosine));
    growthRe[i] = growth.real();
    growthIm[i] = growth.imag();
  }
  for (int m = first; m < last; ++m) {
    const double u = position(m);
    double sum = 0;
    if ((m - first) % kFreshEvery == 0) {
      for (std::size_t i = 0; i < terms; ++i) {
        const CarriedTerm& t = carried[i];
        const Complex term = t.factor * std::exp(t.exponent + t.k * (u * t.cosine - 1));
        re[i] = term.real();
        im[i] = term.imag();
        sum += re[i];
      }
    } else {
      for (std::size_t i = 0; i < terms; ++i) {
        const double r = re[i] * growthRe[i] - im[i] * growthIm[i];
        im[i] = re[i] * growthIm[i] + im[i] * growthRe[i];
        re[i] = r;
        sum += r;
      }
    }
    // E - depth k, its phase from the small difference of the depths so
    // that it keeps its digits deep inside.
    const double depth = (1 - u) / root;
    for (const Node& node : direct) {
      const Complex exponent(middle / 2 * (middle / 2 - depth) - s * node.y * node.y,
                             node.y * (middle - depth) * root);
      sum += (node.factor * ScaledBesselI(0, node.k * u) * std::exp(exponent)).real();
    }
    values[m] = 2 / kPi * step * sum;
  }
}

std::vector<double> WireProfile(int count, double s, double from) {
  std::vector<double> values(static_cast<std::size_t>(count), 1.0);
  if (s >= kWireUniformFrom) return values;
  const std::function<double(int)> position = [count, from](int m) {
    return GridPosition(m, count, from);
  };
  const double h = (1 - from) / (count - 1);
  const double root = std::sqrt(s);
  int first = 0;
  while (first < count) {
    const double depth = (1 - position(first)) / root;
    if (-depth * depth / 4 < kVanishingLevel) {
      values[first++] = 0;
      continue;
    }
    if (depth <= kSurfaceBlockDepth) {
      WireProfileBlock(values, first, count, 2, s, position, h);
      break;
    }
    // The block down to 2 kBlockHalfDepth sqrt s nearer the surface, and
    // not into the surface's block.
    const double middle = depth - kBlockHalfDepth;
    const double nearest = std::max(depth - 2 * kBlockHalfDepth, kSurfaceBlockDepth);
    int last = first + 1;
    while (last < count && (1 - position(last)) / root > nearest) ++last;
    WireProfileBlock(values, first, last, std::max(middle, 2.0), s, position, h);
    first = last;
  }
  return values;
}

// |ch((1+j) a)| e^(-a), a >= 0.
double ScaledSlabAmplitude(double a) {
  const double decay = std::exp(-2 * a);
  return 0.5 * std::sqrt(1 + 2 * decay * std::cos(2 * a) + decay * decay);
}

double WireAmplitude(double x) {
  const KelvinPair pair = KelvinBerBei(x);
  return std::hypot(pair.ber, pair.bei);
}

double WireShare(double s) {
  const double d = std::sqrt(s);
  const double a = 1 - d;
  const double inside = InverseAlongParabola(
      d, s, [a](Complex k) { return a * ScaledBesselI(1, k * a) / (k * k * ScaledBesselI(1, k)); });
  return 1 - inside;
}

}  // namespace

double SwitchOnCurrentRatio(Conductor conductor, double u, double s) {
  return conductor == Conductor::Slab ? SlabCurrentRatio(u, s) : WireCurrentRatio(u, s);
}

std::vector<double> SwitchOnProfile(Conductor conductor, int count, double s, double from) {
  if (conductor == Conductor::Wire) return WireProfile(count, s, from);
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values[i] = SlabCurrentRatio(GridPosition(i, count, from), s);
  return values;
}

double GridPosition(int i, int count, double from) {
  return i == count - 1 ? 1 : from + (1 - from) * i / (count - 1);
}

double SwitchOnSurfaceFieldRatio(Conductor conductor, double s) {
  return SwitchOnCurrentRatio(conductor, 1, s);
}

double SwitchOnSkinShare(Conductor conductor, double s) {
  if (s >= 1) return 1;
  return conductor == Conductor::Slab ? SlabShare(s) : WireShare(s);
}

double SteadyAmplitudeRatio(Conductor conductor, double u, double q) {
  if (conductor == Conductor::Slab) {
    return std::exp(q * (u - 1)) * ScaledSlabAmplitude(q * u) / ScaledSlabAmplitude(q);
  }
  return WireAmplitude(std::numbers::sqrt2 * q * u) / WireAmplitude(std::numbers::sqrt2 * q);
}

double DiffusionTime(double radius, double conductivity, double permeability) {
  return static_cast<double>(kMu0 * permeability * conductivity * radius * radius);
}

double DiffusionLength(double time, double conductivity, double permeability) {
  return std::sqrt(time / static_cast<double>(kMu0 * permeability * conductivity));
}

double MatchingFrequency(double time) { return 1 / (kPi * time); }

std::variant<SwitchOnConductor, ResponseFault> ReadSwitchOnConductor(const InputTexts& input) {
  // Any positive frequency: what is left to check is the conductor's. (A
  // string, not a literal, is assigned: g++ 12 at -O3 warns falsely,
  // -Wrestrict, when a short literal is assigned to a string.)
  InputTexts conductor = input;
  conductor.frequency = std::string("1");
  const OperatingPointReading reading = ReadOperatingPoint(conductor);
  if (const auto* fault = std::get_if<ResponseFault>(&reading)) return *fault;
  const OperatingPoint& point = std::get<OperatingPoint>(reading);
  const double tau = DiffusionTime(point.radius, point.conductivity, point.permeability);
  if (!(tau > 0 && std::isfinite(tau)))
    return ResponseFault{ResponseFaultKind::ResultOutOfRange, ResponseInput::Radius};
  return SwitchOnConductor{point.radius, point.conductivity, point.permeability, tau};
}

}  // namespace skin
