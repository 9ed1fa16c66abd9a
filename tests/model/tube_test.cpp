/*
 * Checks TubeImpedance, which gives Rac/Rdc and ωLi/Rdc of a tubular conductor whose current
 * returns either outside or through the bore, against 50-digit mpmath values of the Bessel closed
 * forms across all its methods. Further tests pin its limits: exact values at q = 0, q² scaling of
 * the reactance at low frequency, the solid wire at zero bore, and the slab for a thin wall. They
 * also check continuity where the method changes, finiteness at huge q, and the errors raised for
 * bores out of range. TubeFieldProfile is checked against mpmath too, against the wire's
 * Kelvin-function profile without a bore, and against the cos ωt convention at the driven surface.
 */
#include "model/tube.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/model_error.h"

namespace skin {
namespace {

// Divides by |expected|, so a zero expectation would give infinity or NaN and fail every EXPECT_LE
// it is compared in; each call here passes a nonzero expected value.
double RelativeError(double computed, double expected) {
  return std::fabs(computed - expected) / std::fabs(expected);
}

// One reference point: the return path, a/R, q = R/δ, and the expected pair of resistance and
// reactance ratios.
struct TubeRow {
  TubeReturn path;
  double bore;
  double q;
  RelativeImpedance expected;
};

// Lets gtest name a failing row by path, bore and q rather than printing the struct's raw bytes.
void PrintTo(const TubeRow& row, std::ostream* out) {
  *out << (row.path == TubeReturn::Outside ? "outside" : "inside") << " a/R=" << row.bore
       << " q=" << row.q;
}

class TubeAccuracy : public testing::TestWithParam<TubeRow> {};

// Both parts to a few tens of units in the last place (the closed form takes
// products of four scaled Bessel functions, the series' terms add up to some
// ten times its sum at its far end), over every method: the series for wall
// ratios (1 - a/R) q up to 7, the closed form beyond, and for the isolated
// tube from 20 on the wire's impedance.
TEST_P(TubeAccuracy, MatchesHighPrecisionValues) {
  // Relative tolerance of 64 ulps. Resistance and reactance are checked apart, so an accurate
  // resistance cannot hide a poor reactance.
  constexpr double kTolerance = 64 * DBL_EPSILON;
  const TubeRow& row = GetParam();
  // A TubeImpedance is built for one bore and path and then called with q; the test uses the
  // temporary at once.
  const RelativeImpedance z = TubeImpedance(row.bore, row.path)(row.q);
  // Rows go down to q = 0.0013, where Rac/Rdc - 1 is about 6e-14, so this checks the resistance
  // close to 1. The low-frequency loss itself is tested through the reactance.
  EXPECT_LE(RelativeError(z.resistance, row.expected.resistance), kTolerance)
      << "Rac/Rdc " << z.resistance << ", expected " << row.expected.resistance;
  EXPECT_LE(RelativeError(z.reactance, row.expected.reactance), kTolerance)
      << "wLi/Rdc " << z.reactance << ", expected " << row.expected.reactance;
}

// Computed with mpmath 1.3.0 at 50 digits, z = (1+j) q, z_a = (a/R) z:
//   outside  (z (1 - a^2/R^2)/2) (I0(z) K1(z_a) + K0(z) I1(z_a)) / (I1(z) K1(z_a) - K1(z) I1(z_a))
//            ((z/2) I0(z)/I1(z) for a = 0)
//   inside   -(z (1 - a^2/R^2)/(2a/R)) (I0(z_a) K1(z) + K0(z_a) I1(z)) / (I1(z_a) K1(z) - K1(z_a)
//   I1(z))
// {return path, a/R, q = R/delta, {Rac/Rdc, wLi/Rdc}}
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, TubeAccuracy,
    testing::Values(
        TubeRow{TubeReturn::Outside, 0, 0.0013, {1.0000000000000595021, 4.224999999999873914e-7}},
        TubeRow{TubeReturn::Outside, 0, 0.047, {1.0000001016600125655, 0.0005522499719291292232}},
        TubeRow{TubeReturn::Outside, 0, 0.42, {1.000647933989347201, 0.044085713672929450882}},
        TubeRow{TubeReturn::Outside, 0, 0.63, {1.0032732752780173526, 0.099062640143869162366}},
        TubeRow{TubeReturn::Outside, 0, 2.9, {1.7156164525064605866, 1.4111401854727812307}},
        TubeRow{TubeReturn::Outside, 0, 8.3, {4.4111625934640174351, 4.1372396688958710803}},
        TubeRow{TubeReturn::Outside, 0, 55, {27.75170416391100609, 27.498264093264232555}},
        TubeRow{TubeReturn::Outside, 0, 710, {355.25013204208120953, 354.99986777159957865}},
        TubeRow{TubeReturn::Outside, 0, 9100, {4550.2500103021977205, 4549.9999896966700065}},
        TubeRow{TubeReturn::Outside, 0.002, 0.0013, {1.0000000000000595002, 4.2249493016803106724e-7}},
        TubeRow{TubeReturn::Outside, 0.002, 0.047, {1.0000001016567596995, 0.00055224334515031357953}},
        TubeRow{TubeReturn::Outside, 0.002, 0.42, {1.0006479132726905459, 0.044085185270981844938}},
        TubeRow{TubeReturn::Outside, 0.002, 0.63, {1.003273170939609143, 0.099061458335843886227}},
        TubeRow{TubeReturn::Outside, 0.002, 2.9, {1.7156082550447195784, 1.4111351854131764489}},
        TubeRow{TubeReturn::Outside, 0.002, 8.3, {4.4111449487133075911, 4.1372231192882908803}},
        TubeRow{TubeReturn::Outside, 0.002, 55, {27.751593157094350446, 27.498154100207859498}},
        TubeRow{TubeReturn::Outside, 0.002, 710, {355.24871104155304121, 354.99844777212849225}},
        TubeRow{TubeReturn::Outside, 0.002, 9100, {4550.2318093021565117, 4549.9817896967112198}},
        TubeRow{TubeReturn::Outside, 0.13, 0.0013, {1.0000000000000523634, 4.0208095443057871042e-7}},
        TubeRow{TubeReturn::Outside, 0.13, 0.047, {1.0000000894635387259, 0.00052556023079432236075}},
        TubeRow{TubeReturn::Outside, 0.13, 0.42, {1.0005702469671506041, 0.041957153195820409062}},
        TubeRow{TubeReturn::Outside, 0.13, 0.63, {1.0028817867078760683, 0.094298421859349991227}},
        TubeRow{TubeReturn::Outside, 0.13, 2.9, {1.6800629381216446114, 1.3887210711816373544}},
        TubeRow{TubeReturn::Outside, 0.13, 8.3, {4.3366175585443901156, 4.0673176787057382059}},
        TubeRow{TubeReturn::Outside, 0.13, 55, {27.282700363540910055, 27.033543430088066993}},
        TubeRow{TubeReturn::Outside, 0.13, 710, {349.24640481057003668, 349.00037000625954536}},
        TubeRow{TubeReturn::Outside, 0.13, 9100, {4473.3507851280905738, 4473.1049898707962781}},
        TubeRow{TubeReturn::Outside, 0.61, 0.0013, {1.0000000000000045102, 1.3506889725366354876e-7}},
        TubeRow{TubeReturn::Outside, 0.61, 0.047, {1.0000000077057503538, 0.0001765486350394091134}},
        TubeRow{TubeReturn::Outside, 0.61, 0.42, {1.0000491370649475612, 0.014098069575674576142}},
        TubeRow{TubeReturn::Outside, 0.61, 0.63, {1.0002487297400846265, 0.031718407444993722661}},
        TubeRow{TubeReturn::Outside, 0.61, 2.9, {1.1054000668546054675, 0.6470748065447975244}},
        TubeRow{TubeReturn::Outside, 0.61, 8.3, {2.7787729654215424954, 2.6042143855957595714}},
        TubeRow{TubeReturn::Outside, 0.61, 55, {17.425295044519721172, 17.266160024160612079}},
        TubeRow{TubeReturn::Outside, 0.61, 710, {223.06155790922279724, 222.9044169737873812}},
        TubeRow{TubeReturn::Outside, 0.61, 9100, {2857.1019814687500227, 2856.944993530539171}},
        TubeRow{TubeReturn::Outside, 0.88, 0.0013, {1.0000000000000000493, 1.5226478605947429496e-8}},
        TubeRow{TubeReturn::Outside, 0.88, 0.047, {1.0000000000842568518, 0.000019902539195074743361}},
        TubeRow{TubeReturn::Outside, 0.88, 0.42, {1.0000005372925903185, 0.0015893197558360215923}},
        TubeRow{TubeReturn::Outside, 0.88, 0.63, {1.0000027200410295561, 0.0035759670777157524243}},
        TubeRow{TubeReturn::Outside, 0.88, 2.9, {1.0012205733098875129, 0.075743887708040943661}},
        TubeRow{TubeReturn::Outside, 0.88, 8.3, {1.0790000944393274727, 0.60580873086116298183}},
        TubeRow{TubeReturn::Outside, 0.88, 55, {6.2608165255999873572, 6.2036133122573823246}},
        TubeRow{TubeReturn::Outside, 0.88, 710, {80.144429788693518094, 80.087970169272862168}},
        TubeRow{TubeReturn::Outside, 0.88, 9100, {1026.5364023241757702, 1026.4799976755687179}},
        TubeRow{TubeReturn::Outside, 0.998, 0.0013, {1.0, 4.5021581964316212947e-12}},
        TubeRow{TubeReturn::Outside, 0.998, 0.047, {1.0000000000000000069, 5.8847736425547055505e-9}},
        TubeRow{TubeReturn::Outside, 0.998, 0.42, {1.0000000000000442109, 4.6992941174587453765e-7}},
        TubeRow{TubeReturn::Outside, 0.998, 0.63, {1.0000000000002238179, 1.0573411764281634898e-6}},
        TubeRow{TubeReturn::Outside, 0.998, 2.9, {1.0000000001004903982, 0.000022404231024202212153}},
        TubeRow{TubeReturn::Outside, 0.998, 8.3, {1.0000000067428724389, 0.00018352288612665941277}},
        TubeRow{TubeReturn::Outside, 0.998, 55, {1.00001300112432351, 0.0080585668072436856116}},
        TubeRow{TubeReturn::Outside, 0.998, 710, {1.3130967734118567279, 1.2237757802144004577}},
        TubeRow{TubeReturn::Outside, 0.998, 9100, {18.182799041167594295, 18.181799958827916442}},
        TubeRow{TubeReturn::Inside, 0.001, 0.0013, {1.0000000000004163877, 0.000010406618518097826626}},
        TubeRow{TubeReturn::Inside, 0.001, 0.047, {1.0000007114032904586, 0.013602497045006779795}},
        TubeRow{TubeReturn::Inside, 0.001, 0.42, {1.004534421631715938, 1.0861388230758640948}},
        TubeRow{TubeReturn::Inside, 0.001, 0.63, {1.0229127344977363558, 2.4429876798799951548}},
        TubeRow{TubeReturn::Inside, 0.001, 2.9, {6.5711412463394243391, 47.285904288058871246}},
        TubeRow{TubeReturn::Inside, 0.001, 8.3, {53.98618334838744343, 314.23484909041825679}},
        TubeRow{TubeReturn::Inside, 0.001, 55, {2286.565653858230578, 8120.8125785796538067}},
        TubeRow{TubeReturn::Inside, 0.001, 710, {201307.77099789903416, 309382.10934526278368}},
        TubeRow{TubeReturn::Inside, 0.001, 9100, {4310229.8351436301956, 4540745.1229727342583}},
        TubeRow{TubeReturn::Inside, 0.002, 0.0013, {1.0000000000004161069, 9.2352313872522125956e-6}},
        TubeRow{TubeReturn::Inside, 0.002, 0.047, {1.0000007109236466819, 0.012071376233203507616}},
        TubeRow{TubeReturn::Inside, 0.002, 0.42, {1.0045313636228156812, 0.96387098647439260855}},
        TubeRow{TubeReturn::Inside, 0.002, 0.63, {1.0228972657165070067, 2.1678852957678767853}},
        TubeRow{TubeReturn::Inside, 0.002, 2.9, {6.5655091050156298524, 41.458140917437134063}},
        TubeRow{TubeReturn::Inside, 0.002, 8.3, {53.750431680057929439, 266.57531633047845032}},
        TubeRow{TubeReturn::Inside, 0.002, 55, {2158.1311086273185742, 6115.6998826077462563}},
        TubeRow{TubeReturn::Inside, 0.002, 710, {129422.04386559877661, 168502.30087507693254}},
        TubeRow{TubeReturn::Inside, 0.002, 9100, {2213776.5942170653488, 2273771.3482034659591}},
        TubeRow{TubeReturn::Inside, 0.13, 0.0013, {1.0000000000002506891, 2.246885901723965642e-6}},
        TubeRow{TubeReturn::Inside, 0.13, 0.047, {1.0000004283052448843, 0.0029369057861479742656}},
        TubeRow{TubeReturn::Inside, 0.13, 0.42, {1.0027300880248455554, 0.23447332035562618125}},
        TubeRow{TubeReturn::Inside, 0.13, 0.63, {1.0137975276628661356, 0.52707522587130714776}},
        TubeRow{TubeReturn::Inside, 0.13, 2.9, {4.3489612718853101322, 8.308458645997496508}},
        TubeRow{TubeReturn::Inside, 0.13, 8.3, {21.008806761149699365, 29.028275967619044374}},
        TubeRow{TubeReturn::Inside, 0.13, 55, {194.1755163858855809, 207.29785963905570749}},
        TubeRow{TubeReturn::Inside, 0.13, 710, {2670.1354123456924092, 2684.5607809119075903}},
        TubeRow{TubeReturn::Inside, 0.13, 9100, {34393.961710553443, 34408.49539393079209}},
        TubeRow{TubeReturn::Inside, 0.61, 0.0013, {1.0000000000000073312, 2.2011642879754448017e-7}},
        TubeRow{TubeReturn::Inside, 0.61, 0.047, {1.0000000125254648996, 0.00028771431354246405775}},
        TubeRow{TubeReturn::Inside, 0.61, 0.42, {1.0000798708188798541, 0.022975066457229379679}},
        TubeRow{TubeReturn::Inside, 0.61, 0.63, {1.0004043027227050415, 0.051690245272881592538}},
        TubeRow{TubeReturn::Inside, 0.61, 2.9, {1.1713300106361762168, 1.0546346500329097239}},
        TubeRow{TubeReturn::Inside, 0.61, 8.3, {3.895386315368801146, 4.2564301999293560871}},
        TubeRow{TubeReturn::Inside, 0.61, 55, {27.889817499861730148, 28.302389711207450229}},
        TubeRow{TubeReturn::Inside, 0.61, 710, {364.99571598081808344, 365.4168486869441034}},
        TubeRow{TubeReturn::Inside, 0.61, 9100, {4683.0945595391240368, 4683.516364948675191}},
        TubeRow{TubeReturn::Inside, 0.88, 0.0013, {1.000000000000000056, 1.7301011754013621698e-8}},
        TubeRow{TubeReturn::Inside, 0.88, 0.047, {1.0000000000957321512, 0.000022614162700377043345}},
        TubeRow{TubeReturn::Inside, 0.88, 0.42, {1.0000006104687558164, 0.0018058567899014662786}},
        TubeRow{TubeReturn::Inside, 0.88, 0.63, {1.0000030904949984763, 0.0040631750812056921517}},
        TubeRow{TubeReturn::Inside, 0.88, 2.9, {1.0013868083927671276, 0.086063623168713708732}},
        TubeRow{TubeReturn::Inside, 0.88, 8.3, {1.089759483884677471, 0.68834808494519218496}},
        TubeRow{TubeReturn::Inside, 0.88, 55, {6.9777699943755412851, 7.0494528191605825474}},
        TubeRow{TubeReturn::Inside, 0.88, 710, {90.936304042840280963, 91.009047266644491398}},
        TubeRow{TubeReturn::Inside, 0.88, 9100, {1166.3817182865558216, 1166.4545420444484179}},
        TubeRow{TubeReturn::Inside, 0.998, 0.0013, {1.0, 4.5111805557368170044e-12}},
        TubeRow{TubeReturn::Inside, 0.998, 0.047, {1.0000000000000000069, 5.8965667737412010089e-9}},
        TubeRow{TubeReturn::Inside, 0.998, 0.42, {1.0000000000000442995, 4.7087115386506773475e-7}},
        TubeRow{TubeReturn::Inside, 0.998, 0.63, {1.0000000000002242664, 1.0594600961963480746e-6}},
        TubeRow{TubeReturn::Inside, 0.998, 2.9, {1.0000000001006917817, 0.000022449129273761096866}},
        TubeRow{TubeReturn::Inside, 0.998, 8.3, {1.0000000067563852055, 0.00018389066738780514979}},
        TubeRow{TubeReturn::Inside, 0.998, 55, {1.0000130271786734052, 0.0080747162364835401204}},
        TubeRow{TubeReturn::Inside, 0.998, 710, {1.3137242216774129509, 1.2262282362196134805}},
        TubeRow{TubeReturn::Inside, 0.998, 9100, {18.217233506341434838, 18.218236431534895675}},
        TubeRow{TubeReturn::Outside, 0.5, 12.6, {4.918084976013499331157, 4.718984822844225071097}},
        TubeRow{TubeReturn::Inside, 0.5, 12.6, {8.744135183962038753517, 9.411789920406969460577}},
        TubeRow{TubeReturn::Inside, 0.001, 6.5065065065065065065, {33.19988373510215710282, 203.4036870516957698493}},
        TubeRow{TubeReturn::Outside, 0.3, 30, {13.88034155362671158846, 13.64705938952242627011}},
        TubeRow{TubeReturn::Outside, 0.95, 420, {20.4993967633115607746, 20.47497818470857669563}}));
// clang-format on

TEST(Tube, DirectCurrentIsExactlyTheResistance) {
  // At q = 0 both paths must give exactly 1 and 0, compared with EXPECT_EQ and no tolerance, for
  // a/R = 0.5.
  for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
    const RelativeImpedance z = TubeImpedance(0.5, path)(0);
    EXPECT_EQ(z.resistance, 1);
    EXPECT_EQ(z.reactance, 0);
  }
}

// At low frequency Rac/Rdc - 1 ~ q^4 and omega Li/Rdc ~ q^2: the reactance
// keeps its relative accuracy however small q is, so halving q divides it by 4
// to the last bits, and the resistance is 1 to the last bit.
TEST(Tube, LowFrequencyGivesTheDirectCurrentResistance) {
  // The bores reach from 0.001, just above the inside path's 9e-4 that is refused below, to 0.999,
  // a wall of a thousandth of the radius.
  for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
    for (const double bore : {0.001, 0.4, 0.999}) {
      const TubeImpedance tube(bore, path);
      // q = 2e-9 and 1e-9 are so small that Rac/Rdc - 1, of order q⁴ ≈ 1e-35, lies far below one
      // ulp of 1.
      const RelativeImpedance z = tube(2e-9);
      const RelativeImpedance half = tube(1e-9);
      // The resistance must therefore round to exactly 1, not to a neighbouring double.
      EXPECT_EQ(z.resistance, 1) << bore;
      EXPECT_GT(z.reactance, 0) << bore;
      // With ωLi/Rdc ~ q², doubling q from 1e-9 to 2e-9 multiplies the reactance by 4. A tolerance
      // of 4 ulps allows only rounding, so a reactance formed by a difference that cancels most of
      // its digits would fail here.
      EXPECT_LE(RelativeError(z.reactance, 4 * half.reactance), 4 * DBL_EPSILON) << bore;
    }
  }
}

// An isolated tube of a vanishing bore is the solid wire: exactly for a
// bore of 0, and within the bore's effect, about (a/R)^2 ln(R/a), for 1e-6.
TEST(Tube, IsolatedTubeWithoutBoreIsTheSolidWire) {
  // Bore 0 must reproduce WireImpedance bit for bit. Bore 1e-6 may differ by about (a/R)² ln(R/a)
  // = 1e-12 × 13.8 ≈ 1.4e-11, well inside the 1e-10 allowed.
  const TubeImpedance solid(0, TubeReturn::Outside);
  const TubeImpedance narrow(1e-6, TubeReturn::Outside);
  // The q values run from far below the skin-effect range to strongly crowded current, so every
  // method of both the tube and the wire is exercised.
  for (const double q : {0.001, 0.3, 0.7, 4.0, 30.0, 800.0}) {
    const RelativeImpedance wire = WireImpedance(q);
    EXPECT_EQ(solid(q).resistance, wire.resistance) << q;
    EXPECT_EQ(solid(q).reactance, wire.reactance) << q;
    EXPECT_LE(RelativeError(narrow(q).resistance, wire.resistance), 1e-10) << q;
    EXPECT_LE(RelativeError(narrow(q).reactance, wire.reactance), 1e-10) << q;
  }
}

// A wall much thinner than the radius is the slab of thickness h = R - a fed
// from one face (u coth u, u = (1+j) h/delta), whichever face: the curvature
// changes the impedance by about h/R.
TEST(Tube, ThinWallIsTheSlab) {
  // a = R(1 - 1e-6), so the wall h = R - a is 1e-6 R and the curvature moves the impedance by
  // about that much.
  constexpr double kWall = 1e-6;  // h/R
  for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
    const TubeImpedance tube(1 - kWall, path);
    // wallRatio is h/δ, the slab's own ratio. Since q = R/δ = (h/δ)/(h/R), the tube is called with
    // wallRatio/kWall; for example, 0.3 becomes q = 3e5.
    for (const double wallRatio : {0.01, 0.3, 0.5, 0.8, 3.0, 40.0}) {
      const RelativeImpedance slab = SlabImpedance(wallRatio);
      const RelativeImpedance z = tube(wallRatio / kWall);
      // 4e-6 relative leaves room for the curvature effect of about h/R = 1e-6 on both paths.
      EXPECT_LE(RelativeError(z.resistance, slab.resistance), 4 * kWall) << wallRatio;
      EXPECT_LE(RelativeError(z.reactance, slab.reactance), 4 * kWall) << wallRatio;
    }
  }
}

// Where the series takes more terms, where it hands over to the closed form
// (the last of its steps), and where the isolated tube's closed form hands
// over to the wire's, the two sides agree to the last bits.
TEST(Tube, IsContinuousWhereTheMethodChanges) {
  // kSeriesSteps hold the wall ratios (1 - a/R) q at which the series takes more terms, and
  // kThickFrom the ratio where the closed form takes over. Each is a point where the method
  // changes.
  std::vector<double> changes(TubeImpedance::kSeriesSteps.begin(),
                              TubeImpedance::kSeriesSteps.end());
  changes.push_back(TubeImpedance::kThickFrom);
  for (const double wallRatio : changes) {
    for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
      for (const double bore : {0.001, 0.05, 0.3, 0.9, 0.99}) {
        const TubeImpedance tube(bore, path);
        // A change at wall ratio w lies at q = w/(1 - a/R); for example, w at bore 0.3 falls at q
        // = w/0.7.
        const double at = wallRatio / (1 - bore);
        // nextafter toward 0 and toward larger values picks the two doubles on either side of the
        // change. Which method 'at' itself falls to therefore does not matter.
        const RelativeImpedance below = tube(std::nextafter(at, 0.0));
        const RelativeImpedance above = tube(std::nextafter(at, at + 1));
        // 32 ulps: the two methods must meet to within rounding, so a jump in Rac/Rdc or ωLi/Rdc
        // at a handover would show.
        EXPECT_LE(RelativeError(below.resistance, above.resistance), 32 * DBL_EPSILON)
            << wallRatio << ' ' << bore;
        EXPECT_LE(RelativeError(below.reactance, above.reactance), 32 * DBL_EPSILON)
            << wallRatio << ' ' << bore;
      }
    }
  }
}

TEST(Tube, StaysFiniteForHugeRatios) {
  for (const TubeReturn path : {TubeReturn::Outside, TubeReturn::Inside}) {
    // Rac/Rdc grows about in proportion to q; for example, q = 9100 at a/R = 0.61 gives 2857
    // outside and 4683 inside. At q = 1e300 it must therefore exceed 1e299 and still be finite,
    // with no product of large and small Bessel values overflowing to infinity or NaN.
    const RelativeImpedance z = TubeImpedance(0.5, path)(1e300);
    EXPECT_TRUE(std::isfinite(z.resistance) && std::isfinite(z.reactance));
    EXPECT_GT(z.resistance, 1e299);
  }
}

TEST(Tube, BoresOutsideTheRangeFail) {
  // Each case pairs a bad bore and path with the exact message the constructor must raise.
  struct Case {
    double bore;
    TubeReturn path;
    const char* message;
  };
  // -0.1, 1 and NaN are out of range for either path. The inside path also refuses a bore of 0 or
  // 9e-4 with its own message, while the outside path accepts 0 elsewhere in this file.
  for (const Case& c :
       {Case{-0.1, TubeReturn::Outside, kBoreOutOfRangeMessage},
        Case{1, TubeReturn::Outside, kBoreOutOfRangeMessage},
        Case{std::numeric_limits<double>::quiet_NaN(), TubeReturn::Inside, kBoreOutOfRangeMessage},
        Case{0, TubeReturn::Inside, kCoaxialBoreMessage},
        Case{9e-4, TubeReturn::Inside, kCoaxialBoreMessage}}) {
    try {
      // Construction alone must throw. If it returns, ADD_FAILURE records the miss and the loop
      // goes on with the next case.
      TubeImpedance(c.bore, c.path);
      ADD_FAILURE() << "no failure for a/R = " << c.bore;
    } catch (const ModelError& error) {
      // The message is compared with the exported constant, so a test and the model cannot drift
      // apart in wording.
      EXPECT_EQ(std::string(error.what()), c.message) << c.bore;
    }
  }
  // A valid bore with infinite q passes construction, so the error must come from the call itself.
  EXPECT_THROW(TubeImpedance(0.5, TubeReturn::Outside)(std::numeric_limits<double>::infinity()),
               ModelError);
}

struct ProfileRow {
  double bore;
  double q;
  // rho is r/R, the radius at which the field is taken, inside the wall between a/R and 1.
  double rho;
  TubeReturn path;
  std::complex<double> expected;
};

void PrintTo(const ProfileRow& row, std::ostream* out) {
  *out << "a/R=" << row.bore << " q=" << row.q << " r/R=" << row.rho;
}

class TubeProfileAccuracy : public testing::TestWithParam<ProfileRow> {};

TEST_P(TubeProfileAccuracy, MatchesHighPrecisionValues) {
  const ProfileRow& row = GetParam();
  // TubeFieldProfile takes a list of radii and returns one complex field per radius; a single
  // radius is asked for here.
  const std::complex<double> value = TubeFieldProfile(row.bore, row.path, row.q, {row.rho})[0];
  // The error is absolute: each profile is scaled to 1 at its driven surface, so 16 ulps are
  // measured against that unit. Small values such as 6.8e-4 are thus held less tightly in relative
  // terms.
  EXPECT_LE(std::abs(value - row.expected), 16 * DBL_EPSILON) << value;
}

// Computed with mpmath 1.3.0 at 50 digits, k = (1+j) q:
//   outside  E(r)/E(R), E(r) = I0(k r) K1(k a) + K0(k r) I1(k a)
//   inside   E(r)/E(a), E(r) = I0(k r) K1(k R) + K0(k r) I1(k R)
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mpmath, TubeProfileAccuracy,
    testing::Values(
        ProfileRow{0.5, 3.0, 0.7, TubeReturn::Outside, {0.29380123952294876574, -0.5086717777698298572}},
        ProfileRow{0.2, 12.0, 0.35, TubeReturn::Outside, {0.000033316177432233138072, -0.00068289628492751791667}},
        ProfileRow{0.3, 5.0, 0.6, TubeReturn::Inside, {0.011921677636610322653, -0.15843790843601305766}},
        ProfileRow{0.9, 40.0, 0.93, TubeReturn::Inside, {0.10841266970240088705, -0.27672030075959078386}},
        ProfileRow{0.05, 0.8, 0.5, TubeReturn::Inside, {0.35566197700239900006, -0.44186796331732386016}}));
// clang-format on

// The time convention is the wire's: at the surface where the current
// crowds the field is cos(omega t); without a bore the profile is the wire's
// (ber x + j bei x) / (ber X + j bei X); nowhere does |E| exceed the surface's.
TEST(TubeProfile, FollowsTheWiresConvention) {
  // q = 2.5, where the wire's field already falls off toward the axis but its inner values stay
  // well above rounding.
  const double q = 2.5;
  // The radii include the axis r = 0, where the wire's ber is 1 and bei is 0.
  const std::vector<double> radii{0, 0.25, 0.5, 0.75, 1};
  const std::vector<std::complex<double>> solid =
      TubeFieldProfile(0, TubeReturn::Outside, q, radii);
  // The Kelvin argument is √2 r/δ, so at the surface it is √2 q; inner radii use √2 q r/R.
  const KelvinPair surface = KelvinBerBei(std::sqrt(2.0) * q);
  for (std::size_t i = 0; i < radii.size(); ++i) {
    const KelvinPair at = KelvinBerBei(std::sqrt(2.0) * q * radii[i]);
    const std::complex<double> wire =
        std::complex<double>(at.ber, at.bei) / std::complex<double>(surface.ber, surface.bei);
    // A bore of 0 must give the wire's profile on the outside path to 16 ulps, with the same sign
    // of the imaginary part.
    EXPECT_LE(std::abs(solid[i] - wire), 16 * DBL_EPSILON) << radii[i];
  }
  struct Case {
    TubeReturn path;
    double surface;
  };
  // Outside, the current crowds at r = R, which is 1. Inside, it crowds at the bore, r = a = 0.4,
  // where the profile is scaled to 1.
  for (const Case& c : {Case{TubeReturn::Outside, 1}, Case{TubeReturn::Inside, 0.4}}) {
    const std::vector<double> wall{0.4, 0.55, 0.7, 0.85, 1};
    // The wall is sampled from the bore, 0.4, to the outer radius, 1, at q = 9.
    const std::vector<std::complex<double>> profile = TubeFieldProfile(0.4, c.path, 9, wall);
    const std::complex<double> atSurface = TubeFieldProfile(0.4, c.path, 9, {c.surface})[0];
    for (const double phase : {0.0, 1.0, 2.5}) {
      // A surface value of 1 must give the instantaneous field cos(phase) at phases 0, 1 and 2.5,
      // which fixes the time convention to the wire's.
      EXPECT_NEAR(InstantaneousField(atSurface, phase), std::cos(phase), 4 * DBL_EPSILON);
    }
    // Away from the driven surface the field only decays, so every |E| must stay within 1 plus
    // 1e-15 of rounding slack.
    for (const std::complex<double>& value : profile) EXPECT_LE(std::abs(value), 1 + 1e-15);
  }
}

}  // namespace
}  // namespace skin
