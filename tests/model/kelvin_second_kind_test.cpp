#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "model/kelvin.h"
#include "model/model_error.h"

namespace skin {
namespace {

struct KerRow {
  double x;
  double ker;
  double kei;
  double kerPrime;
  double keiPrime;
};

void PrintTo(const KerRow& row, std::ostream* out) { *out << "x=" << row.x; }

class KelvinSecondKindAccuracy : public testing::TestWithParam<KerRow> {};

// Each pair to a few units of the last place of its modulus, so that near a
// zero of one function (ker 1.719) the error is that of the local scale. The
// rows cross every branch: the series (x <= 4), the fitted polynomials
// (4 < x <= 20) and the expansion beyond.
TEST_P(KelvinSecondKindAccuracy, MatchesHighPrecisionValues) {
  constexpr double kTolerance = 8 * DBL_EPSILON;
  const KerRow& row = GetParam();
  const KelvinSecondKind value = KelvinKerKei(row.x);
  const double modulus = std::hypot(row.ker, row.kei);
  const double primeModulus = std::hypot(row.kerPrime, row.keiPrime);
  EXPECT_LE(std::fabs(value.ker - row.ker), kTolerance * modulus) << value.ker;
  EXPECT_LE(std::fabs(value.kei - row.kei), kTolerance * modulus) << value.kei;
  EXPECT_LE(std::fabs(value.kerPrime - row.kerPrime), kTolerance * primeModulus) << value.kerPrime;
  EXPECT_LE(std::fabs(value.keiPrime - row.keiPrime), kTolerance * primeModulus) << value.keiPrime;
}

// Computed with mpmath 1.3.0 at 50 digits: mpmath.ker(0, x), mpmath.kei(0, x)
// and their derivatives by mpmath.diff. {x, ker, kei, ker', kei'}
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, KelvinSecondKindAccuracy,
    testing::Values(
        KerRow{0.001, 7.0236869909899571468, -0.78539615747573737764, -999.99960730143538589, 0.0037618434464076373995},
        KerRow{0.5, 0.85590587211863421369, -0.67158169509436760323, -1.8197997533173525973, 0.33320379160332984006},
        KerRow{1.719, -0.000089294919120262686656, -0.27020664351648211579, -0.1952887060820078871, 0.26287329040862367077},
        KerRow{2.0, -0.041664513991509532259, -0.20240006776470428829, -0.1066009658810526491, 0.21980790991960551952},
        KerRow{3.5, -0.052639277242241187164, -0.01600256851827124449, 0.032988657693343782077, 0.050982049498279633262},
        KerRow{6.5, 0.0012780806559878553032, 0.0047239918211422676465, 0.0023489944921711544285, -0.0046000324388076941088},
        KerRow{10.0, 0.00012946633021480612215, -0.00030752456908814419902, -0.0003155969344208975022, 0.00014091383761261613063},
        KerRow{14.0, -0.000010884122374706177498, 0.000012678497386727130711, 0.00001705031510113730065, -1.7114870796610784652e-6},
        KerRow{19.5, -1.1531428531190026402e-8, -2.9002023906406046693e-7, -1.9669111903839209807e-7, 2.2060096680168915468e-7},
        KerRow{25.0, 3.7232913136432948516e-9, 3.7027035352526240734e-9, -8.8002884356516945797e-11, -5.3250009836403100906e-9},
        KerRow{60.0, 2.3959040835414950854e-20, 5.5710857835177049326e-20, 2.2254190632242148236e-20, -5.6798590129544294417e-20},
        KerRow{300.0, 2.4263778900964784713e-94, 4.8131292654551705171e-94, 1.6836512069978793245e-94, -5.127124129126373182e-94}));
// clang-format on

// Where one method hands over to the next the two agree as closely as each
// agrees with the exact values (8 units of the modulus's last place, above),
// beyond what the functions themselves change over one step of x.
TEST(KelvinSecondKind, IsContinuousWhereTheMethodChanges) {
  for (const double at : {4.0, 6.0, 9.0, 13.5, 20.0}) {
    const double next = std::nextafter(at, 2 * at);
    const KelvinSecondKind below = KelvinKerKei(at);
    const KelvinSecondKind above = KelvinKerKei(next);
    const double tolerance = 16 * DBL_EPSILON * std::hypot(below.ker, below.kei) +
                             std::hypot(below.kerPrime, below.keiPrime) * (next - at);
    EXPECT_LE(std::fabs(below.ker - above.ker), tolerance) << at;
    EXPECT_LE(std::fabs(below.kei - above.kei), tolerance) << at;
  }
}

// Where ber and bei overflow, ker and kei have underflowed to zero.
TEST(KelvinSecondKind, UnderflowsWhereTheFirstKindOverflows) {
  const KelvinSecondKind far = KelvinKerKei(1100);
  EXPECT_EQ(far.ker, 0);
  EXPECT_EQ(far.kei, 0);
  EXPECT_THROW(KelvinBerBei(1100), ModelError);
}

TEST(KelvinSecondKind, ArgumentsOutsideTheDomainFail) {
  struct Case {
    double x;
    const char* message;
  };
  for (const Case& c : {Case{0, kDivisionByZeroMessage}, Case{-1, kInvalidOperationMessage},
                        Case{std::numeric_limits<double>::infinity(), kOverflowMessage},
                        Case{std::numeric_limits<double>::quiet_NaN(), kOverflowMessage}}) {
    try {
      KelvinKerKei(c.x);
      ADD_FAILURE() << "no failure for x = " << c.x;
    } catch (const ModelError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.x;
    }
  }
}

}  // namespace
}  // namespace skin
