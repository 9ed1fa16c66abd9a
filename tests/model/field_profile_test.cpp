#include "model/field_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "model/compute_parameters.h"
#include "model/model_error.h"

namespace skin {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = std::numeric_limits<double>::epsilon();

// A value formed from a few doubles, each rounded once (exp, cos and sin of
// the C library within an ulp): a few ulps of the field, which is at most 1.
constexpr double kFewUlps = 4 * kEps;

// At the default frequency this conductivity gives delta = 1 mm (mpmath 1.3,
// 50 digits, from the stored Omega), so that the radius typed in millimetres
// is R/delta, up to the rounding of the stored fields.
constexpr char kConductivityForDepth1mm[] = "5066059,182406485";

InputTexts RadiusOverDepth(const char* radiusOverDepth) {
  return {.radius = radiusOverDepth, .conductivity = kConductivityForDepth1mm};
}

// The parameters that a start with these inputs leaves, at the phase
// omega t = phase.
ModelParams ParamsAt(const InputTexts& input, double phase) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(input, params, trace);
  params.ModelTime = phase / params.Omega;
  return params;
}

// The parameters of a start with R/delta = radiusOverDepth (a whole number or
// a few decimals), at the phase omega t = phase.
ModelParams ProfileParams(double radiusOverDepth, double phase) {
  std::string radius = std::to_string(radiusOverDepth);
  std::replace(radius.begin(), radius.end(), '.', ',');
  return ParamsAt(RadiusOverDepth(radius.c_str()), phase);
}

// The program's reference values, six decimals (flat / cylinder).
struct ReferenceRow {
  const char* radiusOverDepth;
  double phase;
  double rOverR;
  double plane;
  double cylinder;
};

class FieldReferenceTable : public ::testing::TestWithParam<ReferenceRow> {};

TEST_P(FieldReferenceTable, MatchesReferenceDecimals) {
  constexpr double kSixDecimals = 5e-7;
  const ReferenceRow& row = GetParam();
  const ModelParams params = ParamsAt(RadiusOverDepth(row.radiusOverDepth), row.phase);
  const double r = row.rOverR * params.Radius;
  EXPECT_NEAR(PlaneFieldRatio(r, params), row.plane, kSixDecimals);
  EXPECT_NEAR(CylinderFieldRatio(r, params), row.cylinder, kSixDecimals);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reference, FieldReferenceTable,
                         ::testing::Values(ReferenceRow{"0,5", 0, 0, 0.949979, 0.988370},
                                           ReferenceRow{"0,5", 0, 0.5, 0.964349, 0.992003},
                                           ReferenceRow{"0,5", 0, 1, 1, 1},
                                           ReferenceRow{"0,5", kPi / 2, 0, 0.239828, 0.123977},
                                           ReferenceRow{"0,5", kPi / 2, 0.5, 0.180300, 0.093061},
                                           ReferenceRow{"0,5", kPi / 2, 1, 0, 0},
                                           ReferenceRow{"2", 0, 0, -0.117475, 0.008726},
                                           ReferenceRow{"2", 0, 0.5, 0.146764, 0.287065},
                                           ReferenceRow{"2", 0, 1, 1, 1},
                                           ReferenceRow{"2", kPi / 2, 0, 0.247454, 0.561664},
                                           ReferenceRow{"2", kPi / 2, 0.5, 0.322481, 0.522288},
                                           ReferenceRow{"2", kPi / 2, 1, 0, 0},
                                           ReferenceRow{"5", 0, 0, 0.003823, -0.005266},
                                           ReferenceRow{"5", 0, 0.5, -0.065574, -0.094490},
                                           ReferenceRow{"5", 0, 1, 1, 1},
                                           ReferenceRow{"5", kPi / 2, 0, -0.012923, -0.044049},
                                           ReferenceRow{"5", kPi / 2, 0.5, 0.049645, 0.068380},
                                           ReferenceRow{"5", kPi / 2, 1, 0, 0}));
// clang-format on

// Identities that hold for every R/delta up to the largest one admitted
// (about 709.78), the thick conductors relying on the extended products.
class FieldIdentities : public ::testing::TestWithParam<const char*> {};

// At the surface the profile divides by its own value there, formed from
// R/delta rounded to a double (for the wire from X = sqrt2 R/delta and
// y = X/sqrt2 rounded), while EzMaxP and EzMaxC take R/delta in extended
// precision. The field grows as e^(R/delta), so that rounding alone moves the
// ratio by up to about R/delta ulps.
TEST_P(FieldIdentities, SurfaceFieldIsCosPhi) {
  for (const double phase : {0.0, 1.0, kPi / 2, 2.5, kPi, 4.0}) {
    const ModelParams params = ParamsAt(RadiusOverDepth(GetParam()), phase);
    const double tolerance = kFewUlps + params.Radius / params.SkinDepth * kEps;
    EXPECT_NEAR(PlaneFieldRatio(params.Radius, params), std::cos(phase), tolerance)
        << "phase " << phase;
    EXPECT_NEAR(CylinderFieldRatio(params.Radius, params), std::cos(phase), tolerance)
        << "phase " << phase;
  }
}

TEST_P(FieldIdentities, HalfAPeriodLaterEveryValueChangesSign) {
  constexpr double kPhase = 0.7;
  const ModelParams now = ParamsAt(RadiusOverDepth(GetParam()), kPhase);
  const ModelParams later = ParamsAt(RadiusOverDepth(GetParam()), kPhase + kPi);
  for (const double rOverR : {0.0, 1.0 / 3, 0.9, 1.0}) {
    const double r = rOverR * now.Radius;
    EXPECT_NEAR(PlaneFieldRatio(r, later), -PlaneFieldRatio(r, now), kFewUlps) << "r/R " << rOverR;
    EXPECT_NEAR(CylinderFieldRatio(r, later), -CylinderFieldRatio(r, now), kFewUlps)
        << "r/R " << rOverR;
  }
}

TEST_P(FieldIdentities, InsideTheConductorWithinPlusMinusOne) {
  for (const double phase : {0.0, 0.4, kPi / 2, 2.0, kPi}) {
    const ModelParams params = ParamsAt(RadiusOverDepth(GetParam()), phase);
    for (const ProfileSample& sample : FrameSamples(params)) {
      if (sample.r > params.Radius) continue;  // the running sum may end just outside
      EXPECT_LE(std::fabs(sample.plane), 1 + kFewUlps) << "r " << sample.r << ", phase " << phase;
      EXPECT_LE(std::fabs(sample.cylinder), 1 + kFewUlps)
          << "r " << sample.r << ", phase " << phase;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RadiusOverDepth, FieldIdentities,
                         ::testing::Values("0,01", "0,5", "2", "5", "16", "100", "500", "704,4",
                                           "709"));

TEST(FieldProfile, ThickConductorDoesNotOverflowInside) {
  // R/delta = 500: at the centre the field is of the order of e^-500.
  // 2 Re{ conj(U + j V) e^(j phi) } / EzMaxP^2 and Re{ conj(U + j V) e^(j phi) } / EzMaxC^2
  // with U + j V = 2 cosh((1+j) R/delta) for the slab and ber X + j bei X for
  // the wire (the model's large-argument expansion), from the stored fields of
  // these inputs, with R/delta, X, y, A, B, U, V and the reduced phase rounded
  // to doubles where the model holds them so: mpmath 1.3 at 50 digits, 17
  // significant digits. (Without that rounding the values move by up to
  // R/delta ulps.)
  struct Centre {
    double phase;
    double plane;
    double cylinder;
  };
  for (const Centre& centre : {Centre{0, -1.2594103361210931e-217, -4.7273520846134922e-216},
                               Centre{1, -1.2413323343979042e-217, -2.9290046021884201e-216},
                               Centre{2.5, 6.1006580370995203e-218, 3.5207183532637986e-216}}) {
    const ModelParams params = ParamsAt(RadiusOverDepth("500"), centre.phase);
    EXPECT_NEAR(PlaneFieldRatio(0, params), centre.plane, kFewUlps * std::fabs(centre.plane))
        << "phase " << centre.phase;
    EXPECT_NEAR(CylinderFieldRatio(0, params), centre.cylinder,
                kFewUlps * std::fabs(centre.cylinder))
        << "phase " << centre.phase;
  }
}

TEST(FieldProfile, ThinConductorCarriesANearlyUniformField) {
  constexpr double kRadiusOverDepth = 0.01;
  for (const double phase : {0.0, 1.0, 2.0, kPi}) {
    const ModelParams params = ParamsAt(RadiusOverDepth("0,01"), phase);
    for (const ProfileSample& sample : FrameSamples(params)) {
      EXPECT_NEAR(sample.plane, std::cos(phase), kRadiusOverDepth * kRadiusOverDepth);
      EXPECT_NEAR(sample.cylinder, std::cos(phase), kRadiusOverDepth * kRadiusOverDepth);
    }
  }
}

TEST(FieldProfile, FieldBeyondTheDoubleRangeIsAnOverflow) {
  // r = 800 delta, far outside the conductor: e^(r/delta) and ber(sqrt2 r/delta)
  // leave the double range.
  const ModelParams params = ParamsAt(RadiusOverDepth("2"), 0.3);
  const double r = 800 * params.SkinDepth;
  for (double (*profile)(double, const ModelParams&) : {PlaneFieldRatio, CylinderFieldRatio}) {
    try {
      profile(r, params);
      ADD_FAILURE() << "no error";
    } catch (const ModelError& error) {
      EXPECT_EQ(std::string(error.what()), kOverflowMessage);
    }
  }
}

// The frame's samples: r from 0 by Radius/100 as a running sum, 101 of them.
struct Conductor {
  const char* radius;        // mm
  const char* conductivity;  // S/m, to keep R/delta well inside the range admitted
};

void PrintTo(const Conductor& c, std::ostream* os) { *os << c.radius << " mm"; }

class FrameSampling : public ::testing::TestWithParam<Conductor> {};

// 100 additions, each rounding by at most half an ulp of r <= R, and the
// rounding of the step R/100 taken up to 100 times: 51 ulps of R.
constexpr double kRunningSum = 51 * kEps;

TEST_P(FrameSampling, PositiveRadiusTakes101SamplesUpToTheSurface) {
  const ModelParams params =
      ParamsAt({.radius = GetParam().radius, .conductivity = GetParam().conductivity}, 0.2);
  const std::vector<ProfileSample> samples = FrameSamples(params);
  ASSERT_EQ(samples.size(), 101u);
  EXPECT_EQ(samples.front().r, 0.0);
  for (std::size_t k = 1; k < samples.size(); ++k) {
    EXPECT_GT(samples[k].r, samples[k - 1].r);
    EXPECT_NEAR(samples[k].r, k * params.Radius / 100, kRunningSum * params.Radius)
        << "sample " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, FrameSampling,
                         ::testing::Values(Conductor{"1", "5,81E+7"}, Conductor{"5", "5,81E+7"},
                                           Conductor{"208", "5,81E+7"},
                                           Conductor{"1E-6", "5,81E+7"}, Conductor{"3700", "1"}));

TEST(FrameSamplingEdges, NegativeRadiusTakesNone) {
  EXPECT_TRUE(FrameSamples(ParamsAt({.radius = "-1"}, 0.2)).empty());
}

// A start with the radius 0 fails after storing it and the skin depth; a run
// going on from Stop pending then draws with the surface values of the start
// before.
TEST(FrameSamplingEdges, ZeroRadiusEnds) {
  ModelParams params = ParamsAt({}, 0.2);
  ComputeTrace trace;
  EXPECT_THROW(ComputeParameters({.radius = "0"}, params, trace), ModelError);
  ASSERT_EQ(params.Radius, 0.0);
  const std::vector<ProfileSample> samples = FrameSamples(params);
  EXPECT_LE(samples.size(), 101u);
  for (const ProfileSample& sample : samples) EXPECT_EQ(sample.r, 0.0);
}

// The frame shares the surface values among its samples; each sample must
// still equal the single-point functions exactly. At 16 the wire's samples cross the Kelvin branch
// switch (x = 20).
class FrameMatchesSinglePoints : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameMatchesSinglePoints, SameValuesBitForBit) {
  for (const double phase : {0.0, 1.3, 4.0}) {
    const ModelParams params = ParamsAt(RadiusOverDepth(GetParam()), phase);
    for (const ProfileSample& sample : FrameSamples(params)) {
      EXPECT_EQ(sample.plane, PlaneFieldRatio(sample.r, params)) << "r " << sample.r;
      EXPECT_EQ(sample.cylinder, CylinderFieldRatio(sample.r, params)) << "r " << sample.r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RadiusOverDepth, FrameMatchesSinglePoints,
                         ::testing::Values("0,5", "3,4", "16", "500"));

// A run's profile at evenly spaced radii: frames formed from it equal the
// single-point functions, at any time, bit for bit.
TEST_P(FrameMatchesSinglePoints, RunProfileFramesEqualSinglePoints) {
  const InputTexts input = RadiusOverDepth(GetParam());
  const RunProfile profile = RunProfile::Evenly(ParamsAt(input, 0), 41);
  ASSERT_EQ(profile.size(), 41u);
  for (const double phase : {0.0, 1.3, 4.0}) {
    const ModelParams params = ParamsAt(input, phase);
    for (const ProfileSample& sample : profile.At(params.ModelTime)) {
      EXPECT_EQ(sample.plane, PlaneFieldRatio(sample.r, params)) << "r " << sample.r;
      EXPECT_EQ(sample.cylinder, CylinderFieldRatio(sample.r, params)) << "r " << sample.r;
    }
  }
}

// |E(r)|/|E(R)| and the phase lag arg E(R) - arg E(r) in degrees, unwrapped
// from the surface inwards. Reference: |cosh((1+j) r/delta) / cosh((1+j) R/delta)|
// and |J0((1-j) r/delta) / J0((1-j) R/delta)|, the lag followed continuously
// over 20000 steps from the surface; mpmath 1.3, 50 digits.
struct AmplitudeRow {
  double radiusOverDepth;
  int sample;  // of 1001, r = sample R / 1000
  double plane;
  double cylinder;
  double planeLag;
  double cylinderLag;
};

class AmplitudeReference : public ::testing::TestWithParam<AmplitudeRow> {};

TEST_P(AmplitudeReference, MatchesMpmath) {
  const AmplitudeRow& row = GetParam();
  const std::vector<AmplitudeSample> amplitudes =
      RunProfile::Evenly(ProfileParams(row.radiusOverDepth, 0), 1001).Amplitudes();
  ASSERT_EQ(amplitudes.size(), 1001u);
  const AmplitudeSample& at = amplitudes[row.sample];
  EXPECT_NEAR(at.plane, row.plane, 64 * kEps * row.plane);
  EXPECT_NEAR(at.cylinder, row.cylinder, 64 * kEps * row.cylinder);
  // a thousand unwrapping steps, each exact to a few ulp of its angle
  EXPECT_NEAR(at.planeLagDegrees, row.planeLag, 4096 * kEps * 360);
  EXPECT_NEAR(at.cylinderLagDegrees, row.cylinderLag, 4096 * kEps * 360);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reference, AmplitudeReference, ::testing::Values(
    AmplitudeRow{2, 0, 0.27392331631961358948, 0.56173155193680017956, 115.3953247347972506, 89.109909038930590607},
    AmplitudeRow{2, 500, 0.35430733383350937057, 0.59597881671438081935, 65.529236488317388427, 61.205527121141234054},
    AmplitudeRow{2, 750, 0.5835810573134066316, 0.72146459571342660553, 29.875075373634530776, 31.413649228804082289},
    AmplitudeRow{2, 1000, 1, 1, 0, 0},
    // past 360 degrees: the lag is unwrapped
    AmplitudeRow{8, 0, 0.00067092532811089883444, 0.0028064704372529243264, 458.36623796099905393, 435.38887162012147267},
    AmplitudeRow{8, 500, 0.018314747888224761919, 0.026105225088112183803, 229.20213688814213736, 229.72712718198948469},
    AmplitudeRow{8, 750, 0.13533599951136119339, 0.15666945276823754991, 114.59137198973007501, 114.76450299577862333}));
// clang-format on

// The thickest conductor the model admits: the slab's lag at the centre is
// arg cosh((1+j) R/delta) = R/delta + arg(1 + e^(-2(1+j) R/delta)), R/delta
// radians to double precision.
TEST(RunProfile, LagOfTheThickestSlabIsItsRadiusOverDepthInRadians) {
  constexpr double kRadiusOverDepth = 709;
  const std::vector<AmplitudeSample> amplitudes =
      RunProfile::Evenly(ProfileParams(kRadiusOverDepth, 0), 1001).Amplitudes();
  EXPECT_NEAR(amplitudes.front().planeLagDegrees, kRadiusOverDepth * 180 / kPi, 1e-9);
  for (std::size_t k = 1; k < amplitudes.size(); ++k) {
    EXPECT_GT(amplitudes[k - 1].planeLagDegrees, amplitudes[k].planeLagDegrees) << k;
    EXPECT_GT(amplitudes[k - 1].cylinderLagDegrees, amplitudes[k].cylinderLagDegrees) << k;
  }
}

TEST(RunProfile, MadeForTheRunWhateverTheTime) {
  const ModelParams params = ProfileParams(2, 0);
  const RunProfile profile = RunProfile::ForFrames(params);
  EXPECT_EQ(profile.size(), 101u);
  EXPECT_TRUE(profile.MadeFor(ProfileParams(2, 1.5)));
  EXPECT_FALSE(profile.MadeFor(ProfileParams(3, 0)));
}

TEST(RunProfile, NoRadiiWithoutAPositiveRadius) {
  for (const double radius : {0.0, -0.001}) {
    ModelParams params = ProfileParams(2, 0);
    params.Radius = radius;
    EXPECT_EQ(RunProfile::Evenly(params, 1001).size(), 0u) << radius;
  }
}

}  // namespace
}  // namespace skin
