#include "model/kelvin.h"

#include <array>
#include <cmath>
#include <complex>

#include "model/checked_double.h"
#include "model/constants.h"
#include "model/diagonal_bessel.h"
#include "model/impedance.h"

namespace skin {
namespace {

constexpr double kLargeArgumentFrom = 20;  // the expansion is used for x > 20 only

struct ExtendedPair {
  long double ber;
  long double bei;
};

// x <= 20 (negative x included): ber x = sum_k c_k Q^k and bei x = q sum_k d_k Q^k
// with q = x^2/4, Q = q^2, c_k = (-1)^k / ((2k)!)^2, d_k = (-1)^k / ((2k+1)!)^2,
// k = 0..20, by Horner's rule. Near x = 20 the terms reach 8e6 against
// |ber + j bei| = 1.2e5: the terms larger than that modulus are summed in
// extended precision, which absorbs their cancellation; the smaller trailing
// terms are summed in doubles first, faster and without loss, since their
// rounding errors are already below the rounding of the result.
constexpr int kSeriesTerms = 21;

struct SeriesCoefficients {
  std::array<long double, kSeriesTerms> ber;
  std::array<long double, kSeriesTerms> bei;
  std::array<double, kSeriesTerms> berDouble;
  std::array<double, kSeriesTerms> beiDouble;
};

constexpr SeriesCoefficients MakeSeriesCoefficients() {
  SeriesCoefficients c{};
  long double factorial = 1;  // (2k)!, then (2k+1)!
  for (int k = 0; k < kSeriesTerms; ++k) {
    const long double sign = k % 2 == 0 ? 1 : -1;
    if (k > 0) factorial *= 2 * k;
    c.ber[k] = sign / (factorial * factorial);
    c.berDouble[k] = static_cast<double>(c.ber[k]);
    factorial *= 2 * k + 1;
    c.bei[k] = sign / (factorial * factorial);
    c.beiDouble[k] = static_cast<double>(c.bei[k]);
  }
  return c;
}

constexpr SeriesCoefficients kSeries = MakeSeriesCoefficients();

// How the sum is split for |x| in [i, i+1), i = 0..19: terms k >= `terms` are
// left out and terms k >= `extendedTerms` are summed in doubles. Against the
// lower bound M of |ber x + j bei x| on the interval (M^2 = sum_k Q^k / ((k!)^2 (2k)!)
// at x = i, a sum of positive terms), the first omitted term is below 1e-20 M
// and every term summed in doubles below M, both taken at x = i+1 where the
// terms are largest. |x| >= 20 takes all 21 terms in extended precision.
constexpr long double kNegligibleTerm = 1e-20L;
constexpr int kSplitBins = 20;

struct SeriesSplit {
  int terms;
  int extendedTerms;
};

constexpr long double ModulusLowerBound(long double x) {
  const long double half = x / 2;
  const long double bigQ = half * half * half * half;
  long double term = 1;
  long double sum = 1;
  for (int k = 1; k <= 2 * kSeriesTerms; ++k) {
    term *= bigQ / (static_cast<long double>(k) * k * (2 * k - 1) * (2 * k));
    sum += term;
  }
  long double root = sum;  // Newton's iteration for sqrt(sum >= 1), from above
  for (int i = 0; i < 64; ++i) root = (root + sum / root) / 2;
  return root;
}

constexpr std::array<SeriesSplit, kSplitBins> MakeSeriesSplits() {
  std::array<SeriesSplit, kSplitBins> splits{};
  for (int bin = 0; bin < kSplitBins; ++bin) {
    const long double q = (bin + 1.0L) * (bin + 1.0L) / 4;
    const long double bigQ = q * q;
    const long double modulus = ModulusLowerBound(bin);
    long double berTerm = 1;  // |c_k| Q^k
    SeriesSplit split{kSeriesTerms, 0};
    for (int k = 0; k < kSeriesTerms; ++k) {
      if (k > 0) {
        const long double factor = (2.0L * k - 1) * (2.0L * k);
        berTerm *= bigQ / (factor * factor);
      }
      const long double beiTerm = berTerm * q / ((2.0L * k + 1) * (2.0L * k + 1));
      const long double largest = berTerm > beiTerm ? berTerm : beiTerm;
      if (k > 0 && largest < kNegligibleTerm * modulus) {
        split.terms = k;
        break;
      }
      if (largest >= modulus) split.extendedTerms = k + 1;
    }
    splits[bin] = split;
  }
  return splits;
}

constexpr std::array<SeriesSplit, kSplitBins> kSeriesSplits = MakeSeriesSplits();

ExtendedPair SeriesPair(double x) {
  const double magnitude = std::fabs(x);
  const SeriesSplit split = magnitude < kSplitBins ? kSeriesSplits[static_cast<int>(magnitude)]
                                                   : SeriesSplit{kSeriesTerms, kSeriesTerms};
  const double qDouble = x * x / 4;
  const double bigQDouble = qDouble * qDouble;
  double berTail = 0;
  double beiTail = 0;
  for (int k = split.terms - 1; k >= split.extendedTerms; --k) {
    berTail = berTail * bigQDouble + kSeries.berDouble[k];
    beiTail = beiTail * bigQDouble + kSeries.beiDouble[k];
  }
  const long double q = static_cast<long double>(x) * x / 4;
  const long double bigQ = q * q;
  long double ber = berTail;
  long double bei = beiTail;
  for (int k = split.extendedTerms - 1; k >= 0; --k) {
    ber = ber * bigQ + kSeries.ber[k];
    bei = bei * bigQ + kSeries.bei[k];
  }
  return {ber, q * bei};
}

// x > 20: NIST DLMF 10.67.3 and 10.67.4 (nu = 0) to the x^-3 terms, y = x/sqrt2, alpha = y - pi/8:
//   ber x = e^y / sqrt(2 pi x) (A cos alpha + B sin alpha)
//   bei x = e^y / sqrt(2 pi x) (A sin alpha - B cos alpha)
// with the program's values of 2 pi and pi/8 (nine and ten decimals); y, A and
// B are held as doubles, the rest in extended precision.
constexpr long double kFirstOrder = 0.0625L;        // 1/16, over y
constexpr long double kSecondOrder = 0.0703125L;    // 9/128, over x^2
constexpr long double kThirdOrder = 225.0L / 6144;  // times sqrt2, over x^3

// Out of line, so that the series path, the one every frame takes, stays compact.
[[gnu::noinline]] ExtendedPair LargeArgumentPair(double x) {
  const long double sqrt2 = std::sqrt(2.0L);
  const long double xl = x;
  const double y = static_cast<double>(xl / sqrt2);
  const long double t3 = sqrt2 * kThirdOrder / (xl * xl * xl);
  const double a = static_cast<double>(1 + kFirstOrder / y - t3);
  const double b = static_cast<double>(kFirstOrder / y + kSecondOrder / (xl * xl) + t3);
  const long double envelope = std::exp(static_cast<long double>(y)) * (1 / std::sqrt(kTwoPi * xl));
  const long double alpha = y - kPiOverEight;
  const long double cosAlpha = std::cos(alpha);
  const long double sinAlpha = std::sin(alpha);
  return {envelope * (a * cosAlpha + b * sinAlpha), envelope * (a * sinAlpha - b * cosAlpha)};
}

// ber x and bei x rounded to doubles; infinite or NaN when out of range.
// Both functions are even: the large-argument form, written for x > 0,
// takes |x|.
KelvinPair RoundedPair(double x) {
  const double magnitude = std::fabs(x);
  const ExtendedPair pair =
      magnitude > kLargeArgumentFrom ? LargeArgumentPair(magnitude) : SeriesPair(x);
  return {static_cast<double>(pair.ber), static_cast<double>(pair.bei)};
}

}  // namespace

double KelvinBer(double x) { return CheckedDouble(RoundedPair(x).ber); }

double KelvinBei(double x) { return CheckedDouble(RoundedPair(x).bei); }

KelvinPair KelvinBerBei(double x) {
  const KelvinPair pair = RoundedPair(x);
  return {CheckedDouble(pair.ber), CheckedDouble(pair.bei)};
}

double KelvinBerBeiError(double x) {
  constexpr double kSeriesError = 1e-19;
  constexpr double kTruncation = 0.125;        // over x^4
  constexpr double kRoundedConstants = 3e-11;  // 2 pi and pi/8 to nine and ten decimals
  const double magnitude = std::fabs(x);
  if (magnitude <= kLargeArgumentFrom) return kSeriesError;
  const double square = magnitude * magnitude;
  return kTruncation / (square * square) + kRoundedConstants;
}

// j (x/2) f / zeta with f = ber + j bei, zeta = Rac/Rdc + j omega Li/Rdc:
// j f conj(zeta) (x/2) / |zeta|^2.
KelvinPrime KelvinDerivatives(double x) {
  const KelvinPair f = KelvinBerBei(x);
  const RelativeImpedance zeta = WireImpedance(x / std::sqrt(2.0));
  const double scale =
      x / 2 / (zeta.resistance * zeta.resistance + zeta.reactance * zeta.reactance);
  const double productRe = f.ber * zeta.resistance + f.bei * zeta.reactance;
  const double productIm = f.bei * zeta.resistance - f.ber * zeta.reactance;
  return {-productIm * scale, productRe * scale};
}

KelvinSecondKind KelvinKerKei(double x) {
  if (std::isnan(x) || std::isinf(x)) throw ModelError(kOverflowMessage);
  if (x == 0) throw ModelError(kDivisionByZeroMessage);
  if (x < 0) throw ModelError(kInvalidOperationMessage);
  const DiagonalBessel scaled = ScaledDiagonalBessel(x);
  const long double p = x / std::sqrt(2.0L);
  const std::complex<long double> decay =
      std::exp(-p) * std::complex<long double>(std::cos(p), -std::sin(p));
  const std::complex<long double> diagonal(std::sqrt(0.5L), std::sqrt(0.5L));
  const std::complex<long double> k0 = decay * std::complex<long double>(scaled.k0);
  const std::complex<long double> prime = -diagonal * decay * std::complex<long double>(scaled.k1);
  return {static_cast<double>(k0.real()), static_cast<double>(k0.imag()),
          static_cast<double>(prime.real()), static_cast<double>(prime.imag())};
}

}  // namespace skin
