// The switched-on current against references computed once with mpmath 1.3.0
// (mp.dps = 50):
//   slab: the sum of Gaussian images, checked against the cosine series to
//         1e-42 wherever the series does not cancel to noise (t/tau >= 1e-4);
//   wire: the series over the zeros of J1 (mpmath.besseljzero) for
//         t/tau >= 0.01, mpmath.invertlaplace (Talbot) of I0(k u)/(2 k I1(k))
//         below, the same at mp.dps = 120 agreeing to every digit shown;
//   shares: mpmath.quad of the images (slab), 1 minus the series
//         a^2 + sum 2a J1(a_n a)/(a_n J0(a_n)) exp(-a_n^2 s) or the Talbot
//         inversion of a I1(k a)/(k^2 I1(k)) (wire).
// The times and positions were chosen before the code was run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/switch_on.h"

namespace {

using skin::Conductor;

constexpr double kEps = std::numeric_limits<double>::epsilon();
// The images, the series and the trapezoidal sums lose a few ulps.
constexpr double kRelative = 32 * kEps;

struct Point {
  Conductor conductor;
  double s;
  double u;
  double value;
};

// Deep inside, where J/J= ~ exp(-(1-u)^2/(4s)), the rounding of u and s to
// doubles alone moves the value by about (1-u)/s ulps.
double Tolerance(const Point& p) { return kRelative * (1 + (1 - p.u) / p.s) * p.value; }

constexpr Conductor kSlab = Conductor::Slab;
constexpr Conductor kWire = Conductor::Wire;

constexpr Point kPoints[] = {
    {kSlab, 1e-6, 0.97, 1.084342888161493854502096e-95},
    {kSlab, 1e-6, 0.9991, 460.766006506110066802784},
    {kSlab, 1e-6, 1, 564.1895835477562869480795},
    {kSlab, 1e-5, 0.97, 3.018555885806428995406667e-8},
    {kSlab, 1e-5, 0.9991, 174.8358947289940753524922},
    {kSlab, 1e-5, 1, 178.4124116152771114538966},
    {kSlab, 3.7e-4, 0, 2.119027998739105291134425e-292},
    {kSlab, 3.7e-4, 0.37, 1.000248882844077061525927e-115},
    {kSlab, 3.7e-4, 0.82, 9.115832877077883051980514e-9},
    {kSlab, 3.7e-4, 0.97, 15.96710590583179963028463},
    {kSlab, 3.7e-4, 1, 29.33081979225812116281048},
    {kSlab, 0.0123, 0, 1.514882287400154121470563e-8},
    {kSlab, 0.0123, 0.37, 0.001595831909513984319961781},
    {kSlab, 0.0123, 0.82, 2.633138498118446891135938},
    {kSlab, 0.0123, 0.9991, 5.087042406028959843924831},
    {kSlab, 0.0123, 1, 5.087126156806761782881206},
    {kSlab, 0.31, 0, 0.9061946511298299660586736},
    {kSlab, 0.31, 0.37, 0.9627349297622696899452632},
    {kSlab, 0.31, 0.97, 1.093408188475484935476188},
    {kSlab, 0.31, 1, 1.093824714415278572045216},
    {kSlab, 1.7, 0, 0.999999896653694745373861},
    {kSlab, 1.7, 0.82, 1.000000087258171523936488},
    {kSlab, 1.7, 1, 1.000000103346305254626139},
    {kSlab, 5, 0, 0.9999999999999999999992596},
    {kSlab, 5, 1, 1.00000000000000000000074},
    {kWire, 1e-6, 0.9991, 230.6180482094054095942448},
    {kWire, 1e-6, 1, 282.3450035326573098066809},
    {kWire, 1e-5, 0.97, 1.532943827911252329519805e-8},
    {kWire, 1e-5, 0.9991, 87.6680961226393101080658},
    {kWire, 1e-5, 1, 89.45687673505745267689832},
    {kWire, 3.7e-4, 0.82, 5.044090598966175071857722e-9},
    {kWire, 3.7e-4, 0.97, 8.175888992187741301265813},
    {kWire, 3.7e-4, 0.9991, 14.9115260235824334074505},
    {kWire, 3.7e-4, 1, 14.91955026955898281916602},
    {kWire, 0.0123, 0, 6.127068065849606568157931e-8},
    {kWire, 0.0123, 0.37, 0.001348008877267008255891413},
    {kWire, 0.0123, 0.82, 1.531941497479039738379475},
    {kWire, 0.0123, 0.97, 2.773581869329074451584539},
    {kWire, 0.0123, 1, 2.819623798463980443421027},
    {kWire, 0.31, 0, 0.9738007641969890846816943},
    {kWire, 0.31, 0.37, 0.9854008047465615520284481},
    {kWire, 0.31, 0.82, 1.007974241214798644326989},
    {kWire, 0.31, 1, 1.010552542042447235597496},
    {kWire, 1.7, 0, 0.9999999999640874451134733},
    {kWire, 1.7, 0.37, 0.999999999979988883654353},
    {kWire, 1.7, 0.9991, 1.000000000014464032871982},
    {kWire, 1.7, 1, 1.000000000014464118904232},
    {kWire, 5, 0, 1},
    {kWire, 5, 1, 1},
};

class SwitchOnCurrent : public testing::TestWithParam<Point> {};

TEST_P(SwitchOnCurrent, MatchesTheReference) {
  const Point& p = GetParam();
  EXPECT_NEAR(skin::SwitchOnCurrentRatio(p.conductor, p.u, p.s), p.value, Tolerance(p));
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchOnCurrent, testing::ValuesIn(kPoints));

// A whole profile, whose wire values come from paths and terms shared
// between the positions of a block, gives the values of the positions one
// by one, across the conductor and across a layer at the surface alike.
TEST(SwitchOnProfile, GivesThePointsValues) {
  constexpr int kCount = 201;
  for (const Conductor conductor : {kSlab, kWire}) {
    for (const double s : {1e-4, 1e-2, 0.137, 1.0, 2.9}) {
      for (const double from : {0.0, 1 - 6 * std::sqrt(std::min(s, 1.0 / 36))}) {
        const std::vector<double> profile = skin::SwitchOnProfile(conductor, kCount, s, from);
        ASSERT_EQ(profile.size(), static_cast<std::size_t>(kCount));
        EXPECT_EQ(skin::GridPosition(0, kCount, from), from);
        EXPECT_EQ(skin::GridPosition(kCount - 1, kCount, from), 1.0);
        for (int i = 0; i < kCount; ++i) {
          const double u = skin::GridPosition(i, kCount, from);
          const double value = skin::SwitchOnCurrentRatio(conductor, u, s);
          // Deep inside at small s the points and the profile alike keep
          // about 13 digits (see the references below); below the smallest
          // normal double, fewer.
          EXPECT_NEAR(profile[i], value,
                      1024 * kEps * std::max(value, std::numeric_limits<double>::min()))
              << static_cast<int>(conductor) << " s = " << s << " u = " << u;
        }
      }
    }
  }
}

// The wire's profile deep inside at s = 1e-4, on the grid u = i/200, against
// the inverse Laplace transform of I0(k u) / (2 k I1(k)), k = sqrt p,
// computed once with mpmath 1.3.0 (invertlaplace, Talbot, 330 digits).
TEST(SwitchOnProfile, DeepInsideAsTheInverseTransform) {
  struct Reference {
    int index;
    double value;
  };
  constexpr Reference kDeep[] = {
      {101, 3.6842151636593580038e-265},  // u = 0.505
      {115, 2.8812446279553797284e-195},  // u = 0.575
      {143, 2.1601606017583761185e-87},   // u = 0.715
      {162, 2.0013191992136989745e-38},   // u = 0.81
  };
  const std::vector<double> profile = skin::SwitchOnProfile(kWire, 201, 1e-4, 0);
  for (const Reference& r : kDeep) {
    EXPECT_NEAR(profile[r.index], r.value, 512 * kEps * r.value) << "u = " << r.index / 200.0;
  }
}

// Deep inside at small times the exact values, about exp(-(1-u)^2/(4s)),
// lie below the smallest double (1e-108571 in the slab's middle at
// t/tau = 1e-6, 3e-350 at 0.82 of the slab at 1e-5, e^-810 at 0.82 of the
// wire at 1e-5): 0, not the noise of a cancelling sum.
TEST(SwitchOnCurrent, IsZeroWhereTheValueLiesBelowTheDoubles) {
  for (const Conductor conductor : {kSlab, kWire}) {
    for (const double s : {1e-6, 1e-5}) {
      for (const double u : {0.0, 0.37, 0.82}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(conductor) << ' ' << s << ' ' << u);
        EXPECT_EQ(skin::SwitchOnCurrentRatio(conductor, u, s), 0.0);
      }
    }
  }
}

// The wire's surface value at small times against its expansion
// 1/(2 sqrt(pi s)) + 1/4 + (3/8) sqrt(s/pi) + (3/16) s, whose next term is of
// the order of s^(3/2): the slab's is 1/sqrt(pi s) up to exp(-1/s).
TEST(SwitchOnSurfaceField, FollowsTheShortTimeForms) {
  const double pi = 3.141592653589793;
  for (const double s : {1e-6, 3e-6, 2e-5, 1e-4}) {
    SCOPED_TRACE(s);
    const double wire = 1 / (2 * std::sqrt(pi * s)) + 0.25 + 0.375 * std::sqrt(s / pi) + 0.1875 * s;
    EXPECT_NEAR(skin::SwitchOnSurfaceFieldRatio(kWire, s), wire,
                std::pow(s, 1.5) + 8 * kEps * wire);
    const double slab = 1 / std::sqrt(pi * s);
    EXPECT_NEAR(skin::SwitchOnSurfaceFieldRatio(kSlab, s), slab, 8 * kEps * slab);
  }
}

struct Share {
  double s;
  double slab;
  double wire;
};

constexpr Share kShares[] = {
    {1e-6, 0.5204998778130465376827467, 0.5207398377526034551051725},
    {1e-5, 0.5204998778130465376827467, 0.5212601374181301505131981},
    {3.7e-4, 0.5204998778130465376827467, 0.5251906671509816021748292},
    {0.0123, 0.5204998778130465376827467, 0.5499984319533627695284286},
    {0.31, 0.5861643700481989167532071, 0.8070542219957449704898252},
    {1.7, 1, 1},  // the diffusion length has reached the middle
};

TEST(SwitchOnSkinShare, MatchesTheReferences) {
  for (const Share& r : kShares) {
    SCOPED_TRACE(r.s);
    EXPECT_NEAR(skin::SwitchOnSkinShare(kSlab, r.s), r.slab, kRelative * r.slab);
    EXPECT_NEAR(skin::SwitchOnSkinShare(kWire, r.s), r.wire, kRelative * r.wire);
  }
}

// The steady envelope against mpmath 1.3.0 (mp.dps = 40): |cosh((1+j) q u)| /
// |cosh((1+j) q)| and |J0((1-j) q u)| / |J0((1-j) q)|; the wire's Kelvin
// functions beyond x = 20 come from their expansion, 2e-8 relative at x = 52.
TEST(SteadyAmplitudeRatio, MatchesTheClosedForms) {
  EXPECT_NEAR(skin::SteadyAmplitudeRatio(kSlab, 0.5, 2), 0.3543073338335093705716594, 1e-15);
  EXPECT_NEAR(skin::SteadyAmplitudeRatio(kWire, 0.5, 2), 0.5959788167143808193529544, 1e-14);
  EXPECT_NEAR(skin::SteadyAmplitudeRatio(kSlab, 0.9, 37), 0.02472352647033941151474235, 1e-16);
  EXPECT_NEAR(skin::SteadyAmplitudeRatio(kWire, 0.9, 37), 0.02606577360678911571749488, 1e-9);
  EXPECT_EQ(skin::SteadyAmplitudeRatio(kSlab, 1, 500), 1);
}

// tau = mu0 mu sigma R^2: 73 us for a copper wire of 1 mm radius, and the
// diffusion length at t = tau is the radius; its frequency makes delta equal it.
TEST(DiffusionTime, OfACopperWire) {
  const double tau = skin::DiffusionTime(1e-3, 5.8e7, 1);
  EXPECT_NEAR(tau, 1.2566370614e-6 * 5.8e7 * 1e-6, 4 * kEps * tau);
  EXPECT_NEAR(skin::DiffusionLength(tau, 5.8e7, 1), 1e-3, 4 * kEps * 1e-3);
  EXPECT_NEAR(skin::MatchingFrequency(tau), 1 / (3.141592653589793 * tau), 4 * kEps / tau);
}

}  // namespace
