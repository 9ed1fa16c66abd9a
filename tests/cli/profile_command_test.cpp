// skin-effect-cli profile: the field samples of one animation frame.
#include <gtest/gtest.h>

#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::Json;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

INSTANTIATE_TEST_SUITE_P(
    Profile, CliStatus,
    testing::Values(StatusCase{"bad_frame", {"profile", "--frame", "x"}, 2},
                    StatusCase{"frame_beyond_the_counter", {"profile", "--frame", "2147483648"}, 2},
                    StatusCase{"stray_argument", {"profile", "7"}, 2},
                    StatusCase{"refused", {"profile", "--frequency", "0"}, 1},
                    StatusCase{"negative_radius", {"profile", "--radius", "-1"}, 1}),
    StatusCaseName);

// A frame the counter cannot hold is refused with the real range named; the
// last one it holds is drawn.
TEST(CliProfile, AFrameBeyondTheCounterNamesTheRange) {
  const CliRun run = RunCli({"profile", "--frame", "2147483648"});
  EXPECT_EQ(run.err.trimmed(),
            QStringLiteral("profile: the frame must be a whole number from 0 to 2147483647."));
  EXPECT_EQ(RunCli({"profile", "--frame", "2147483647"}).status, 0);
}

// A negative radius takes no samples: no table, not a header alone.
// With --json the refusal is the JSON object's error, its points empty.
TEST(CliProfile, ANegativeRadiusGivesNoTable) {
  const QString message =
      QStringLiteral("profile: the table has no rows: a negative radius takes no samples.");
  for (const bool json : {false, true}) {
    const CliRun run = RunCli(QStringList{"profile", "--radius", "-1"} +
                              (json ? QStringList{"--json"} : QStringList{}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, message + QLatin1Char('\n'));
    if (!json) {
      EXPECT_EQ(run.out, QString());
      continue;
    }
    const QJsonObject root = Json(run).object();
    EXPECT_EQ(root.value("error").toString(), message);
    EXPECT_TRUE(root.value("points").toArray().isEmpty());
  }
}

// The samples the model gives for a frame of the default inputs.
std::vector<skin::ProfileSample> ModelSamples(int frame) {
  skin::ModelParams params;
  skin::ComputeTrace trace;
  skin::ComputeParameters(skin::InputTexts{}, params, trace);
  params.ModelTime = skin::FrameModelTime(frame, params);
  return skin::FrameSamples(params);
}

// Every number to the last bit: 17 significant digits read back.
TEST(CliProfile, CsvHasAHeaderAndTheFrameSamples) {
  const CliRun run = RunCli({"profile"});
  const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
  const std::vector<skin::ProfileSample> samples = ModelSamples(0);
  ASSERT_EQ(lines.size(), 1 + static_cast<qsizetype>(samples.size()));
  EXPECT_EQ(lines.first(), QStringLiteral("r,r_over_R,flat,cylinder"));
  EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("0,0,")));
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const QStringList values = lines.at(static_cast<qsizetype>(k) + 1).split(QLatin1Char(','));
    ASSERT_EQ(values.size(), 4) << "sample " << k;
    EXPECT_EQ(values.at(0).toDouble(), samples[k].r) << "sample " << k;
    EXPECT_EQ(values.at(2).toDouble(), samples[k].plane) << "sample " << k;
    EXPECT_EQ(values.at(3).toDouble(), samples[k].cylinder) << "sample " << k;
  }
}

TEST(CliProfile, JsonHoldsTheSamplesOfTheFrameAsked) {
  const QJsonObject root = Json(RunCli({"profile", "--frame", "24", "--json"})).object();
  EXPECT_TRUE(root.value("error").isNull());
  const QJsonArray rows = root.value("points").toArray();
  const std::vector<skin::ProfileSample> samples = ModelSamples(24);
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(samples.size()));
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const QJsonObject row = rows.at(static_cast<qsizetype>(k)).toObject();
    EXPECT_EQ(row.value("r").toDouble(), samples[k].r) << "sample " << k;
    EXPECT_EQ(row.value("flat").toDouble(), samples[k].plane) << "sample " << k;
    EXPECT_EQ(row.value("cylinder").toDouble(), samples[k].cylinder) << "sample " << k;
  }
}

}  // namespace
