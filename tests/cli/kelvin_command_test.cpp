// skin-effect-cli kelvin: ber and bei of each argument.
#include <gtest/gtest.h>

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
                    StatusCase{"not_a_number", {"kelvin", "abc"}, 1},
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

// --second-kind adds ker and kei, the model's values, to each row.
TEST(CliKelvin, SecondKindAddsKerAndKei) {
  const QJsonArray rows = Json(RunCli({"kelvin", "--json", "--second-kind", "0,5", "7"}))
                              .object()
                              .value("rows")
                              .toArray();
  ASSERT_EQ(rows.size(), 2);
  const double xs[] = {0.5, 7};
  for (int i = 0; i < 2; ++i) {
    const skin::KelvinSecondKind expected = skin::KelvinKerKei(xs[i]);
    const QJsonObject row = rows[i].toObject();
    EXPECT_EQ(row.value("ker").toDouble(), expected.ker) << xs[i];
    EXPECT_EQ(row.value("kei").toDouble(), expected.kei) << xs[i];
  }
  const QString text = RunCli({"kelvin", "--second-kind", "7"}).out;
  EXPECT_TRUE(text.contains(QStringLiteral("  ker = %1  kei = %2\n")
                                .arg(QString::number(skin::KelvinKerKei(7).ker, 'g', 17),
                                     QString::number(skin::KelvinKerKei(7).kei, 'g', 17))))
      << text.toStdString();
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
        PartialCase{"overflow", {"1", "1E5", "2"}, "x = 100000: Floating point overflow."},
        PartialCase{
            "not_a_number", {"1", "abc", "2"}, "'abc' is not a valid floating point value."},
        PartialCase{"second_kind_at_zero",
                    {"--second-kind", "1", "0", "2"},
                    "x = 0: Floating point division by zero."},
        PartialCase{"second_kind_below_zero",
                    {"--second-kind", "1", "-2", "2"},
                    "x = -2: Invalid floating point operation."}),
    [](const testing::TestParamInfo<PartialCase>& info) { return info.param.name; });

TEST(CliKelvin, HelpShowsItsArguments) {
  EXPECT_TRUE(
      RunCli({"kelvin", "--help"})
          .out.startsWith(QStringLiteral("Usage: skin-effect-cli kelvin [options] X...\n")));
}

}  // namespace
