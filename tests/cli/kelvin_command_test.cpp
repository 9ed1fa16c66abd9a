// skin-effect-cli kelvin: ber and bei of each argument.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <QJsonArray>
#include <QJsonObject>

#include "model/kelvin.h"
#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::Json;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

INSTANTIATE_TEST_SUITE_P(
    Kelvin, CliStatus,
    testing::Values(StatusCase{"negative_argument", {"kelvin", "-5.5", "2"}, 0},
                    StatusCase{"without_argument", {"kelvin"}, 2},
                    StatusCase{"not_a_number", {"kelvin", "abc"}, 2},
                    StatusCase{"beyond_double", {"kelvin", "1E400"}, 1},
                    StatusCase{"overflow", {"kelvin", "2000"}, 1}),
    StatusCaseName);

TEST(CliKelvin, JsonHoldsOneObjectPerArgumentInOrder) {
  const QJsonObject root = Json(RunCli({"kelvin", "--json", "0", "-2", "5,0"})).object();
  EXPECT_TRUE(root.value("error").isNull());
  const QJsonArray rows = root.value("rows").toArray();
  ASSERT_EQ(rows.size(), 3);
  // The model's values to the last bit; "5,0" is read with the window's comma.
  const double xs[] = {0, -2, 5};
  for (int i = 0; i < 3; ++i) {
    const QJsonObject row = rows[i].toObject();
    const skin::KelvinPair expected = skin::KelvinBerBei(xs[i]);
    EXPECT_EQ(row.value("x").toDouble(), xs[i]);
    EXPECT_EQ(row.value("ber").toDouble(), expected.ber) << "x = " << xs[i];
    EXPECT_EQ(row.value("bei").toDouble(), expected.bei) << "x = " << xs[i];
  }
}

// A printed value rounded to the digits that are right: the last one shown
// stands at most ten times the error bound, so rounding to it adds at most
// five times the bound.
constexpr double kPrintedWithin = 6;

// --second-kind adds ker and kei, the model's values to the digits that are
// right (2e-15 of the modulus), to each row.
TEST(CliKelvin, SecondKindAddsKerAndKei) {
  const QJsonArray rows = Json(RunCli({"kelvin", "--json", "--second-kind", "0,5", "7"}))
                              .object()
                              .value("rows")
                              .toArray();
  ASSERT_EQ(rows.size(), 2);
  const double xs[] = {0.5, 7};
  for (int i = 0; i < 2; ++i) {
    const skin::KelvinSecondKind expected = skin::KelvinKerKei(xs[i]);
    const double tolerance =
        kPrintedWithin * skin::kKelvinKerKeiError * std::hypot(expected.ker, expected.kei);
    const QJsonObject row = rows[i].toObject();
    EXPECT_NEAR(row.value("ker").toDouble(), expected.ker, tolerance) << xs[i];
    EXPECT_NEAR(row.value("kei").toDouble(), expected.kei, tolerance) << xs[i];
  }
  EXPECT_EQ(RunCli({"kelvin", "--second-kind", "7"}).out,
            QStringLiteral("x = 7  ber = -3.6329302425079018  bei = -21.239402579572207  ker = "
                           "0.00192202156866534  kei = 0.00270036510759568\n"));
}

// ber and bei against mpmath 1.3.0 (ber(0, x), bei(0, x) at 40 digits). Both
// are even: -x gives the values of x. Above 20 the values come from the
// large-argument expansion, within KelvinBerBeiError of the modulus, and only
// their right digits are printed.
struct KelvinReference {
  const char* name;
  double x;
  double ber;
  double bei;
  const char* text;  // the row printed for -x
};

void PrintTo(const KelvinReference& row, std::ostream* out) { *out << row.name; }

class CliKelvinReference : public testing::TestWithParam<KelvinReference> {};

TEST_P(CliKelvinReference, BothSignsGiveTheRightDigits) {
  const KelvinReference& c = GetParam();
  const QString x = QString::number(c.x, 'g', 17);
  const QJsonArray rows =
      Json(RunCli({"kelvin", "--json", x, "-" + x})).object().value("rows").toArray();
  ASSERT_EQ(rows.size(), 2);
  const double tolerance = kPrintedWithin * skin::KelvinBerBeiError(c.x) * std::hypot(c.ber, c.bei);
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    EXPECT_NEAR(row.value("ber").toDouble(), c.ber, tolerance) << row.value("x").toDouble();
    EXPECT_NEAR(row.value("bei").toDouble(), c.bei, tolerance) << row.value("x").toDouble();
  }
  EXPECT_EQ(rows[0].toObject().value("ber"), rows[1].toObject().value("ber"));
  EXPECT_EQ(rows[0].toObject().value("bei"), rows[1].toObject().value("bei"));
  EXPECT_EQ(RunCli({"kelvin", "-" + x}).out, QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Mpmath, CliKelvinReference,
    testing::Values(
        KelvinReference{"series_edge", 20, 47489.370265061760, 114775.19736006622,
                        "x = -20  ber = 47489.370265061763  bei = 114775.19736006622\n"},
        KelvinReference{"just_above_20", 20.5, 6749.3140202042539, 174572.75939951085,
                        "x = -20.5  ber = 6749  bei = 174573\n"},
        KelvinReference{"fifty", 50, -117623968512357.44, -50192646254462.214,
                        "x = -50  ber = -1.1762397e+14  bei = -5.019265e+13\n"},
        KelvinReference{"hundred", 100, 7.3687068780949573e+28, 1.9069114093623798e+29,
                        "x = -100  ber = 7.3687069e+28  bei = 1.90691141e+29\n"},
        KelvinReference{"thousand", 1000, -1.5451866300033730e+305, 2.2461529187457849e+304,
                        "x = -1000  ber = -1.54518663e+305  bei = 2.246152919e+304\n"}),
    [](const testing::TestParamInfo<KelvinReference>& info) { return info.param.name; });

// ker and kei fall below the smallest double from about x = 1050 (mpmath:
// ker 1049 = 2.08e-324, kei 1049 = -1.87e-324) and are printed as 0; ber and
// bei are beyond the double range there, and the row gives ker and kei alone.
TEST(CliKelvin, SecondKindUnderflowsToZero) {
  const CliRun text = RunCli({"kelvin", "--second-kind", "1049"});
  EXPECT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_EQ(text.out,
            QStringLiteral("x = 1049  ber, bei beyond the double range  ker = 0  kei = 0\n"));
  const CliRun json = RunCli({"kelvin", "--json", "--second-kind", "1049"});
  EXPECT_EQ(json.status, 0);
  const QJsonObject row = Json(json).object().value("rows").toArray().at(0).toObject();
  EXPECT_EQ(row, (QJsonObject{{"x", 1049}, {"ker", 0}, {"kei", 0}}));
}

// A number that cannot be read is a usage error, named as typed, and
// nothing is printed on standard output, not even with --json.
TEST(CliKelvin, AnUnreadableArgumentIsAUsageError) {
  const CliRun run = RunCli({"kelvin", "--json", "1", "1.5.5"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, QString());
  EXPECT_EQ(run.err, QStringLiteral("kelvin: '1.5.5' is not a valid floating point value.\n"));
}

struct PartialCase {
  const char* name;
  QStringList arguments;
  QString error;
};

void PrintTo(const PartialCase& row, std::ostream* out) { *out << row.name; }

class CliKelvinFailure : public testing::TestWithParam<PartialCase> {};

// The arguments are taken in order: the rows before the one that fails, then
// its error, status 1; the JSON stays valid.
TEST_P(CliKelvinFailure, JsonHoldsTheRowsBeforeAndTheError) {
  const PartialCase& c = GetParam();
  const CliRun run = RunCli(QStringList{"kelvin", "--json"} + c.arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.trimmed(), c.error);
  const QJsonObject root = Json(run).object();
  EXPECT_EQ(root.value("error").toString(), c.error);
  const QJsonArray rows = root.value("rows").toArray();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].toObject().value("x").toDouble(), 1.0);
}

TEST_P(CliKelvinFailure, TextHoldsTheRowsBefore) {
  const PartialCase& c = GetParam();
  const CliRun run = RunCli(QStringList{"kelvin"} + c.arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.trimmed(), c.error);
  EXPECT_EQ(run.out.count(QLatin1Char('\n')), 1) << run.out.toStdString();
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("x = 1  ber = ")));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliKelvinFailure,
    testing::Values(
        PartialCase{"overflow", {"1", "1E5", "2"}, "x = 1E5: Floating point overflow."},
        PartialCase{"second_kind_at_zero",
                    {"--second-kind", "1", "0", "2"},
                    "x = 0: ker and kei are defined for X > 0 only."},
        PartialCase{"second_kind_below_zero",
                    {"--second-kind", "1", "-2", "2"},
                    "x = -2: ker and kei are defined for X > 0 only."},
        PartialCase{"second_kind_below_the_smallest_double",
                    {"--second-kind", "1", "1E-400", "2"},
                    "x = 1E-400: the number is below the smallest double (4.9E-324); ker and kei "
                    "are defined for X > 0 only."}),
    [](const testing::TestParamInfo<PartialCase>& info) { return info.param.name; });

TEST(CliKelvin, HelpShowsItsArguments) {
  EXPECT_TRUE(
      RunCli({"kelvin", "--help"})
          .out.startsWith(QStringLiteral("Usage: skin-effect-cli kelvin [options] X...\n")));
}

}  // namespace
