// skin-effect-cli transient: the current's diffusion after switching on.
#include <gtest/gtest.h>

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

// Checks the transient command end to end through RunCli: exit statuses, JSON profiles and CSV
// surface values against high-precision references, the CSV layout, and the refusal messages on
// stderr. Each StatusCase gives a name, the arguments and the expected status, and the cases are
// instantiated for the CliStatus fixture and named by StatusCaseName. The cases expect 0 for
// accepted runs and 2 for options that are missing, malformed or in conflict. They expect 1 for
// values that parse but are refused: a zero radius, a negative product of conductivity and
// permeability, or a tau or t/tau outside the doubles. A profile takes 2 to 100000 points, while a
// surface accepts a single point when --from equals --to.
INSTANTIATE_TEST_SUITE_P(
    Transient, CliStatus,
    testing::Values(
        StatusCase{"profile", {"transient", "--time", "1e-5"}, 0},
        StatusCase{"cylinder", {"transient", "--geometry", "cylinder", "--time", "1e-5"}, 0},
        StatusCase{"surface", {"transient", "--surface", "--from", "1e-9", "--to", "1"}, 0},
        StatusCase{"one_surface_time",
                   {"transient", "--surface", "--from", "1e-6", "--to", "1e-6", "--points", "1"},
                   0},
        StatusCase{"long_after", {"transient", "--time", "1e+300"}, 0},
        StatusCase{"most_points", {"transient", "--time", "1e-5", "--points", "100000"}, 0},
        StatusCase{"no_time", {"transient"}, 2},
        StatusCase{"zero_time", {"transient", "--time", "0"}, 2},
        StatusCase{"time_not_a_number", {"transient", "--time", "t"}, 2},
        StatusCase{"unknown_geometry", {"transient", "--geometry", "comparison", "--time", "1"}, 2},
        StatusCase{"one_position", {"transient", "--time", "1e-5", "--points", "1"}, 2},
        StatusCase{
            "points_above_the_most", {"transient", "--time", "1e-5", "--points", "100001"}, 2},
        StatusCase{"surface_with_time",
                   {"transient", "--surface", "--time", "1", "--from", "1", "--to", "2"},
                   2},
        StatusCase{"surface_with_geometry",
                   {"transient", "--surface", "--geometry", "flat", "--from", "1", "--to", "2"},
                   2},
        StatusCase{"range_without_surface", {"transient", "--time", "1", "--from", "1"}, 2},
        StatusCase{"surface_without_end", {"transient", "--surface", "--from", "1"}, 2},
        StatusCase{"reversed_surface", {"transient", "--surface", "--from", "2", "--to", "1"}, 2},
        StatusCase{"refused_radius", {"transient", "--time", "1", "--radius", "0"}, 1},
        StatusCase{
            "conductivity_not_a_number", {"transient", "--time", "1", "--conductivity", "x"}, 2},
        StatusCase{"refused_product",
                   {"transient", "--time", "1", "--conductivity", "-1", "--permeability", "1"},
                   1},
        // tau = 1e-1000 s underflows: t/tau cannot be formed
        StatusCase{"tau_below_the_doubles",
                   {"transient", "--time", "1", "--radius", "1E-300", "--conductivity", "1E-300"},
                   1},
        StatusCase{"time_over_tau_beyond_the_doubles", {"transient", "--time", "1E+305"}, 1}),
    StatusCaseName);

// What the model promises against high precision: |error| <= 1e-10 |value| + 1e-12.
bool Close(double computed, double expected) {
  // The bound is relative with an absolute floor. For the surface value 178.42538058652484 it
  // allows about 1.78e-8, while an expected 0 allows only 1e-12, which is how positions that must
  // be near zero are checked.
  return std::abs(computed - expected) <= 1e-10 * std::abs(expected) + 1e-12;
}

// One reference point of a profile: a position as it appears in the JSON points and the value
// expected there.
struct Row {
  double position;
  double value;
};

// One run of the profile test. The geometry and time are passed verbatim as command-line strings,
// so both a comma and a point as decimal separator are exercised.
struct ProfileCase {
  const char* geometry;
  const char* time;
  std::vector<Row> rows;  // the last rows of 101, every earlier one below 1e-12
};

// The default copper conductor (R = 1 mm, sigma = 5,81E+7 S/m, mu = 1), tau =
// 7,301061326734E-5 s, at t/tau = 9.9985e-6, 0.49993 and 4.9993: references
// from mpmath 1.3.0 at mp.dps = 50, the images' sum (flat, t/tau < 0.1), the
// cosine series (flat), the Talbot inversion of I0(k u)/(2 k I1(k)) (cylinder,
// t/tau < 0.01) and the series over the zeros of J1 (cylinder).
TEST(CliTransient, ProfilesMatchHighPrecisionValues) {
  // At 7,3e-10 s only the last four of the 101 positions carry reference values, and at the
  // surface the flat value is about twice the cylinder's. By 3.65e-4 s both geometries give 1 at
  // both ends within Close.
  const ProfileCase cases[] = {
      {"flat",
       "7,3e-10",
       {{0.97, 3.0089163860365782307e-8},
        {0.98, 0.0080887312118205294676},
        {0.99, 14.640724716906527368},
        {1, 178.42538058652484318}}},
      {"cylinder",
       "7,3e-10",
       {{0.97, 1.5280484314148622849e-8},
        {0.98, 0.0040873902693761015782},
        {0.99, 7.3636306207881815144},
        {1, 89.463361171777367299}}},
      {"flat",
       "3,65e-5",
       {{0, 0.98560591671576749214}, {0.5, 0.99999999463404896497}, {1, 1.0143940940161345779}}},
      {"cylinder",
       "3,65e-5",
       {{0, 0.99838835890424457746}, {0.5, 0.99956065244552203936}, {1, 1.0006491036420651552}}},
      {"flat", "3.65e-4", {{0, 1}, {1, 1}}},
      {"cylinder", "3.65e-4", {{0, 1}, {1, 1}}},
  };
  // Each case runs the program once with --json and no --points, so the 101 positions checked
  // below come from the command's default.
  for (const ProfileCase& c : cases) {
    SCOPED_TRACE(std::string(c.geometry) + " " + c.time);
    const CliRun run = RunCli({"transient", "--geometry", c.geometry, "--time", c.time, "--json"});
    // The status is asserted before parsing, so a failed run shows its stderr rather than a JSON
    // failure.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray points = Json(run).object().value("points").toArray();
    // With 101 positions from 0 to 1 the step is 0.01, which is why listed positions such as 0.97
    // and 0.98 appear in the output.
    ASSERT_EQ(points.size(), 101);
    int checked = 0;
    for (const QJsonValue& point : points) {
      const double position = point["position"].toDouble();
      const double value = point["value"].toDouble();
      bool listed = false;
      for (const Row& row : c.rows) {
        // Positions are computed doubles, so a listed one is matched within 1e-12 rather than
        // exactly; 0.97 may come out as 0.9700000000000001.
        if (std::abs(position - row.position) > 1e-12) continue;
        listed = true;
        ++checked;
        EXPECT_TRUE(Close(value, row.value)) << position << ": " << value << " vs " << row.value;
      }
      // Unlisted positions before the first row must be non-negative and within 1e-12 of 0. When
      // the rows start at 0 nothing falls here, and unlisted positions after the first row, such
      // as 0.01 to 0.49 with rows at 0, 0.5 and 1, are left unchecked.
      if (!listed && position < c.rows.front().position) {
        EXPECT_TRUE(value >= 0 && Close(value, 0)) << position << ": " << value;
      }
    }
    // Each row must have matched an output position; a listed position missing from the output
    // leaves the count short.
    EXPECT_EQ(checked, static_cast<int>(c.rows.size()));
  }
}

TEST(CliTransient, SurfaceMatchesHighPrecisionValues) {
  // With --points 3 the surface times are --from, their geometric mean and --to. The first and
  // last rows equal the profile test's values at position 1 for the same times.
  const CliRun run =
      RunCli({"transient", "--surface", "--from", "7,3e-10", "--to", "3,65e-4", "--points", "3"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // SkipEmptyParts drops the empty piece after the final newline, so the header and three rows
  // give four lines.
  const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "time,flat,cylinder");
  // The middle time is the geometric mean, 5,16187950266179693E-7 s.
  const double expected[3][3] = {
      {7.3e-10, 178.42538058652484318, 89.463361171777367299},
      {5.161879502661796928e-7, 6.7098703811880228464, 3.6241724098984336278},
      {3.65e-4, 1, 1},
  };
  // The time column goes through Close as well, so each printed time must match 7.3e-10, the mean
  // and 3.65e-4 within the same relative bound.
  for (int i = 0; i < 3; ++i) {
    const QStringList fields = lines[i + 1].split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 3);
    for (int j = 0; j < 3; ++j) {
      EXPECT_TRUE(Close(fields[j].toDouble(), expected[i][j])) << lines[i + 1].toStdString();
    }
  }
}

TEST(CliTransient, ProfileCsvHasAHeaderAndEqualSteps) {
  // Five points over 0 to 1 give steps of 1/4. Each prefix ends in the comma, so "0," cannot match
  // the start of 0.25 or 0.5.
  const CliRun run = RunCli({"transient", "--time", "1e-5", "--points", "5"});
  ASSERT_EQ(run.status, 0);
  const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "position,value");
  const char* positions[] = {"0,", "0.25,", "0.5,", "0.75,", "1,"};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(lines[i + 1].startsWith(positions[i])) << i;
}

TEST(CliTransient, RefusalsNameTheirInput) {
  // Each refusal is one line on stderr that names the option at fault.
  EXPECT_EQ(RunCli({"transient", "--time", "1", "--radius", "0"}).err,
            "--radius must be greater than 0.\n");
  // With only --conductivity -1 given, the refusal is of the product mu sigma, and the message
  // names both options.
  EXPECT_EQ(RunCli({"transient", "--time", "1", "--conductivity", "-1"}).err,
            "mu sigma must be greater than 0: --conductivity and --permeability must be of the "
            "same sign and not 0.\n");
  // The time is echoed in the program's own formatting: the argument 1E+305 comes back as 1e+305.
  EXPECT_EQ(RunCli({"transient", "--time", "1E+305"}).err,
            "t/tau at 1e+305 s is beyond the range of a double.\n");
}

}  // namespace
