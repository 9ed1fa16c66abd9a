// skin-effect-cli params: the window's texts and the model parameters.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "model/compute_parameters.h"
#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::Json;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

// Each case runs through the shared CliStatus check: 0 is success, 1 is an input the model refuses
// (a radius of 0), and 2 is a usage error (an unreadable number, an option not offered, an unknown
// option, a missing value or a stray argument); a radius written with a full stop is still
// expected to give 0.
INSTANTIATE_TEST_SUITE_P(
    Params, CliStatus,
    testing::Values(StatusCase{"defaults", {"params"}, 0},
                    StatusCase{"full_stop_read_as_comma", {"params", "--radius", "2.5"}, 0},
                    StatusCase{"refused_radius", {"params", "--radius", "0"}, 1},
                    StatusCase{"radius_not_a_number", {"params", "--radius", "abc"}, 2},
                    StatusCase{"help_all_not_offered", {"params", "--help-all"}, 2},
                    StatusCase{"unknown_option", {"params", "--colour", "red"}, 2},
                    StatusCase{"missing_value", {"params", "--radius"}, 2},
                    StatusCase{"stray_argument", {"params", "7"}, 2}),
    StatusCaseName);

TEST(CliParams, PrintsTheWindowTextsOfTheDefaultInputs) {
  const CliRun run = RunCli({"params"});
  // The first five lines must match exactly; the numbers use a decimal comma, and the field maxima
  // use an E+ exponent with two digits.
  const QStringList lines = run.out.split(QLatin1Char('\n'));
  // This stops the test before the comparison when fewer than five lines come back, so a short
  // output fails here.
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines.mid(0, 5),
            (QStringList{QStringLiteral("Глубина скин-слоя d= 0,2953 мм"),
                         QStringLiteral("Отношение d/R= 0,2953"), QStringLiteral(" R/d= 3,387"),
                         QStringLiteral(" EzMax_p= 2,959E+01 В/м"),
                         QStringLiteral(" EzMax_c= 5,489E+00 В/м")}));
}

TEST(CliParams, JsonHoldsFieldsTextsAndNoError) {
  const QJsonObject root = Json(RunCli({"params", "--json"})).object();
  // On success the "error" key holds null, not an empty string.
  EXPECT_TRUE(root.value("error").isNull());
  // Every field but the model time, which only the animation writes, with
  // the values the model computes, to the last bit.
  skin::ModelParams expected;
  skin::ComputeTrace trace;
  // The expected values come from the model run in this process on the default inputs; the trace
  // is filled but not checked.
  skin::ComputeParameters(skin::InputTexts{}, expected, trace);
  const QJsonObject params = root.value("params").toObject();
  QStringList keys = params.keys();
  // The keys are sorted so that they compare with the fixed alphabetical list of twelve names
  // below.
  keys.sort();
  EXPECT_EQ(keys, (QStringList{"conductivity", "ezmax_cylinder", "ezmax_flat", "frequency", "omega",
                               "period", "permeability", "process_time", "radius", "skin_depth",
                               "tick_interval", "time_step"}));
  for (const skin::ParamField& field : skin::kParamFields) {
    // Fields with a step of 0 are skipped, and the key list above has no model time.
    if (field.step == 0) continue;
    // The member pointer reads the same field from the computed parameters, compared as an exact
    // double; the key names any field that differs.
    EXPECT_EQ(params.value(field.key).toDouble(), expected.*field.member) << field.key;
  }
  const QJsonObject texts = root.value("texts").toObject();
  EXPECT_EQ(texts.keys(), (QStringList{"depth", "ratio", "status_ezmax_cylinder",
                                       "status_ezmax_flat", "status_ratio"}));
  EXPECT_EQ(texts.value("status_ezmax_cylinder").toString(),
            QStringLiteral(" EzMax_c= 5,489E+00 В/м"));
}

// A radius of 0 shows the skin depth, then fails dividing by the radius:
// the JSON keeps what the steps before the failure produced.
TEST(CliParams, JsonOfARefusedInputKeepsTheEarlierSteps) {
  const CliRun run = RunCli({"params", "--radius", "0", "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("Floating point division by zero.")));
  const QJsonObject root = Json(run).object();
  // The JSON error must be the same message that standard error carries.
  EXPECT_EQ(root.value("error").toString(), QStringLiteral("Floating point division by zero."));
  const QJsonObject texts = root.value("texts").toObject();
  // Only the skin-depth text was produced before the division by the radius failed.
  EXPECT_EQ(texts.keys(), QStringList{QStringLiteral("depth")});
  const QJsonObject params = root.value("params").toObject();
  EXPECT_TRUE(params.contains("skin_depth"));
  EXPECT_FALSE(params.contains("ezmax_flat"));
}

}  // namespace
