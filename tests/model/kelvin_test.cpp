#include "model/kelvin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "model/model_error.h"

namespace skin {
namespace {

const double kJustAbove20 = std::nextafter(20.0, 21.0);

double RelativeError(double computed, double expected) {
  return std::fabs(computed - expected) / std::fabs(expected);
}

// The program's reference values, six significant digits
// (eight near the branch switch at 20, where the two branches differ).
struct TableRow {
  double x;
  double ber;
  double bei;
  double tolerance;  // relative
};

class KelvinReferenceTable : public ::testing::TestWithParam<TableRow> {};

TEST_P(KelvinReferenceTable, MatchesReferenceDigits) {
  const TableRow& row = GetParam();
  EXPECT_LE(RelativeError(KelvinBer(row.x), row.ber), row.tolerance)
      << "x = " << row.x << ": ber " << KelvinBer(row.x) << ", expected " << row.ber;
  EXPECT_LE(RelativeError(KelvinBei(row.x), row.bei), row.tolerance)
      << "x = " << row.x << ": bei " << KelvinBei(row.x) << ", expected " << row.bei;
}

constexpr double kSixDigits = 5e-6;
constexpr double kEightDigits = 1e-8;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reference, KelvinReferenceTable,
                         ::testing::Values(TableRow{0.5, 0.999023, 0.0624932, kSixDigits},
                                           TableRow{1, 0.984382, 0.249566, kSixDigits},
                                           TableRow{2, 0.751734, 0.972292, kSixDigits},
                                           TableRow{5, -6.23008, 0.116034, kSixDigits},
                                           TableRow{10, 138.840, 56.3705, kSixDigits},
                                           // the series at 20, the expansion just above
                                           TableRow{20, 47489.370, 114775.197, kEightDigits},
                                           TableRow{kJustAbove20, 47489.412, 114775.280, kEightDigits},
                                           TableRow{20.5, 6749.33, 174573, kSixDigits},
                                           TableRow{25, 9797.65, -3.80879e6, kSixDigits},
                                           TableRow{30, -4.61176e7, 1.09956e8, kSixDigits}));
// clang-format on

// Computed with mpmath 1.3 at 50 digits (mpmath.ber(0, x), mpmath.bei(0, x)),
// printed to 17 significant digits, at arguments where both functions are at
// least a tenth of |ber + j bei|.
struct ExactRow {
  double x;
  double ber;
  double bei;
};

// One unit in the last place. The series is summed in extended precision,
// eleven bits beyond a double, of which the cancellation of its terms (up to
// 70 times |ber + j bei| near 20) costs about six; the sum is rounded to a
// double once, and lands on the other neighbour of the exact value only when
// that lies next to the midpoint of two doubles.
constexpr double kOneUlp = std::numeric_limits<double>::epsilon();

class KelvinWithinOneUlp : public ::testing::TestWithParam<ExactRow> {};

TEST_P(KelvinWithinOneUlp, OfTheReferenceValue) {
  const ExactRow& row = GetParam();
  const KelvinPair pair = KelvinBerBei(row.x);
  EXPECT_LE(RelativeError(pair.ber, row.ber), kOneUlp)
      << "x = " << row.x << ": ber " << pair.ber << ", expected " << row.ber;
  EXPECT_LE(RelativeError(pair.bei, row.bei), kOneUlp)
      << "x = " << row.x << ": bei " << pair.bei << ", expected " << row.bei;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SeriesMpmath, KelvinWithinOneUlp,
    ::testing::Values(ExactRow{0.1, 0.99999843750006782, 0.0024999995659722293},
                      ExactRow{0.25, 0.99993896494723026, 0.015624894036251741},
                      ExactRow{0.75, 0.995056831262989, 0.14054775619933291},
                      ExactRow{1.5, 0.92107218354625576, 0.55756006230308669},
                      ExactRow{2.5, 0.39996841712953134, 1.4571820441598042},
                      ExactRow{3.25, -0.6594655928317047, 2.1380387399740757},
                      ExactRow{4.25, -3.3921125220773705, 2.0867996620047666},
                      ExactRow{6, -8.8583159660450361, -7.3347465408479624},
                      ExactRow{6.75, -6.2524300043770456, -17.301055993175262},
                      ExactRow{8.5, 43.935872751185471, -35.297700300659404},
                      ExactRow{10.5, 153.76858196600044, 140.32375216623813},
                      ExactRow{12.25, -263.09333233195896, 609.11871122519026},
                      ExactRow{14.5, -2719.0802666747331, -1244.2754073380437},
                      ExactRow{16.5, 3110.8499062671791, -11093.799990280892},
                      ExactRow{17.25, 13787.590045645205, -13284.596152960299},
                      ExactRow{19, 56003.450500973603, 28527.315438177857},
                      ExactRow{19.75, 56450.2505613206, 88235.499360500738},
                      ExactRow{20, 47489.37026506176, 114775.19736006622}));
// clang-format on

// The large-argument branch keeps the terms up to x^-3 of the expansion; the
// first one left out is about 0.11 x^-4 of |ber + j bei|. From x = 300 on, the
// program's nine-decimal 2 pi bounds the accuracy at a few 1e-11.
class KelvinExpansionAccuracy : public ::testing::TestWithParam<ExactRow> {};

TEST_P(KelvinExpansionAccuracy, WithinTheFirstOmittedTerm) {
  const ExactRow& row = GetParam();
  const double modulus = std::hypot(row.ber, row.bei);
  const double tolerance = std::max(0.15 / std::pow(row.x, 4), 5e-11) * modulus;
  const KelvinPair pair = KelvinBerBei(row.x);
  EXPECT_NEAR(pair.ber, row.ber, tolerance) << "x = " << row.x;
  EXPECT_NEAR(pair.bei, row.bei, tolerance) << "x = " << row.x;
}

// Computed with mpmath 1.3 at 50 digits.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Mpmath, KelvinExpansionAccuracy,
                         ::testing::Values(ExactRow{20.5, 6749.3140202042539, 174572.75939951085},
                                           ExactRow{30, -46117602.577985, 109955713.1825061},
                                           ExactRow{40, -112596696872.07407, 45628130285.641258},
                                           ExactRow{50, -117623968512357.44, -50192646254462.214},
                                           ExactRow{100, 7.3687068780949573e+28, 1.9069114093623798e+29},
                                           ExactRow{300, -9.68152922933538e+89, -2.9365929560917256e+90},
                                           ExactRow{700, -3.020167971219762e+212, -1.3574560056035077e+213},
                                           ExactRow{1000, -1.545186630003373e+305, 2.2461529187457849e+304}));
// clang-format on

// The expansion itself, to the last bit: the formula of kelvin.h with the
// program's 2 pi and pi/8, evaluated with mpmath 1.3 at 50 digits from y, A
// and B rounded to doubles as the model holds them, printed to 17 significant
// digits. The comparison with the exact functions above cannot see an error
// below the first omitted term, such as a wrong digit of pi/8 or of 225/6144.
// The envelope grows as e^y, so y's rounding alone would move the result by
// up to y/2 ulps; with it taken as the model takes it, what remains is the
// extended arithmetic of the rest, within one ulp.
// clang-format off
INSTANTIATE_TEST_SUITE_P(ExpansionFormulaMpmath, KelvinWithinOneUlp,
                         ::testing::Values(ExactRow{kJustAbove20, 47489.412200941363, 114775.28040898564},
                                           ExactRow{20.5, 6749.3272359824052, 174572.87702156799},
                                           ExactRow{30, -46117608.479716207, 109955729.40526532},
                                           ExactRow{50, -117623970706683.78, -50192647120355.322},
                                           ExactRow{100, 7.3687068866591035e+28, 1.9069114115537519e+29},
                                           ExactRow{300, -9.6815292292804692e+89, -2.9365929561853708e+90},
                                           ExactRow{700, -3.0201679711117928e+212, -1.3574560056269623e+213},
                                           ExactRow{1000, -1.5451866300281961e+305, 2.24615291860436e+304},
                                           ExactRow{1010, -1.4634129255174695e+308, -1.0976257058266694e+308}));
// clang-format on

// The derivatives share the accuracy of ber and bei: a few 1e-15 of
// |ber' + j bei'| on the series, the expansion's first omitted term above 20.
struct DerivativeRow {
  double x;
  double berPrime;
  double beiPrime;
  double tolerance;  // relative to |ber' x + j bei' x|
};

void PrintTo(const DerivativeRow& row, std::ostream* out) { *out << "x=" << row.x; }

class KelvinDerivativeAccuracy : public ::testing::TestWithParam<DerivativeRow> {};

TEST_P(KelvinDerivativeAccuracy, MatchesHighPrecisionValues) {
  const DerivativeRow& row = GetParam();
  const double tolerance = row.tolerance * std::hypot(row.berPrime, row.beiPrime);
  const KelvinPrime prime = KelvinDerivatives(row.x);
  EXPECT_NEAR(prime.ber, row.berPrime, tolerance);
  EXPECT_NEAR(prime.bei, row.beiPrime, tolerance);
}

constexpr double kSeriesDerivative = 64 * DBL_EPSILON;

// Computed with mpmath 1.3 at 50 digits (mpmath.diff of mpmath.ber and mpmath.bei).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, KelvinDerivativeAccuracy,
    ::testing::Values(DerivativeRow{0.5, -0.0078120761475077336011, 0.24991862111621022199, kSeriesDerivative},
                      DerivativeRow{2, -0.49306712470943912175, 0.91701361338403627153, kSeriesDerivative},
                      DerivativeRow{8, 38.311325700898018583, -7.6603184136498265087, kSeriesDerivative},
                      DerivativeRow{15, 91.05533316976338726, -4087.7552368464164126, kSeriesDerivative},
                      DerivativeRow{20, -48803.197847170976459, 111855.02522349712378, kSeriesDerivative},
                      DerivativeRow{25, 2700522.3179499552562, -2609578.7488822996074, 0.15 / (25.0 * 25 * 25 * 25)},
                      DerivativeRow{30, -109598679.07444193027, 43292237.219370731665, 0.15 / (30.0 * 30 * 30 * 30)}));
// clang-format on

TEST(Kelvin, DerivativesAreOddAndVanishAtZero) {
  EXPECT_EQ(KelvinDerivatives(0).ber, 0);
  EXPECT_EQ(KelvinDerivatives(0).bei, 0);
  for (const double x : {0.5, 6.0, 19.75}) {
    EXPECT_EQ(KelvinDerivatives(-x).ber, -KelvinDerivatives(x).ber) << "x = " << x;
    EXPECT_EQ(KelvinDerivatives(-x).bei, -KelvinDerivatives(x).bei) << "x = " << x;
  }
}

TEST(Kelvin, ExactAtZero) {
  for (const double zero : {0.0, -0.0}) {
    EXPECT_EQ(KelvinBer(zero), 1.0);
    EXPECT_EQ(KelvinBei(zero), 0.0);
  }
}

TEST(Kelvin, SwitchesToTheExpansionJustAbove20) {
  // The expansion's accuracy at 20: its first omitted term, 0.11 x^-4 = 7e-7.
  constexpr double kExpansionErrorAt20 = 1e-6;
  const double seriesBer = KelvinBer(20);
  const double expansionBer = KelvinBer(kJustAbove20);
  EXPECT_NE(seriesBer, expansionBer);
  EXPECT_LT(RelativeError(expansionBer, seriesBer), kExpansionErrorAt20);
  EXPECT_LT(RelativeError(KelvinBei(kJustAbove20), KelvinBei(20)), kExpansionErrorAt20);
}

// Both functions are even and are computed at |x|, the large-argument
// expansion's side included: ber(-50) is -1.176e14 (mpmath 1.3, 40 digits),
// not the 1.1e15 the series' 21 terms would give there.
TEST(Kelvin, NegativeArgumentsTakeTheEvenValues) {
  for (const double x : {0.5, 3.25, 10.5, 19.75, 20.0, 20.5, 30.0, 50.0, 700.0}) {
    EXPECT_EQ(KelvinBer(-x), KelvinBer(x)) << "x = " << x;
    EXPECT_EQ(KelvinBei(-x), KelvinBei(x)) << "x = " << x;
  }
  const double modulus = std::hypot(-117623968512357.44, -50192646254462.214);
  EXPECT_NEAR(KelvinBer(-50), -117623968512357.44, skin::KelvinBerBeiError(50) * modulus);
  EXPECT_NEAR(KelvinBei(-50), -50192646254462.214, skin::KelvinBerBeiError(50) * modulus);
}

TEST(Kelvin, PairEqualsTheSingleFunctions) {
  for (const double x : {0.0, 0.75, 4.25, 12.25, 19.75, 20.0, kJustAbove20, 30.0, 700.0, -30.0}) {
    const KelvinPair pair = KelvinBerBei(x);
    EXPECT_EQ(pair.ber, KelvinBer(x)) << "x = " << x;
    EXPECT_EQ(pair.bei, KelvinBei(x)) << "x = " << x;
  }
}

TEST(Kelvin, LargestArgumentsStillInRange) {
  for (const double x : {1000.0, 1005.0, 1010.0}) {
    EXPECT_TRUE(std::isfinite(KelvinBer(x))) << "x = " << x;
    EXPECT_TRUE(std::isfinite(KelvinBei(x))) << "x = " << x;
  }
}

class KelvinOverflow : public ::testing::TestWithParam<double> {};

template <typename Function>
void ExpectOverflow(Function function, double x) {
  try {
    function(x);
    ADD_FAILURE() << "no error at x = " << x;
  } catch (const ModelError& error) {
    EXPECT_EQ(std::string(error.what()), kOverflowMessage) << "x = " << x;
  }
}

TEST_P(KelvinOverflow, ReportsFloatingPointOverflow) {
  const double x = GetParam();
  ExpectOverflow(KelvinBer, x);
  ExpectOverflow(KelvinBei, x);
  ExpectOverflow(KelvinBerBei, x);
}

INSTANTIATE_TEST_SUITE_P(BeyondTheDoubleRange, KelvinOverflow,
                         ::testing::Values(1020.0,  // e^y / sqrt(2 pi x) above the double range
                                           1100.0,
                                           1e6,  // e^y beyond even the extended range
                                           std::numeric_limits<double>::infinity(),
                                           -1e30));  // the series' value itself

}  // namespace
}  // namespace skin
