#include "model/diagonal_bessel.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/diagonal_bessel_fit.h"

namespace skin {
namespace {

using Extended = std::complex<long double>;

constexpr double kSeriesUpTo = diagonal_fit::kEdges.front();
constexpr double kFittedIUpTo = diagonal_fit::kEdges[diagonal_fit::kFirstKind.size()];
constexpr double kFittedKUpTo = diagonal_fit::kEdges[diagonal_fit::kSecondKind.size()];

constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
constexpr long double kPi = std::numbers::pi_v<long double>;

// e^(j pi/4), the phase of z.
const Extended kDiagonal{std::numbers::sqrt2_v<long double> / 2,
                         std::numbers::sqrt2_v<long double> / 2};

// The sums of the power series of I0 and I1, and for the series of K0 and
// K1 the ones that share their terms:
//   s0 = sum_k (z^2/4)^k/(k!)^2,        s1 = sum_k (z^2/4)^k/(k!(k+1)!),
//   h0 = sum_k H_k (z^2/4)^k/(k!)^2,    h1 = sum_k (H_k + H_(k+1)) (z^2/4)^k/(k!(k+1)!),
// H_k the harmonic numbers. With z^2/4 = j x^2/4 the term k has the phase
// j^k: the real terms are gathered by k mod 4 and combined at the end. Terms
// are added until they fall below 1e-24 of the sum of their moduli, past the
// largest.
struct SeriesSums {
  Extended s0, s1, h0, h1;
};

// sum_k j^k parts[k mod 4].
Extended Combined(const std::array<long double, 4>& parts) {
  return {parts[0] - parts[2], parts[1] - parts[3]};
}

// 1/(k!)^2, 1/(k!(k+1)!) and H_k for the terms of the series; for x <= 4
// (x^2/4 <= 4) the terms fall below 1e-24 of the sum long before the last.
constexpr int kSeriesTerms = 40;

struct SeriesCoefficients {
  std::array<long double, kSeriesTerms> ofI0;
  std::array<long double, kSeriesTerms> ofI1;
  std::array<long double, kSeriesTerms + 1> harmonic;
};

constexpr SeriesCoefficients MakeSeriesCoefficients() {
  SeriesCoefficients c{};
  long double factorial = 1;  // k!
  for (int k = 0; k <= kSeriesTerms; ++k) {
    if (k > 0) c.harmonic[k] = c.harmonic[k - 1] + 1.0L / k;
    if (k == kSeriesTerms) break;
    if (k > 0) factorial *= k;
    c.ofI0[k] = 1 / (factorial * factorial);
    c.ofI1[k] = c.ofI0[k] / (k + 1);
  }
  return c;
}

constexpr SeriesCoefficients kSeries = MakeSeriesCoefficients();

SeriesSums PowerSeries(double x, bool withHarmonic) {
  const long double t = static_cast<long double>(x) * x / 4;
  std::array<long double, 4> s0{}, s1{}, h0{}, h1{};
  long double power = 1;  // t^k
  long double moduli = 0;
  for (int k = 0; k < kSeriesTerms; ++k) {
    const long double term = power * kSeries.ofI0[k];
    const long double term1 = power * kSeries.ofI1[k];
    const int phase = k % 4;
    s0[phase] += term;
    s1[phase] += term1;
    if (withHarmonic) {
      h0[phase] += kSeries.harmonic[k] * term;
      h1[phase] += (kSeries.harmonic[k] + kSeries.harmonic[k + 1]) * term1;
    }
    moduli += term;
    if (k * k > t && term < 1e-24L * moduli) break;
    power *= t;
  }
  return {Combined(s0), Combined(s1), Combined(h0), Combined(h1)};
}

// e^(-z) and e^(z) for z = x e^(j pi/4), to a double's accuracy: it scales
// the sums once.
Extended Exponential(double x, int sign) {
  const double p = x * std::numbers::sqrt2 / 2;
  const double size = std::exp(sign * p);
  return {size * std::cos(p), sign * size * std::sin(p)};
}

// Hankel's expansions: sum_k (-+1)^k a_k(nu) z^-k. With z^-k = x^-k e^(-j k pi/4)
// the terms are real magnitudes a_k x^-k turned by one of eight phases; they
// are added while they fall, until they are below 1e-19 of the leading 1.
constexpr int kHankelTerms = 64;

struct HankelCoefficients {
  std::array<double, kHankelTerms> nu0;
  std::array<double, kHankelTerms> nu1;
};

constexpr HankelCoefficients MakeHankelCoefficients() {
  HankelCoefficients c{};
  long double a0 = 1;
  long double a1 = 1;
  for (int k = 0; k < kHankelTerms; ++k) {
    if (k > 0) {
      const long double odd = 2.0L * k - 1;
      a0 *= (0 - odd * odd) / (8.0L * k);
      a1 *= (4 - odd * odd) / (8.0L * k);
    }
    c.nu0[k] = static_cast<double>(a0);
    c.nu1[k] = static_cast<double>(a1);
  }
  return c;
}

constexpr HankelCoefficients kHankel = MakeHankelCoefficients();

// cos(k pi/4) and -sin(k pi/4), k = 0..7.
constexpr double kHalfRoot2 = 0.70710678118654752440;
constexpr std::array<double, 8> kTurnRe = {1,  kHalfRoot2,  0, -kHalfRoot2,
                                           -1, -kHalfRoot2, 0, kHalfRoot2};
constexpr std::array<double, 8> kTurnIm = {0, -kHalfRoot2, -1, -kHalfRoot2,
                                           0, kHalfRoot2,  1,  kHalfRoot2};

struct HankelSums {
  std::complex<double> nu0;
  std::complex<double> nu1;
};

HankelSums HankelSeries(double x, int sign) {
  const double step = sign / x;
  double power = 1;  // (sign/x)^k
  double re0 = 1, im0 = 0, re1 = 1, im1 = 0;
  double previous = 2;
  for (int k = 1; k < kHankelTerms; ++k) {
    power *= step;
    const double t0 = kHankel.nu0[k] * power;
    const double t1 = kHankel.nu1[k] * power;
    const double size = std::fabs(t0) + std::fabs(t1);
    if (size > previous) break;
    const int turn = k % 8;
    re0 += t0 * kTurnRe[turn];
    im0 += t0 * kTurnIm[turn];
    re1 += t1 * kTurnRe[turn];
    im1 += t1 * kTurnIm[turn];
    if (size < 1e-19) break;
    previous = size;
  }
  return {{re0, im0}, {re1, im1}};
}

std::complex<double> Rounded(const Extended& value) {
  return {static_cast<double>(value.real()), static_cast<double>(value.imag())};
}

DiagonalBesselI ScaledISeries(double x, const SeriesSums& sums) {
  const Extended z = static_cast<long double>(x) * kDiagonal;
  const Extended scale = Exponential(x, -1);
  return {Rounded(sums.s0 * scale), Rounded(z / 2.0L * sums.s1 * scale)};
}

// e^(-j pi/8) / sqrt(2 pi x) and e^(-j pi/8) sqrt(pi/(2x)), the factors
// 1/sqrt(2 pi z) and sqrt(pi/(2z)) of the expansions.
const std::complex<double> kEighthTurnBackDouble(0.92387953251128675613, -0.38268343236508977173);

DiagonalBesselI ScaledIHankel(double x) {
  const HankelSums sums = HankelSeries(x, -1);
  const std::complex<double> factor = kEighthTurnBackDouble / std::sqrt(2 * std::numbers::pi * x);
  return {factor * sums.nu0, factor * sums.nu1};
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
  const Extended logHalf{std::log(x / 2), kPi / 4};
  const Extended inverse = std::conj(kDiagonal) / static_cast<long double>(x);  // 1/z
  const Extended i0 = sums.s0;
  const Extended i1 = z / 2.0L * sums.s1;
  const Extended k0 = -(logHalf + kEulerGamma) * i0 + sums.h0;
  const Extended k1 = inverse + logHalf * i1 - z / 4.0L * (sums.h1 - 2 * kEulerGamma * sums.s1);
  const Extended scale = Exponential(x, 1);
  return {Rounded(k0 * scale), Rounded(k1 * scale)};
}

// The fitted polynomials of diagonal_bessel_fit.h: the piece [a, b] that
// holds x (the first one whose end is not below x), t = (2x - a - b)/(b - a)
// and g_0 and g_1, each polynomial as its even and odd powers, two chains of
// Horner's rule in t^2, with the four parts side by side; the scaled
// functions are g_nu / sqrt(x).
template <std::size_t Terms, std::size_t Pieces>
std::array<double, 4> Fitted(
    const std::array<std::array<std::array<double, 4>, Terms>, Pieces>& fit, double x) {
  std::size_t piece = 0;
  while (piece + 1 < Pieces && x > diagonal_fit::kEdges[piece + 1]) ++piece;
  const double a = diagonal_fit::kEdges[piece];
  const double b = diagonal_fit::kEdges[piece + 1];
  const double t = (2 * x - a - b) / (b - a);
  const double t2 = t * t;
  const std::array<std::array<double, 4>, Terms>& powers = fit[piece];
  std::array<double, 4> even{};
  std::array<double, 4> odd{};
  for (std::size_t k = (Terms + 1) / 2; k-- > 0;) {
    for (std::size_t part = 0; part < 4; ++part) {
      even[part] = even[part] * t2 + powers[2 * k][part];
      if (2 * k + 1 < Terms) odd[part] = odd[part] * t2 + powers[2 * k + 1][part];
    }
  }
  const double root = std::sqrt(x);
  std::array<double, 4> g{};
  for (std::size_t part = 0; part < 4; ++part) g[part] = (even[part] + t * odd[part]) / root;
  return g;
}

DiagonalBesselI ScaledIFitted(double x) {
  const std::array<double, 4> g = Fitted(diagonal_fit::kFirstKind, x);
  return {{g[0], g[1]}, {g[2], g[3]}};
}

ScaledK ScaledKFitted(double x) {
  const std::array<double, 4> g = Fitted(diagonal_fit::kSecondKind, x);
  return {{g[0], g[1]}, {g[2], g[3]}};
}

ScaledK ScaledKHankel(double x) {
  const HankelSums sums = HankelSeries(x, 1);
  const std::complex<double> factor = kEighthTurnBackDouble * std::sqrt(std::numbers::pi / (2 * x));
  return {factor * sums.nu0, factor * sums.nu1};
}

}  // namespace

DiagonalBessel ScaledDiagonalBessel(double x) {
  if (x <= kSeriesUpTo) {
    const SeriesSums sums = PowerSeries(x, true);
    const DiagonalBesselI i = ScaledISeries(x, sums);
    const ScaledK k = ScaledKSeries(x, sums);
    return {i.i0, i.i1, k.k0, k.k1};
  }
  const ScaledK k = x <= kFittedKUpTo ? ScaledKFitted(x) : ScaledKHankel(x);
  const DiagonalBesselI i = ScaledDiagonalBesselI(x);
  return {i.i0, i.i1, k.k0, k.k1};
}

DiagonalBesselI ScaledDiagonalBesselI(double x) {
  if (x <= kSeriesUpTo) return ScaledISeries(x, PowerSeries(x, false));
  return x <= kFittedIUpTo ? ScaledIFitted(x) : ScaledIHankel(x);
}

}  // namespace skin
