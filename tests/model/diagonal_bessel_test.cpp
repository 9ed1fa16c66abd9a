#include "model/diagonal_bessel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>

namespace skin {
namespace {

using Complex = std::complex<double>;

struct ScaledRow {
  double x;
  Complex i0;
  Complex i1;
  Complex k0;
  Complex k1;
};

void PrintTo(const ScaledRow& row, std::ostream* out) { *out << "x=" << row.x; }

// Each value to a few units of the last place of its modulus: the fitted
// pieces and the expansions within 4, the series of K, whose terms cancel,
// within 16 up to x = 4 (11 at x = 4).
double Tolerance(double x) { return (x <= 4 ? 16 : 4) * DBL_EPSILON; }

void ExpectClose(Complex value, Complex expected, double x, const char* name) {
  EXPECT_LE(std::abs(value - expected), Tolerance(x) * std::abs(expected))
      << name << ' ' << value << ", expected " << expected;
}

class ScaledDiagonalBesselAccuracy : public testing::TestWithParam<ScaledRow> {};

// The rows lie on both sides of every place where a method or a fitted
// piece hands over: the series up to 4, the fitted pieces 4, 6, 9, 13.5, 20
// (K) and 30 (I), the expansions beyond.
TEST_P(ScaledDiagonalBesselAccuracy, MatchesHighPrecisionValues) {
  const ScaledRow& row = GetParam();
  const DiagonalBessel value = ScaledDiagonalBessel(row.x);
  ExpectClose(value.i0, row.i0, row.x, "i0");
  ExpectClose(value.i1, row.i1, row.x, "i1");
  ExpectClose(value.k0, row.k0, row.x, "k0");
  ExpectClose(value.k1, row.k1, row.x, "k1");
  const DiagonalBesselI alone = ScaledDiagonalBesselI(row.x);
  EXPECT_EQ(alone.i0, value.i0);
  EXPECT_EQ(alone.i1, value.i1);
}

// Computed with mpmath 1.3.0 at 50 digits, z = x e^(j pi/4):
//   e^(-z) besseli(nu, z), e^(z) besselk(nu, z). {x, i0, i1, k0, k1}
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, ScaledDiagonalBesselAccuracy,
    testing::Values(
        ScaledRow{3.999, {0.18591299195996599504, -0.082254976497166575267}, {0.1782253980965629342, -0.058428819331945517158}, {0.57094367849013899302, -0.22398170717695960874}, {0.6026034194406000839, -0.29032385462879990872}},
        ScaledRow{4.0, {0.18589071127612197228, -0.082243567711848191428}, {0.17820311964567637865, -0.058425619486211855228}, {0.57087439328969065285, -0.22395718706235093372}, {0.6025220451250133122, -0.29027579071456832223}},
        ScaledRow{4.25, {0.18049957284373512739, -0.079553289868573706615}, {0.17295142425059297652, -0.057598481096902723984}, {0.55430564683170672244, -0.21807008153487066366}, {0.58315383449807012099, -0.27891238093116296244}},
        ScaledRow{5.999, {0.15161330343610062951, -0.065799373530818064159}, {0.14686002495303000101, -0.052388986318576226651}, {0.46841767502288026933, -0.18682031905770645614}, {0.48545348280572467003, -0.22393731700211483137}},
        ScaledRow{6.001, {0.15158762280210930292, -0.065787133787201558494}, {0.14683675612313820394, -0.052383763936969212176}, {0.46834111015037096889, -0.18679192645758241546}, {0.4853682440560482188, -0.22389107153712172301}},
        ScaledRow{8.99, {0.12357581249357486354, -0.052737293146121230925}, {0.12089635342164678643, -0.045606978364118355298}, {0.38385468042620032246, -0.15491167613948426328}, {0.39304269428258931147, -0.17553675992193940596}},
        ScaledRow{9.01, {0.12343731378045739153, -0.052674460907071486955}, {0.12076633794723406373, -0.045568504469555186715}, {0.38343375255749646707, -0.15475018473156401101}, {0.39259069590576222259, -0.17530842325486117368}},
        ScaledRow{13.49, {0.10071622837431536175, -0.042536198826832315782}, {0.099226407588982563112, -0.038710846495655532305}, {0.31400825757255237439, -0.12778146238801607552}, {0.31896257714797708891, -0.13915166676540270352}},
        ScaledRow{13.51, {0.10064114445751134851, -0.042503207855021242194}, {0.099154542633046761961, -0.038686506085700860305}, {0.31377764815248306535, -0.12769082465484664549}, {0.31872082842711272884, -0.13903623935909160386}},
        ScaledRow{19.99, {0.082643096339401398944, -0.034676547643554971718}, {0.081806985369402037365, -0.032575244081331473197}, {0.25829411623269575565, -0.10569876797871223693}, {0.26102233310941150891, -0.11205752404690129484}},
        ScaledRow{20.01, {0.082601586310830224958, -0.034658668957162107122}, {0.081766708545803422975, -0.032560554865945213087}, {0.25816570283971761695, -0.10564746179034608601}, {0.26088979042466071597, -0.11199680306548221436}},
        ScaledRow{29.99, {0.067417252352978605867, -0.0281638494734232023}, {0.066958736467401810493, -0.027027549432110424664}, {0.21106860711274190319, -0.086716283811132245706}, {0.21254572749929020072, -0.09019797316206975846}},
        ScaledRow{30.01, {0.06739470956022243817, -0.028154269049027800949}, {0.066936647464257726301, -0.027019114301384694631}, {0.21099851388118930401, -0.086687948820392799498}, {0.2124741474353180615, -0.090166186764623448963}},
        ScaledRow{45.0, {0.055006240594958111301, -0.022913038551432738712}, {0.054755585216939599536, -0.022297421520756029565}, {0.17241026839655562515, -0.071024367842298384184}, {0.17321098740384396886, -0.072926429733256231745}}));
// clang-format on

// Where one method or piece hands over to the next the two agree as closely
// as each agrees with the exact values.
TEST(ScaledDiagonalBessel, IsContinuousWhereTheMethodChanges) {
  for (const double at : {4.0, 6.0, 9.0, 13.5, 20.0, 30.0}) {
    const DiagonalBessel below = ScaledDiagonalBessel(at);
    const DiagonalBessel above = ScaledDiagonalBessel(std::nextafter(at, 2 * at));
    for (const auto member :
         {&DiagonalBessel::i0, &DiagonalBessel::i1, &DiagonalBessel::k0, &DiagonalBessel::k1}) {
      EXPECT_LE(std::abs(below.*member - above.*member),
                2 * Tolerance(at) * std::abs(below.*member))
          << at;
    }
  }
}

}  // namespace
}  // namespace skin
