#include "model/diagonal_bessel.h"

#include <array>
#include <cmath>
#include <numbers>

namespace skin {
namespace {

using Extended = std::complex<long double>;

constexpr double kSeriesIUpTo = 30;
constexpr double kSeriesKUpTo = 2;
constexpr double kTrapezoidKUpTo = 20;

constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
constexpr long double kPi = std::numbers::pi_v<long double>;

// e^(j pi/4) and e^(-j pi/8), the phase of z and of 1/sqrt z.
const Extended kDiagonal{std::numbers::sqrt2_v<long double> / 2,
                         std::numbers::sqrt2_v<long double> / 2};
const Extended kEighthTurnBack{0.923879532511286756128183189396788933L,
                               -0.382683432365089771728459984030398866L};

// j^k, k = 0..3: the phase of (z^2/4)^k = (j x^2/4)^k.
Extended QuarterTurns(int k, long double value) {
  switch (k % 4) {
    case 0:
      return {value, 0};
    case 1:
      return {0, value};
    case 2:
      return {-value, 0};
    default:
      return {0, -value};
  }
}

// The sums of the power series of I0 and I1 with the ones of K0 and K1 that
// share their terms:
//   s0 = sum_k (z^2/4)^k/(k!)^2,        s1 = sum_k (z^2/4)^k/(k!(k+1)!),
//   h0 = sum_k H_k (z^2/4)^k/(k!)^2,    h1 = sum_k (H_k + H_(k+1)) (z^2/4)^k/(k!(k+1)!),
// H_k the harmonic numbers. Terms are added until they fall below 1e-24 of
// the sum of their moduli, past the largest.
struct SeriesSums {
  Extended s0, s1, h0, h1;
};

SeriesSums PowerSeries(double x) {
  const long double t = static_cast<long double>(x) * x / 4;
  SeriesSums sums{};
  long double term = 1;  // t^k / (k!)^2
  long double harmonic = 0;
  long double moduli = 0;
  for (int k = 0;; ++k) {
    if (k > 0) {
      term *= t / (static_cast<long double>(k) * k);
      harmonic += 1.0L / k;
    }
    const long double term1 = term / (k + 1);
    const long double nextHarmonic = harmonic + 1.0L / (k + 1);
    sums.s0 += QuarterTurns(k, term);
    sums.s1 += QuarterTurns(k, term1);
    sums.h0 += QuarterTurns(k, harmonic * term);
    sums.h1 += QuarterTurns(k, (harmonic + nextHarmonic) * term1);
    moduli += term;
    if (k > t && term < 1e-24L * moduli) break;
  }
  return sums;
}

// e^(-z) and e^(z) for z = x e^(j pi/4).
Extended Exponential(long double x, int sign) {
  const long double p = x * std::numbers::sqrt2_v<long double> / 2;
  return std::exp(sign * p) * Extended{std::cos(p), sign * std::sin(p)};
}

// Hankel's expansions: sum_k (-+1)^k a_k(nu) w^k, w = 1/z, cut where the
// terms stop falling or fall below 1e-19 of the sum.
struct HankelSums {
  Extended nu0;
  Extended nu1;
};

HankelSums HankelSeries(double x, int sign) {
  const Extended w = 1.0L / (static_cast<long double>(x) * kDiagonal);
  Extended power = 1;
  long double a0 = 1;
  long double a1 = 1;
  HankelSums sums{1, 1};
  long double previous = 2;
  for (int k = 1; k < 200; ++k) {
    const long double odd = 2.0L * k - 1;
    a0 *= (0 - odd * odd) / (8.0L * k);
    a1 *= (4 - odd * odd) / (8.0L * k);
    power *= static_cast<long double>(sign) * w;
    const Extended t0 = a0 * power;
    const Extended t1 = a1 * power;
    const long double size = std::abs(t0) + std::abs(t1);
    if (size > previous) break;
    sums.nu0 += t0;
    sums.nu1 += t1;
    if (size < 1e-19L) break;
    previous = size;
  }
  return sums;
}

std::complex<double> Rounded(const Extended& value) {
  return {static_cast<double>(value.real()), static_cast<double>(value.imag())};
}

DiagonalBesselI ScaledISeries(double x, const SeriesSums& sums) {
  const Extended z = static_cast<long double>(x) * kDiagonal;
  const Extended scale = Exponential(x, -1);
  return {Rounded(sums.s0 * scale), Rounded(z / 2.0L * sums.s1 * scale)};
}

DiagonalBesselI ScaledIHankel(double x) {
  const HankelSums sums = HankelSeries(x, -1);
  const Extended factor = kEighthTurnBack / std::sqrt(2 * kPi * x);
  return {Rounded(factor * sums.nu0), Rounded(factor * sums.nu1)};
}

struct ScaledK {
  std::complex<double> k0;
  std::complex<double> k1;
};

// DLMF 10.31.2 and 10.31.1 with psi(k+1) = H_k - gamma:
//   K0 = -(ln(z/2) + gamma) I0 + h0,
//   K1 = 1/z + ln(z/2) I1 - (z/4) (h1 - 2 gamma s1).
ScaledK ScaledKSeries(double x, const SeriesSums& sums) {
  const Extended z = static_cast<long double>(x) * kDiagonal;
  const Extended logHalf{std::log(static_cast<long double>(x) / 2), kPi / 4};
  const Extended i0 = sums.s0;
  const Extended i1 = z / 2.0L * sums.s1;
  const Extended k0 = -(logHalf + kEulerGamma) * i0 + sums.h0;
  const Extended k1 = 1.0L / z + logHalf * i1 - z / 4.0L * (sums.h1 - 2 * kEulerGamma * sums.s1);
  const Extended scale = Exponential(x, 1);
  return {Rounded(k0 * scale), Rounded(k1 * scale)};
}

// The nodes t_k = k h of the trapezoidal rule: cosh t_k - 1 = 2 sinh^2(t_k/2)
// and cosh t_k. 64 nodes reach cosh t = 160, where the integrand of the
// smallest x taken (x = 2) has fallen to e^-224.
constexpr double kTrapezoidStep = 0.09;
constexpr int kTrapezoidNodes = 64;

struct TrapezoidNodes {
  std::array<double, kTrapezoidNodes> coshMinusOne;
  std::array<double, kTrapezoidNodes> cosh;
};

const TrapezoidNodes& Nodes() {
  static const TrapezoidNodes nodes = [] {
    TrapezoidNodes n{};
    for (int k = 0; k < kTrapezoidNodes; ++k) {
      const double half = std::sinh(k * kTrapezoidStep / 2);
      n.coshMinusOne[k] = 2 * half * half;
      n.cosh[k] = std::cosh(k * kTrapezoidStep);
    }
    return n;
  }();
  return nodes;
}

// e^(-z (cosh t - 1)) = e^(-p c) (cos(p c) - j sin(p c)), p = x/sqrt2,
// c = cosh t - 1; nodes are taken until the integrand falls below 1e-19.
ScaledK ScaledKTrapezoid(double x) {
  const TrapezoidNodes& nodes = Nodes();
  const double p = x / std::numbers::sqrt2;
  double k0Re = 0.5, k0Im = 0, k1Re = 0.5, k1Im = 0;
  for (int k = 1; k < kTrapezoidNodes; ++k) {
    const double phase = p * nodes.coshMinusOne[k];
    const double size = std::exp(-phase);
    const double re = size * std::cos(phase);
    const double im = -size * std::sin(phase);
    k0Re += re;
    k0Im += im;
    k1Re += re * nodes.cosh[k];
    k1Im += im * nodes.cosh[k];
    if (size * nodes.cosh[k] < 1e-19) break;
  }
  return {{k0Re * kTrapezoidStep, k0Im * kTrapezoidStep},
          {k1Re * kTrapezoidStep, k1Im * kTrapezoidStep}};
}

ScaledK ScaledKHankel(double x) {
  const HankelSums sums = HankelSeries(x, 1);
  const Extended factor = kEighthTurnBack * std::sqrt(kPi / (2 * static_cast<long double>(x)));
  return {Rounded(factor * sums.nu0), Rounded(factor * sums.nu1)};
}

}  // namespace

DiagonalBesselI ScaledDiagonalBesselI(double x) {
  return x <= kSeriesIUpTo ? ScaledISeries(x, PowerSeries(x)) : ScaledIHankel(x);
}

DiagonalBessel ScaledDiagonalBessel(double x) {
  if (x <= kSeriesKUpTo) {
    const SeriesSums sums = PowerSeries(x);
    const DiagonalBesselI i = ScaledISeries(x, sums);
    const ScaledK k = ScaledKSeries(x, sums);
    return {i.i0, i.i1, k.k0, k.k1};
  }
  const DiagonalBesselI i = ScaledDiagonalBesselI(x);
  const ScaledK k = x <= kTrapezoidKUpTo ? ScaledKTrapezoid(x) : ScaledKHankel(x);
  return {i.i0, i.i1, k.k0, k.k1};
}

}  // namespace skin
