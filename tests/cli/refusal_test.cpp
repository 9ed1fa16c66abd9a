// What every command does with input it cannot use: a number that cannot be
// read or an option given twice is a usage error (status 2, the message on
// standard error and nothing on standard output); a refused input or a point
// the model cannot compute is status 1, after the points before it, and with
// --json the JSON object carries the message; no value beyond the double
// range is printed as if computed.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::Json;
using skin::testing::RunCli;

struct UsageCase {
  const char* name;
  QStringList arguments;
  const char* message;  // the end of the message on standard error
};

void PrintTo(const UsageCase& row, std::ostream* out) { *out << row.name; }

class CliUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, PrintsOnlyTheMessage) {
  QTemporaryDir dir;
  QStringList arguments = GetParam().arguments;
  arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, QString());
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Unreadable, CliUsageError,
    testing::Values(
        UsageCase{"params", {"params", "--json", "--radius", "1.5.5"},
                  ": --radius: '1.5.5' is not a valid floating point value.\n"},
        UsageCase{"kelvin", {"kelvin", "--json", "abc"}, "kelvin: 'abc' is not a valid floating point value.\n"},
        UsageCase{"profile", {"profile", "--json", "--time", "abc"}, ": --time: 'abc' is not"},
        UsageCase{"render", {"render", "--conductivity", "NaN", "--output", "DIR/p.png"},
                  ": --conductivity: 'NaN' is not"},
        UsageCase{"impedance_frequency", {"impedance", "--json", "--frequency", "50", "--frequency", "abc"},
                  ": --frequency: 'abc' is not"},
        UsageCase{"impedance_ratio", {"impedance", "--json", "--ratio", "1", "--ratio", "NaN"},
                  ": --ratio: 'NaN' is not"},
        UsageCase{"tube_frequency", {"tube", "--json", "--inner-radius", "0", "--frequency", "abc"},
                  ": --frequency: 'abc' is not"},
        UsageCase{"tube_bore", {"tube", "--json", "--inner-radius", "NaN", "--frequency", "50"},
                  ": --inner-radius: 'NaN' is not"},
        UsageCase{"winding_thickness", {"winding", "--json", "--layers", "2", "--thickness", "NaN", "--frequency", "50"},
                  ": --thickness: 'NaN' is not"},
        UsageCase{"winding_porosity", {"winding", "--json", "--layers", "2", "--thickness", "1", "--porosity", "NaN", "--frequency", "50"},
                  ": --porosity: 'NaN' is not"},
        UsageCase{"winding_ratio", {"winding", "--json", "--layers", "2", "--ratio", "NaN"},
                  ": --ratio: 'NaN' is not"},
        UsageCase{"transient_time", {"transient", "--json", "--time", "abc"}, ": --time: 'abc' is not"},
        UsageCase{"transient_range", {"transient", "--json", "--surface", "--from", "1", "--to", "x"},
                  ": --to: 'x' is not"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Repeated, CliUsageError,
    testing::Values(
        UsageCase{"params", {"params", "--radius", "1", "--radius", "2"},
                  ": --radius is given more than once; it takes one value.\n"},
        UsageCase{"profile", {"profile", "--frame", "1", "--frame", "2"}, ": --frame is given more than once"},
        UsageCase{"render", {"render", "--view", "tube", "--view", "profile", "--output", "DIR/p.png"},
                  ": --view is given more than once"},
        UsageCase{"impedance", {"impedance", "--radius", "1", "--radius", "2", "--frequency", "50"},
                  ": --radius is given more than once"},
        UsageCase{"tube", {"tube", "--inner-radius", "0", "--inner-radius", "0,5", "--frequency", "50"},
                  ": --inner-radius is given more than once"},
        UsageCase{"winding", {"winding", "--layers", "1", "--layers", "2", "--ratio", "1"},
                  ": --layers is given more than once"},
        UsageCase{"transient", {"transient", "--time", "1", "--time", "2"}, ": --time is given more than once"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });
// clang-format on

// The options that take a list may be repeated.
TEST(CliRepeatable, FrequenciesAndRatiosMayBeRepeated) {
  for (const QStringList& arguments :
       {QStringList{"impedance", "--frequency", "50", "--frequency", "60"},
        QStringList{"impedance", "--ratio", "1", "--ratio", "2"},
        QStringList{"tube", "--inner-radius", "0", "--frequency", "50", "--frequency", "60"},
        QStringList{"winding", "--layers", "2", "--ratio", "1", "--ratio", "2"}}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
  }
}

struct RefusalCase {
  const char* name;
  QStringList arguments;
  int pointsBefore;    // the points printed before the one refused
  const char* points;  // the JSON object's array of them
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class CliRefusal : public testing::TestWithParam<RefusalCase> {};

// Status 1, the message on standard error and, with --json, as the object's
// "error" after the points before; nothing infinite or undefined anywhere.
TEST_P(CliRefusal, JsonCarriesTheReasonAfterThePointsBefore) {
  const RefusalCase& c = GetParam();
  for (const bool json : {false, true}) {
    const CliRun run = RunCli(c.arguments + (json ? QStringList{"--json"} : QStringList{}));
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    for (const char* word : {"inf", "nan"})
      EXPECT_FALSE(run.out.contains(QLatin1String(word), Qt::CaseInsensitive))
          << run.out.toStdString();
    const QString message = run.err.trimmed();
    EXPECT_FALSE(message.isEmpty());
    if (!json) continue;
    const QJsonObject root = Json(run).object();
    EXPECT_EQ(root.value("error").toString(), message);
    EXPECT_EQ(root.value(QLatin1String(c.points)).toArray().size(), c.pointsBefore);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, CliRefusal,
    testing::Values(
        RefusalCase{"kelvin", {"kelvin", "1", "2000"}, 1, "rows"},
        RefusalCase{"profile", {"profile", "--frequency", "0"}, 0, "points"},
        RefusalCase{"impedance", {"impedance", "--frequency", "0"}, 0, "points"},
        RefusalCase{"tube", {"tube", "--inner-radius", "5", "--frequency", "50"}, 0, "points"},
        RefusalCase{"winding", {"winding", "--layers", "2", "--thickness", "0", "--frequency", "50"}, 0, "points"},
        RefusalCase{"transient", {"transient", "--time", "1", "--radius", "0"}, 0, "points"},
        RefusalCase{"transient_surface", {"transient", "--surface", "--from", "1", "--to", "2", "--conductivity", "0"}, 0, "points"},
        // Points the model cannot compute, each after a good one.
        RefusalCase{"winding_ratio_overflows", {"winding", "--layers", "5", "--ratio", "1", "--ratio", "1E+308"}, 1, "points"},
        RefusalCase{"winding_factor_overflows", {"winding", "--layers", "100", "--ratio", "1", "--ratio", "1E+305"}, 1, "points"},
        RefusalCase{"winding_thick_layer", {"winding", "--layers", "100", "--thickness", "1E+300", "--frequency", "1", "--frequency", "1E+20"}, 1, "points"},
        RefusalCase{"impedance_ratio_overflows", {"impedance", "--ratio", "1", "--ratio", "1.7E+308"}, 1, "points"},
        RefusalCase{"impedance_huge_conductor", {"impedance", "--radius", "1E+160", "--frequency", "1E-300", "--frequency", "1E+300"}, 1, "points"},
        RefusalCase{"impedance_sweep_overflows", {"impedance", "--radius", "1E+160", "--from", "1E+290", "--to", "1E+300", "--points", "3"}, 2, "points"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });
// clang-format on

// params reports the steps it completed with the reason, as its JSON object's
// "error".
TEST(CliRefusal, ParamsJsonCarriesTheReason) {
  const CliRun run = RunCli({"params", "--json", "--frequency", "0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Json(run).object().value("error").toString(), run.err.trimmed());
}

}  // namespace
