// skin-effect-cli tube: Rac/Rdc and omega Li/Rdc of a tube.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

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

// Checks the tube command through RunCli: exit statuses, and JSON ratio, wall_ratio, rac_rdc and
// wli_rdc against high-precision references for return paths inside and outside. It also checks
// the CSV layout of a sweep and how errors are reported. The status cases expect 2 when options
// are missing, in conflict or not numbers. They expect 1 when parsed values are refused: a bore
// not smaller than the radius, a negative bore, a zero radius, or --return inside with no bore. A
// solid tube with inner radius 0 is accepted with the default return, and an error while computing
// points ends the run after the rows already written.
INSTANTIATE_TEST_SUITE_P(
    Tube, CliStatus,
    testing::Values(
        StatusCase{"frequencies",
                   {"tube", "--inner-radius", "0,5", "--frequency", "50", "--frequency", "5E+6"},
                   0},
        StatusCase{"sweep_inside",
                   {"tube", "--inner-radius", "0,5", "--return", "inside", "--from", "1", "--to",
                    "1E+9", "--points", "3"},
                   0},
        StatusCase{"solid", {"tube", "--inner-radius", "0", "--frequency", "50"}, 0},
        StatusCase{"no_inner_radius", {"tube", "--frequency", "50"}, 2},
        StatusCase{"nothing_to_compute", {"tube", "--inner-radius", "0,5"}, 2},
        StatusCase{"unknown_return",
                   {"tube", "--inner-radius", "0,5", "--return", "both", "--frequency", "50"},
                   2},
        StatusCase{
            "frequency_and_sweep",
            {"tube", "--inner-radius", "0,5", "--frequency", "50", "--from", "1", "--to", "2"},
            2},
        StatusCase{
            "reversed_sweep", {"tube", "--inner-radius", "0,5", "--from", "100", "--to", "10"}, 2},
        StatusCase{
            "points_above_the_most",
            {"tube", "--inner-radius", "0,5", "--from", "1", "--to", "10", "--points", "100001"},
            2},
        StatusCase{"bore_as_wide_as_the_tube",
                   {"tube", "--radius", "2", "--inner-radius", "2", "--frequency", "50"},
                   1},
        StatusCase{"negative_bore", {"tube", "--inner-radius", "-1", "--frequency", "50"}, 1},
        StatusCase{"coaxial_without_bore",
                   {"tube", "--inner-radius", "0", "--return", "inside", "--frequency", "50"},
                   1},
        StatusCase{"bore_not_a_number", {"tube", "--inner-radius", "a", "--frequency", "50"}, 2},
        StatusCase{"refused_radius",
                   {"tube", "--radius", "0", "--inner-radius", "0", "--frequency", "50"},
                   1}),
    StatusCaseName);

// Points not used in the model's own tests: R = 10 mm, sigma = 5.8E+7 S/m,
// mu_r = 1. Expected values from mpmath 1.3.0 at 50 digits, with q = R/delta,
// delta = sqrt(2/(omega mu0 sigma)), omega = 6.283185307 f, mu0 = 1.2566370614e-6
// as the program takes them, and the formulas of the model's tube test.
struct TubeCliRow {
  // True selects --return inside and false selects --return outside. The expected ratio is the
  // same for both, as rows with equal frequency show.
  bool inside;
  // Passed verbatim, comma included, and also parsed by the test to derive the expected
  // wall_ratio.
  const char* innerRadius;
  const char* frequency;
  // The expected JSON ratio depends only on the frequency, since radius and material are fixed for
  // every row.
  double ratio;
  // The expected rac_rdc, and below it wli_rdc, are both checked against the relative kTolerance.
  double rac;
  double wli;
};

TEST(CliTube, MatchesHighPrecisionValues) {
  // clang-format off
  const TubeCliRow rows[] = {
      {false, "7", "3", 0.26209243908906489207, 1.0000028154082764513, 0.0034632616517715924522},
      {false, "7", "170", 1.9729602062806861049, 1.0089993953964159675, 0.19565770224485819389},
      {false, "7", "4,4E+4", 31.740970640571303456, 8.2229529123028168682, 8.0923928116202508261},
      {false, "7", "9,1E+6", 456.472439588511643, 116.52807683819338618, 116.40036712182371424},
      {true, "7", "3", 0.26209243908906489207, 1.0000040090972677322, 0.0049364155610987409325},
      {true, "7", "170", 1.9729602062806861049, 1.0128150096040081172, 0.27888480298115535741},
      {true, "7", "4,4E+4", 31.740970640571303456, 11.306964459071517736, 11.558582452936056598},
      {true, "7", "9,1E+6", 456.472439588511643, 166.02648999816016078, 166.28608428647604662},
      {true, "0,05", "3", 0.26209243908906489207, 1.0006850700153284811, 0.31243924258693080418},
      {true, "0,05", "170", 1.9729602062806861049, 2.8130167496633424114, 16.936935878562071679},
      {true, "0,05", "4,4E+4", 31.740970640571303456, 680.65351757712310851, 1701.0620618514566764},
      {true, "0,05", "9,1E+6", 456.472439588511643, 37180.612339639158786, 44544.419102084092892},
  };
  // clang-format on
  constexpr double kTolerance = 64 * DBL_EPSILON;
  for (const TubeCliRow& row : rows) {
    // Radius, conductivity and permeability are the same for every row, so the bore as a fraction
    // of the radius is innerRadius divided by 10.
    const CliRun run = RunCli({"tube", "--json", "--radius", "10", "--conductivity", "5,8E+7",
                               "--permeability", "1", "--inner-radius", row.innerRadius, "--return",
                               row.inside ? "inside" : "outside", "--frequency", row.frequency});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One --frequency gives one point, so only the first entry of points is read.
    const QJsonObject point = Json(run).object().value("points")[0].toObject();
    const double ratio = point.value("ratio").toDouble();
    // The test's own parse swaps the comma for a point: 0,05 becomes 0.05 and the bore fraction
    // 0.005, while 7 gives 0.7.
    const double bore = QString::fromLatin1(row.innerRadius).replace(',', '.').toDouble() / 10;
    // The ratio gets the tightest bound, 4 DBL_EPSILON relative, about 8.9e-16.
    EXPECT_NEAR(ratio, row.ratio, 4 * DBL_EPSILON * row.ratio) << row.frequency;
    // wall_ratio must be (1 - bore) times ratio; for inner radius 7 at 3 Hz that is 0.3 × 0.262092
    // ≈ 0.0786277. The bound is scaled by ratio, not by wall_ratio.
    EXPECT_NEAR(point.value("wall_ratio").toDouble(), (1 - bore) * ratio, 4 * DBL_EPSILON * ratio);
    // rac_rdc and wli_rdc allow 64 DBL_EPSILON relative, about 1.4e-14, which is sixteen times the
    // bound on ratio.
    EXPECT_NEAR(point.value("rac_rdc").toDouble(), row.rac, kTolerance * row.rac)
        << row.innerRadius << " " << row.frequency;
    EXPECT_NEAR(point.value("wli_rdc").toDouble(), row.wli, kTolerance * row.wli)
        << row.innerRadius << " " << row.frequency;
  }
}

TEST(CliTube, CsvHasOneLinePerFrequency) {
  // Five points from 10 to 1E+5 are spaced by a factor of 10, one decade each.
  const CliRun run =
      RunCli({"tube", "--inner-radius", "0,5", "--from", "10", "--to", "1E+5", "--points", "5"});
  EXPECT_EQ(run.status, 0);
  // trimmed removes the final newline, so split gives the header plus exactly five rows.
  const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QStringLiteral("frequency,ratio,wall_ratio,rac_rdc,wli_rdc"));
  QStringList frequencies;
  // The frequency is the first CSV field. 1E+5 comes back as 1e+05, so the test pins the printed
  // form and not only the value.
  for (const QString& line : lines.mid(1)) frequencies << line.section(QLatin1Char(','), 0, 0);
  EXPECT_EQ(frequencies, (QStringList{"10", "100", "1000", "10000", "1e+05"}));
}

// The bore is checked once a point gives the radius: the message is the
// model's, after no rows.
TEST(CliTube, ABoreOutOfRangeGivesTheModelsMessage) {
  const CliRun run =
      RunCli({"tube", "--json", "--radius", "2", "--inner-radius", "3", "--frequency", "50"});
  // The bore is refused by the computation, so the status is 1, and the JSON still carries an
  // empty points array next to the error.
  EXPECT_EQ(run.status, 1);
  const QJsonObject root = Json(run).object();
  EXPECT_TRUE(root.value("points").toArray().isEmpty());
  EXPECT_EQ(root.value("error").toString(),
            QStringLiteral("The inner radius must be at least 0 and less than the outer radius."));
  // The same message goes to stderr as to the JSON error field.
  EXPECT_EQ(run.err.trimmed(), root.value("error").toString());
}

// A point that cannot be computed: the points before it, then the error.
TEST(CliTube, StopsAtTheFirstPointItCannotCompute) {
  // The frequencies are 50, 0 and 60, so the refusal falls on the second point.
  const CliRun run = RunCli({"tube", "--inner-radius", "0,5", "--frequency", "50", "--frequency",
                             "0", "--frequency", "60"});
  EXPECT_EQ(run.status, 1);
  // The output holds the header and the 50 Hz row only; 60 Hz is never written once 0 is refused.
  EXPECT_EQ(run.out.trimmed().split(QLatin1Char('\n')).size(), 2);
  // Zero is refused per point, naming the option, with status 1. An unparsable value instead gives
  // 2 in the status cases.
  EXPECT_EQ(run.err.trimmed(), QStringLiteral("--frequency must be greater than 0."));
}

}  // namespace
