// skin-effect-cli winding: Dowell's factor of a winding and of its layers.
#include <gtest/gtest.h>

#include <cfloat>
#include <iterator>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::Json;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

// Checks the winding command through RunCli: exit statuses, and fr and the per-layer factors
// against high-precision references. It also covers the equivalent foil of round wire with
// porosity, agreement of one layer with the impedance command, the CSV form of ratio inputs, and
// stopping at a failing point. A foil takes --thickness and a wire --wire-diameter, never both,
// while --ratio inputs need neither. With status 2, the status cases reject 0, 101 and 2,5 layers,
// porosity 0 and 1,01, and --frequency mixed with --ratio, but accept 100 layers. A zero thickness
// or a negative conductivity is refused with status 1.
INSTANTIATE_TEST_SUITE_P(
    Winding, CliStatus,
    testing::Values(
        StatusCase{
            "foil", {"winding", "--layers", "5", "--thickness", "0,2", "--frequency", "1E+5"}, 0},
        StatusCase{"wire_sweep",
                   {"winding", "--layers", "2", "--wire-diameter", "0.5", "--porosity", "0,7",
                    "--from", "1", "--to", "1E+6", "--points", "3"},
                   0},
        StatusCase{"ratios_without_a_layer", {"winding", "--layers", "100", "--ratio", "0,5"}, 0},
        StatusCase{"no_layers", {"winding", "--ratio", "1"}, 2},
        StatusCase{"no_layer_at_all", {"winding", "--layers", "0", "--ratio", "1"}, 2},
        StatusCase{"layers_above_the_most", {"winding", "--layers", "101", "--ratio", "1"}, 2},
        StatusCase{"layers_not_whole", {"winding", "--layers", "2,5", "--ratio", "1"}, 2},
        StatusCase{"no_thickness", {"winding", "--layers", "2", "--frequency", "50"}, 2},
        StatusCase{"thickness_and_wire",
                   {"winding", "--layers", "2", "--thickness", "1", "--wire-diameter", "1",
                    "--frequency", "50"},
                   2},
        StatusCase{"porosity_above_one",
                   {"winding", "--layers", "2", "--thickness", "1", "--porosity", "1,01",
                    "--frequency", "50"},
                   2},
        StatusCase{"porosity_zero",
                   {"winding", "--layers", "2", "--thickness", "1", "--porosity", "0",
                    "--frequency", "50"},
                   2},
        StatusCase{
            "frequency_and_ratio",
            {"winding", "--layers", "2", "--thickness", "1", "--frequency", "50", "--ratio", "1"},
            2},
        StatusCase{"zero_ratio", {"winding", "--layers", "2", "--ratio", "0"}, 2},
        StatusCase{"refused_thickness",
                   {"winding", "--layers", "2", "--thickness", "0", "--frequency", "50"},
                   1},
        StatusCase{"refused_conductivity",
                   {"winding", "--layers", "2", "--thickness", "1", "--conductivity", "-1",
                    "--from", "1", "--to", "2"},
                   1}),
    StatusCaseName);

// About 3.6e-15 relative, used for the --ratio inputs, which enter the factors directly.
constexpr double kTolerance = 16 * DBL_EPSILON;

// F_R, then F_1 .. F_m.
void ExpectFactors(const QJsonObject& point, const std::vector<double>& expected,
                   double tolerance) {
  // The bound is relative to each expected value. expected[0] is fr, and the remaining values
  // follow the layers array in order.
  EXPECT_NEAR(point.value("fr").toDouble(), expected[0], tolerance * expected[0]);
  const QJsonArray layers = point.value("layers").toArray();
  // Checked before the loop indexes expected. As an ASSERT in a void helper, a failure only
  // returns from this helper, and the calling test goes on.
  ASSERT_EQ(layers.size() + 1, static_cast<int>(expected.size()));
  for (int k = 0; k < layers.size(); ++k) {
    EXPECT_NEAR(layers[k].toDouble(), expected[k + 1], tolerance * expected[k + 1])
        << "layer " << k + 1;
  }
}

// Ratios not used in the model's own tests. Expected values from mpmath
// 1.3.0 at mp.dps = 50: Delta [s1 + (2/3)(m^2 - 1) s2] and Delta [s1 + 2k(k-1) s2].
TEST(CliWinding, RatiosMatchHighPrecisionValues) {
  // A --ratio argument as typed, with five expected values for four layers: fr, then layers 1 to
  // 4.
  struct Row {
    const char* ratio;
    std::vector<double> factors;
  };
  // In each row fr is the mean of the four layer factors. At 500 the values are exactly 500 times
  // 11, 1, 5, 13 and 25, which are 1 + (2/3)(16 - 1) and 1 + 2k(k - 1) for k = 1 to 4.
  const Row rows[] = {
      {"0,0123",
       {1.0000000401823213829, 1.0000000020345479182, 1.0000000172936573041, 1.0000000478118760758,
        1.0000000935892042334}},
      {"0,777",
       {1.6306068145606937979, 1.0319557355378676047, 1.271416167146998082, 1.7503370303652590365,
        2.4687183251926504683}},
      {"3,14159",
       {37.407087997664795234, 3.1533454314176396186, 16.854842457916501865, 44.257836510914226357,
        85.362327590410813096}},
      {"9,9",
       {108.91337994199126037, 9.900000069535610357, 49.505352018517870362, 128.71605591648239037,
        247.53211176342917039}},
      {"33,3",
       {366.29999999999852164, 33.3, 166.49999999999940866, 432.89999999999822597,
        832.49999999999645193}},
      {"500", {5500.0, 500.0, 2500.0, 6500.0, 12500.0}},
  };
  // All six ratios go into one run as repeated --ratio options, and the points come back in that
  // order, which the index i below relies on.
  QStringList arguments{"winding", "--layers", "4", "--json"};
  for (const Row& row : rows) arguments << "--ratio" << row.ratio;
  const CliRun run = RunCli(arguments);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject root = Json(run).object();
  // The JSON error is null when every point succeeds.
  EXPECT_TRUE(root.value("error").isNull());
  const QJsonArray points = root.value("points").toArray();
  ASSERT_EQ(points.size(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(rows[i].ratio);
    const QJsonObject point = points[i].toObject();
    // A point given by ratio has no frequency, so its field is null.
    EXPECT_TRUE(point.value("frequency").isNull());
    ExpectFactors(point, rows[i].factors, kTolerance);
  }
}

// Round wire of 0,5 mm at 100 kHz, porosity 0,8, copper: Delta from the
// equivalent foil (sqrt(pi)/2) D and delta = sqrt(2/(omega mu0 sigma)) with the
// program's omega = 6.283185307 f and mu0 = 1.2566370614e-6, by mpmath 1.3.0
// at mp.dps = 50.
TEST(CliWinding, RoundWireTakesTheEquivalentFoilAndThePorosity) {
  // The conductivity 5,81E+7 is given explicitly, while the permeability is left at the command's
  // default.
  const CliRun run =
      RunCli({"winding", "--json", "--layers", "3", "--wire-diameter", "0.5", "--porosity", "0,8",
              "--conductivity", "5,81E+7", "--frequency", "1E+5"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject point = Json(run).object().value("points")[0].toObject();
  // The frequency is echoed as parsed, so 1E+5 compares equal to 1e5.
  EXPECT_EQ(point.value("frequency").toDouble(), 1e5);
  // The ratio is Delta from the equivalent foil and gets 4 DBL_EPSILON relative. fr below is again
  // the mean of the layer factors: 28.094/3 ≈ 9.3647.
  EXPECT_NEAR(point.value("ratio").toDouble(), 1.8981383906461827597,
              4 * DBL_EPSILON * 1.8981383906461827597);
  // The factors grow at most about four times as fast as Delta here.
  ExpectFactors(
      point,
      {9.364681129642343141, 1.7809359679273773733, 7.468744839213601699, 18.844362581786050351},
      64 * DBL_EPSILON);
}

// One layer of foil of thickness h is the flat conductor of half-thickness h:
// the same ratio and the same Rac/Rdc, to the last bit.
TEST(CliWinding, OneLayerIsTheFlatConductorOfImpedance) {
  // The same material and sweep, 7 points from 10 Hz to 10 MHz, are appended to both commands, so
  // their rows line up one for one.
  const QStringList material{"--conductivity", "3,54E+7", "--permeability", "1", "--from", "10",
                             "--to",           "1E+7",    "--points",       "7"};
  const QStringList winding =
      RunCli(QStringList{"winding", "--layers", "1", "--thickness", "1,5"} + material)
          .out.trimmed()
          .split(QLatin1Char('\n'));
  const QStringList impedance = RunCli(QStringList{"impedance", "--radius", "1,5"} + material)
                                    .out.trimmed()
                                    .split(QLatin1Char('\n'));
  // Header plus seven rows for each command.
  ASSERT_EQ(winding.size(), 8);
  ASSERT_EQ(impedance.size(), 8);
  // One layer adds a single layer_1 column after fr.
  EXPECT_EQ(winding[0], QStringLiteral("frequency,ratio,fr,layer_1"));
  for (int i = 1; i < winding.size(); ++i) {
    const QStringList w = winding[i].split(QLatin1Char(','));
    const QStringList z = impedance[i].split(QLatin1Char(','));
    // Frequency, ratio and fr are compared as printed strings, so the two commands must agree to
    // the last printed digit. The impedance header is not compared.
    EXPECT_EQ(w.mid(0, 3), z.mid(0, 3));
    // With one layer, layer_1 must print exactly as fr does.
    EXPECT_EQ(w[3], w[2]);
  }
}

TEST(CliWinding, CsvLeavesTheFrequencyOfARatioEmpty) {
  const QStringList lines =
      RunCli({"winding", "--layers", "2", "--ratio", "1E+3"}).out.split(QLatin1Char('\n'));
  // Without SkipEmptyParts the final newline leaves an empty last piece. For ratio 1000 and two
  // layers, fr = 1000 × (1 + (2/3)(4 - 1)) = 3000, layer_1 = 1000 and layer_2 = 1000 × (1 + 4) =
  // 5000, with the frequency field left empty.
  EXPECT_EQ(lines, (QStringList{"frequency,ratio,fr,layer_1,layer_2", ",1000,3000,1000,5000", ""}));
}

// A point that cannot be computed: the points before it, then the error.
TEST(CliWinding, StopsAtTheFirstPointItCannotCompute) {
  // The second frequency, -5, is refused after the 50 Hz point is computed, so one point comes
  // before the error.
  const QStringList arguments{"winding",     "--layers", "2",           "--thickness", "1",
                              "--frequency", "50",       "--frequency", "-5",          "--json"};
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.status, 1);
  const QJsonObject root = Json(run).object();
  EXPECT_EQ(root.value("points").toArray().size(), 1);
  EXPECT_EQ(root.value("error").toString(), QStringLiteral("--frequency must be greater than 0."));
  // The message appears both in the JSON error field and on stderr.
  EXPECT_EQ(run.err.trimmed(), QStringLiteral("--frequency must be greater than 0."));
}

}  // namespace
