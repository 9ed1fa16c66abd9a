#include "model/winding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <string>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "model/impedance.h"
#include "model/model_error.h"

namespace skin {
namespace {

double RelativeError(double computed, double expected) {
  return std::fabs(computed - expected) / std::fabs(expected);
}

struct TermsRow {
  double ratio;
  double skin;       // Delta s1
  double proximity;  // Delta s2
};

void PrintTo(const TermsRow& row, std::ostream* out) { *out << "Delta=" << row.ratio; }

class DowellTermsAccuracy : public testing::TestWithParam<TermsRow> {};

// Both terms to a few units in the last place, across the series of s2
// (Delta < 2), its scaled closed form, and beyond Delta = 355 where cosh
// leaves the double range.
TEST_P(DowellTermsAccuracy, MatchesHighPrecisionValues) {
  constexpr double kTolerance = 16 * DBL_EPSILON;
  const TermsRow& row = GetParam();
  const DowellTerms terms = DowellTermsAt(row.ratio);
  EXPECT_LE(RelativeError(terms.skin, row.skin), kTolerance)
      << "Delta s1 " << terms.skin << ", expected " << row.skin;
  EXPECT_LE(RelativeError(terms.proximity, row.proximity), kTolerance)
      << "Delta s2 " << terms.proximity << ", expected " << row.proximity;
}

// Computed with mpmath 1.3.0 at mp.dps = 50:
//   Delta (sinh 2D + sin 2D)/(cosh 2D - cos 2D),  Delta (sinh D - sin D)/(cosh D + cos D)
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, DowellTermsAccuracy,
    testing::Values(
        TermsRow{0.001, 1.0000000000000888889, 1.6666666666665992063e-13},
        TermsRow{0.0137, 1.000000003131336538, 5.871256008294980927e-9},
        TermsRow{0.3, 1.0007197779021631595, 0.0013495575400046601001},
        TermsRow{0.97, 1.0761314901101779484, 0.1424470805703935433},
        TermsRow{1.99, 1.8862143317390531579, 1.6044353647422230926},
        TermsRow{2.01, 1.9094182822968477784, 1.6442423425111347296},
        TermsRow{4.4, 4.399699862297641794, 4.5356931741814288006},
        TermsRow{31, 31.0, 30.999999999998909985},
        TermsRow{354, 354.0, 354.0},
        TermsRow{356, 356.0, 356.0},
        TermsRow{1000, 1000.0, 1000.0}));
// clang-format on

struct FactorRow {
  double ratio;
  int layers;
  double factor;  // F_R
};

void PrintTo(const FactorRow& row, std::ostream* out) {
  *out << "Delta=" << row.ratio << " m=" << row.layers;
}

class WindingFactor : public testing::TestWithParam<FactorRow> {};

// F_R from its terms, and the mean of the layers' factors is F_R: the sum of
// 2k(k-1) over k = 1..m is (2/3)(m^2 - 1) m.
TEST_P(WindingFactor, MatchesHighPrecisionValuesAndTheMeanOfItsLayers) {
  constexpr double kTolerance = 16 * DBL_EPSILON;
  const FactorRow& row = GetParam();
  const double factor = WindingResistanceRatio(row.ratio, row.layers);
  EXPECT_LE(RelativeError(factor, row.factor), kTolerance)
      << "F_R " << factor << ", expected " << row.factor;
  const std::vector<double> layers = LayerResistanceRatios(row.ratio, row.layers);
  ASSERT_EQ(layers.size(), static_cast<std::size_t>(row.layers));
  const double mean = std::accumulate(layers.begin(), layers.end(), 0.0) / row.layers;
  EXPECT_LE(RelativeError(mean, row.factor), kTolerance)
      << "mean of F_k " << mean << ", expected " << row.factor;
}

// Computed with mpmath 1.3.0 at mp.dps = 50:
//   Delta [s1 + (2/3)(m^2 - 1) s2]
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, WindingFactor,
    testing::Values(
        FactorRow{0.001, 100, 1.0000000011110888889},
        FactorRow{0.05, 7, 1.0000338888803240763},
        FactorRow{0.8, 3, 1.3940026087502590594},
        FactorRow{1.7, 20, 278.62944426099338569},
        FactorRow{12, 100, 80003.69794730551438},
        FactorRow{700, 2, 2100.0}));
// clang-format on

// One layer with field on one side is the slab of half-thickness d.
TEST(Winding, OneLayerIsTheSlab) {
  for (const double ratio : {0.001, 0.5, 1.0, 1.9, 2.0, 3.3, 60.0, 1000.0}) {
    EXPECT_EQ(WindingResistanceRatio(ratio, 1), SlabImpedance(ratio).resistance) << ratio;
    EXPECT_EQ(LayerResistanceRatios(ratio, 1).front(), SlabImpedance(ratio).resistance) << ratio;
  }
}

// Where s2 changes from its series to its closed form the two agree.
TEST(Winding, ProximityTermIsContinuousWhereTheMethodChanges) {
  const DowellTerms below = DowellTermsAt(std::nextafter(2.0, 0.0));
  const DowellTerms above = DowellTermsAt(std::nextafter(2.0, 3.0));
  EXPECT_LE(RelativeError(below.proximity, above.proximity), 8 * DBL_EPSILON);
}

TEST(Winding, InfiniteOrUndefinedRatioIsAnOverflow) {
  for (const double ratio :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    try {
      DowellTermsAt(ratio);
      ADD_FAILURE() << "no failure for Delta = " << ratio;
    } catch (const ModelError& error) {
      EXPECT_EQ(std::string(error.what()), kOverflowMessage);
    }
  }
}

// The minimum of s1 + (2/3)(m^2 - 1) s2, from mpmath 1.3.0 at mp.dps = 50
// (findroot of its derivative); for m = 1 it is pi/2. The search finds it to
// about the square root of the double's precision, as for any minimum.
TEST(Winding, OptimumThicknessMinimisesTheResistanceAtFixedBreadth) {
  struct Row {
    int layers;
    double ratio;
  };
  for (const Row& row : {Row{1, 1.5707963267948966192}, Row{2, 0.96128798890176770841},
                         Row{5, 0.59144878395888200388}, Row{10, 0.4166836801074257881},
                         Row{20, 0.29437206643439263826}, Row{100, 0.13160899160337155423}}) {
    EXPECT_NEAR(OptimumWindingRatio(row.layers), row.ratio, 1e-7 * row.ratio) << row.layers;
  }
}

TEST(Winding, FramesAdvanceByAFortyEighthOfAPeriod) {
  EXPECT_EQ(FramePhaseAngle(0), 0);
  EXPECT_DOUBLE_EQ(FramePhaseAngle(12), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(FramePhaseAngle(47), 47 * std::numbers::pi / 24);
  EXPECT_EQ(FramePhaseAngle(48 + 5), FramePhaseAngle(5));
}

TEST(Winding, RatioAndEquivalentFoil) {
  EXPECT_DOUBLE_EQ(WindingRatio(2e-4, 0.25, 1e-4), 1.0);
  EXPECT_DOUBLE_EQ(WindingRatio(3e-4, 1, 2e-4), 1.5);
  // The square of the wire's cross-section: d^2 = pi D^2 / 4.
  const double thickness = EquivalentFoilThickness(1e-3);
  EXPECT_DOUBLE_EQ(thickness * thickness, std::numbers::pi * 1e-6 / 4);
}

struct PhasorRow {
  double ratio;
  int layer;
  double depth;
  std::complex<double> field;    // H/H1
  std::complex<double> density;  // J/Jdc
};

void PrintTo(const PhasorRow& row, std::ostream* out) {
  *out << "Delta=" << row.ratio << " k=" << row.layer << " s=" << row.depth;
}

class LayerPhasorAccuracy : public testing::TestWithParam<PhasorRow> {};

TEST_P(LayerPhasorAccuracy, MatchesHighPrecisionValues) {
  constexpr double kTolerance = 64 * DBL_EPSILON;
  const PhasorRow& row = GetParam();
  const LayerPhasors phasors = LayerPhasorsAt(row.ratio, row.layer, row.depth);
  EXPECT_LE(std::abs(phasors.field - row.field), kTolerance * std::abs(row.field))
      << "H/H1 " << phasors.field << ", expected " << row.field;
  EXPECT_LE(std::abs(phasors.density - row.density), kTolerance * std::abs(row.density))
      << "J/Jdc " << phasors.density << ", expected " << row.density;
}

// Computed with mpmath 1.3.0 at mp.dps = 50, u = (1+j) Delta:
//   H/H1  = [k sinh(u s) + (k-1) sinh(u (1-s))] / sinh u
//   J/Jdc = u [k cosh(u s) - (k-1) cosh(u (1-s))] / sinh u
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, LayerPhasorAccuracy,
    testing::Values(
        PhasorRow{0.002, 1, 0.5, {0.49999999999958333333, -4.9999999999966111111e-7}, {0.99999999999992222222, -3.3333333333331693122e-7}},
        PhasorRow{0.6, 4, 0, {3.0, 0}, {0.92551425486451418877, -1.1945979124118373708}},
        PhasorRow{0.6, 4, 0.25, {3.2333614001966707925, -0.2294094830392736411}, {0.94826447629480579689, -0.63368227722926773779}},
        PhasorRow{2.5, 2, 1, {2.0, 0.0}, {5.0334845863287779989, 5.6596392245553801116}},
        PhasorRow{9, 3, 0.7, {-0.17861392403801605402, -0.086240975541470421459}, {-0.89857205730069332583, -2.4486962965655017248}},
        PhasorRow{400, 5, 0.999, {3.087028239508228113, -1.3051746057172847059}, {1756.8811380902051276, 712.74145351637736283}}));
// clang-format on

// The layer's density carries the layer's current, and its square's mean is
// F_k: Simpson's rule over 2000 intervals against the closed forms.
TEST(Winding, LayerProfileCarriesTheCurrentAndTheLoss) {
  constexpr int kIntervals = 2000;
  for (const double ratio : {0.4, 1.3, 3.0}) {
    const std::vector<double> factors = LayerResistanceRatios(ratio, 4);
    for (int layer = 1; layer <= 4; ++layer) {
      std::complex<double> current = 0;
      double loss = 0;
      for (int i = 0; i <= kIntervals; ++i) {
        const double weight = (i == 0 || i == kIntervals) ? 1 : (i % 2 == 1 ? 4 : 2);
        const std::complex<double> density =
            LayerPhasorsAt(ratio, layer, static_cast<double>(i) / kIntervals).density;
        current += weight * density;
        loss += weight * std::norm(density);
      }
      current /= 3.0 * kIntervals;
      loss /= 3.0 * kIntervals;
      EXPECT_NEAR(current.real(), 1, 1e-10) << ratio << " k=" << layer;
      EXPECT_NEAR(current.imag(), 0, 1e-10) << ratio << " k=" << layer;
      EXPECT_LE(RelativeError(loss, factors[layer - 1]), 1e-10) << ratio << " k=" << layer;
    }
  }
}

// Layer 1's density at any instant, over its value at the outer face, is the
// slab's field at the same instant: Re{ cosh(u s)/cosh u e^(j omega t) }.
TEST(Winding, FirstLayerMovesAsTheSlab) {
  for (const char* radius : {"0,2", "1,0", "3,5"}) {
    ModelParams params;
    ComputeTrace trace;
    ComputeParameters({.radius = radius}, params, trace);
    const double ratio = params.Radius / params.SkinDepth;
    const std::complex<double> surface = LayerPhasorsAt(ratio, 1, 1).density;
    for (const int frame : {0, 5, 17, 30}) {
      params.ModelTime = FrameModelTime(frame, params);
      const double phase = params.Omega * params.ModelTime;
      for (const double depth : {0.0, 0.3, 0.75, 1.0}) {
        const std::complex<double> density = LayerPhasorsAt(ratio, 1, depth).density;
        EXPECT_NEAR(AtPhase(density / surface, phase),
                    PlaneFieldRatio(depth * params.Radius, params), 1e-13)
            << radius << " frame " << frame << " s=" << depth;
      }
    }
  }
}

}  // namespace
}  // namespace skin
