// skin-effect-cli impedance: Rac/Rdc and omega Li/Rdc of both conductors.
#include <gtest/gtest.h>

#include <cfloat>
#include <iterator>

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

// Each case runs the tool with its arguments and expects its exit status: 0 when points are
// computed, 2 for usage errors such as mixing --frequency, --ratio and a sweep, a number that
// cannot be read, or a sweep of bad shape, and 1 when the model refuses the values. A zero ratio
// is a usage error, while a zero radius or negative frequency is a refusal. Ratios such as "0,5"
// use a decimal comma. 100000 points are accepted and 100001 are not, so 2147483647 fails before
// any point is computed.
INSTANTIATE_TEST_SUITE_P(
    Impedance, CliStatus,
    testing::Values(
        StatusCase{"frequencies", {"impedance", "--frequency", "50", "--frequency", "5.5E+6"}, 0},
        StatusCase{"ratios", {"impedance", "--ratio", "0,5", "--ratio", "1E+5"}, 0},
        StatusCase{"sweep", {"impedance", "--from", "1", "--to", "1E+9", "--points", "3"}, 0},
        StatusCase{
            "single_point_sweep", {"impedance", "--from", "50", "--to", "50", "--points", "1"}, 0},
        // R/delta of about 30000, far past the animation's limit of 709.78
        StatusCase{"far_beyond_ezmax", {"impedance", "--radius", "100", "--frequency", "4E+8"}, 0},
        StatusCase{"nothing_to_compute", {"impedance"}, 2},
        StatusCase{"frequency_and_ratio", {"impedance", "--frequency", "50", "--ratio", "1"}, 2},
        StatusCase{"frequency_and_sweep",
                   {"impedance", "--frequency", "50", "--from", "1", "--to", "2"},
                   2},
        StatusCase{"ratio_and_sweep", {"impedance", "--ratio", "1", "--from", "1", "--to", "2"}, 2},
        StatusCase{"zero_ratio", {"impedance", "--ratio", "0"}, 2},
        StatusCase{"ratio_not_a_number", {"impedance", "--ratio", "q"}, 2},
        StatusCase{"sweep_without_end", {"impedance", "--from", "1"}, 2},
        StatusCase{"points_without_sweep", {"impedance", "--points", "5"}, 2},
        StatusCase{"reversed_sweep", {"impedance", "--from", "100", "--to", "10"}, 2},
        StatusCase{"empty_sweep", {"impedance", "--from", "1", "--to", "10", "--points", "0"}, 2},
        StatusCase{"one_point_between_two_ends",
                   {"impedance", "--from", "1", "--to", "10", "--points", "1"},
                   2},
        StatusCase{"sweep_from_zero", {"impedance", "--from", "0", "--to", "10"}, 2},
        StatusCase{
            "most_points", {"impedance", "--from", "1", "--to", "10", "--points", "100000"}, 0},
        StatusCase{"points_above_the_most",
                   {"impedance", "--from", "1", "--to", "10", "--points", "100001"},
                   2},
        StatusCase{"points_of_a_whole_int",
                   {"impedance", "--from", "1", "--to", "10", "--points", "2147483647", "--json"},
                   2},
        StatusCase{"refused_radius", {"impedance", "--radius", "0", "--frequency", "50"}, 1},
        StatusCase{
            "refused_sweep", {"impedance", "--conductivity", "-1", "--from", "1", "--to", "2"}, 1},
        StatusCase{"refused_frequency", {"impedance", "--frequency", "-50"}, 1}),
    StatusCaseName);

// Ratios not used anywhere in the model's own tests. Expected values from
// mpmath 1.3 at 50 digits: u coth u and (z/2) I0(z)/I1(z), u = z = (1+j) q.
struct ImpedanceRow {
  // Kept as text so the command line gets exactly the typed string, decimal comma included; the
  // test parses it separately to check the echoed ratio.
  const char* ratio;
  // Real and imaginary parts of each impedance over Rdc. For large q, u coth u tends to q(1+j), so
  // both flat values at 33.3 are 33.3. The cylinder tends to q/2 + 1/4 and q/2: 16.65 + 0.25 =
  // 16.9, close to 16.9028.
  double flatRac, flatWli, cylinderRac, cylinderWli;
};

// All six ratios go through one --json run, so the points come back in the order the --ratio
// options were given.
TEST(CliImpedance, RatiosMatchHighPrecisionValues) {
  const ImpedanceRow rows[] = {
      {"0,0123", 1.0000000020345479182, 0.00010085999994137014199, 1.0000000004768471686,
       0.000037822499990982223984},
      {"0,777", 1.0319557355378676047, 0.39881430518913018196, 1.0075476930703348809,
       0.15036294287966393132},
      {"3,14159", 3.1533454314176396186, 3.153345556428125535, 1.8418687177264492213,
       1.537567657289311094},
      {"9,9", 9.900000069535610357, 9.8999999884180754679, 5.2093941801354650454,
       4.9395120001639755744},
      {"33,3", 33.3, 33.3, 16.902813560599032093, 16.647098477629027235},
      {"500", 500.0, 500.0, 250.25018749950612129, 249.99981212450781623},
  };
  QStringList arguments{"impedance", "--json"};
  // Each row adds its own --ratio option; point i is checked against row i.
  for (const ImpedanceRow& row : rows) arguments << "--ratio" << row.ratio;
  const CliRun run = RunCli(arguments);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject root = Json(run).object();
  EXPECT_TRUE(root.value("error").isNull());
  const QJsonArray points = root.value("points").toArray();
  // One point per --ratio, with none dropped or merged.
  ASSERT_EQ(points.size(), static_cast<int>(std::size(rows)));
  // A relative bound of 16 ulps: for the 500 row it is 16 × 2.2e-16 × 500, about 1.8e-12.
  constexpr double kTolerance = 16 * DBL_EPSILON;
  for (int i = 0; i < points.size(); ++i) {
    const ImpedanceRow& row = rows[i];
    const QJsonObject point = points[i].toObject();
    // A point given by ratio has no frequency, so the field is JSON null rather than 0.
    EXPECT_TRUE(point.value("frequency").isNull());
    EXPECT_EQ(point.value("ratio").toDouble(),
              QString::fromLatin1(row.ratio).replace(',', '.').toDouble());
    const QJsonObject flat = point.value("flat").toObject();
    const QJsonObject cylinder = point.value("cylinder").toObject();
    EXPECT_NEAR(flat.value("rac_rdc").toDouble(), row.flatRac, kTolerance * row.flatRac)
        << row.ratio;
    EXPECT_NEAR(flat.value("wli_rdc").toDouble(), row.flatWli, kTolerance * row.flatWli)
        << row.ratio;
    EXPECT_NEAR(cylinder.value("rac_rdc").toDouble(), row.cylinderRac, kTolerance * row.cylinderRac)
        << row.ratio;
    EXPECT_NEAR(cylinder.value("wli_rdc").toDouble(), row.cylinderWli, kTolerance * row.cylinderWli)
        << row.ratio;
  }
}

// The ratio at a frequency is R/delta with delta exactly as params computes it.
TEST(CliImpedance, RatioAtAFrequencyUsesTheSkinDepthOfParams) {
  // The radius uses a decimal comma and the conductivity a dot, so both spellings feed the same
  // computation.
  const QStringList material{"--radius", "2,5", "--conductivity", "3.54E+7", "--permeability", "1"};
  // The params command at the same frequency and material supplies the radius and skin depth the
  // ratio is checked against.
  const QJsonObject params =
      Json(RunCli(QStringList{"params", "--json", "--frequency", "1E+6"} + material))
          .object()
          .value("params")
          .toObject();
  const QJsonObject point =
      Json(RunCli(QStringList{"impedance", "--json", "--frequency", "1E+6"} + material))
          .object()
          .value("points")[0]
          .toObject();
  EXPECT_EQ(point.value("frequency").toDouble(), 1e6);
  // The quotient is formed in long double and rounded once to double. The command's ratio must
  // equal it bit for bit, so any other way of deriving R/delta fails here.
  const long double radius = params.value("radius").toDouble();
  EXPECT_EQ(point.value("ratio").toDouble(),
            static_cast<double>(radius / params.value("skin_depth").toDouble()));
}

TEST(CliImpedance, CsvLeavesTheFrequencyOfARatioEmpty) {
  // With a ratio of 1e300 the cylinder's q/2 + 1/4 rounds to q/2, giving 5e+299. The final newline
  // leaves an empty last element after the split.
  const QStringList lines = RunCli({"impedance", "--ratio", "1E+300"}).out.split(QLatin1Char('\n'));
  EXPECT_EQ(
      lines,
      (QStringList{"frequency,ratio,flat_rac_rdc,flat_wli_rdc,cylinder_rac_rdc,cylinder_wli_rdc",
                   ",1e+300,1e+300,1e+300,5e+299,5e+299", ""}));
}

TEST(CliImpedance, SweepRunsFromOneEndToTheOther) {
  // Five points from 10 to 1e5 land one per decade: 10, 100, 1000, 10000, 1e5.
  const CliRun run = RunCli({"impedance", "--from", "10", "--to", "1E+5", "--points", "5"});
  const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
  // One header line plus five rows.
  ASSERT_EQ(lines.size(), 6);
  QStringList frequencies;
  for (const QString& line : lines.mid(1)) frequencies << line.section(QLatin1Char(','), 0, 0);
  // The frequency column uses %g-style formatting, so 100000 prints as 1e+05.
  EXPECT_EQ(frequencies, (QStringList{"10", "100", "1000", "10000", "1e+05"}));
  // delta ~ 1/sqrt(f): a hundred times the frequency, ten times the ratio.
  EXPECT_NEAR(lines[5].section(QLatin1Char(','), 1, 1).toDouble(),
              10 * lines[3].section(QLatin1Char(','), 1, 1).toDouble(), 1e-13);
}

// A range of one frequency is one point, however many are asked for.
TEST(CliImpedance, ARangeOfOneFrequencyIsOnePoint) {
  // The sweep is run once with no --points and once with 50.
  for (const QStringList& points : {QStringList{}, QStringList{"--points", "50"}}) {
    const CliRun run = RunCli(QStringList{"impedance", "--from", "10", "--to", "10"} + points);
    EXPECT_EQ(run.status, 0);
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    // One header line and a single row, so equal ends are never repeated.
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("10,")));
  }
}

// A point that cannot be computed: the points before it, then the error.
TEST(CliImpedance, StopsAtTheFirstPointItCannotCompute) {
  // The zero frequency sits between two valid ones, so the output shows where computing stops.
  const QStringList arguments{"impedance", "--frequency", "50", "--frequency",
                              "0",         "--frequency", "60"};
  const CliRun csv = RunCli(arguments);
  EXPECT_EQ(csv.status, 1);
  // The header and the row for 50 are printed; the row for 60 never is.
  EXPECT_EQ(csv.out.trimmed().split(QLatin1Char('\n')).size(), 2);
  EXPECT_TRUE(csv.out.contains(QStringLiteral("\n50,"))) << csv.out.toStdString();
  EXPECT_EQ(csv.err.trimmed(), QStringLiteral("--frequency must be greater than 0."));
  const CliRun json = RunCli(arguments + QStringList{"--json"});
  EXPECT_EQ(json.status, 1);
  const QJsonObject root = Json(json).object();
  // The JSON keeps the one point computed before the error, alongside the error text.
  EXPECT_EQ(root.value("points").toArray().size(), 1);
  EXPECT_EQ(root.value("error").toString(), QStringLiteral("--frequency must be greater than 0."));
}

}  // namespace
