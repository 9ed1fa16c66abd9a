// The tool's commands, chosen by the first argument, and the statuses every
// command exits with.
#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::LimitFileSize;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

// Shared body for every CliStatus instantiation across the test files: run the arguments, compare
// the exit status, and print stderr on mismatch.
TEST_P(CliStatus, ExitsWithItsStatus) {
  const CliRun run = RunCli(GetParam().arguments);
  EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
}

// An empty command line and an unknown command are usage errors; help for the tool or for a
// command exits 0.
INSTANTIATE_TEST_SUITE_P(Tool, CliStatus,
                         testing::Values(StatusCase{"no_command", {}, 2},
                                         StatusCase{"unknown_command", {"plot"}, 2},
                                         StatusCase{"tool_help", {"--help"}, 0},
                                         StatusCase{"command_help", {"profile", "--help"}, 0}),
                         StatusCaseName);

// Each command's help is headed by the command's own name, offers no
// --help-all, and states the exit statuses, as the tool's help does.
class CliHelp : public testing::TestWithParam<const char*> {};

TEST_P(CliHelp, NamesTheCommandAndTheStatuses) {
  const QString command = QString::fromLatin1(GetParam());
  const CliRun run = RunCli({command, "--help"});
  EXPECT_EQ(run.status, 0);
  // Only the first line of help output is checked for the usage header.
  const QString usage = run.out.section(QLatin1Char('\n'), 0, 0);
  EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: skin-effect-cli %1 [options]").arg(command)))
      << usage.toStdString();
  EXPECT_FALSE(run.out.contains(QStringLiteral("--help-all")));
  // Prefixes of the four status lines, so each command's help must list the exit statuses 0 to 3.
  for (const char* status : {"0 done", "1 the model refused", "2 a usage error", "3 an output"})
    EXPECT_TRUE(run.out.contains(QString::fromLatin1(status))) << status;
}

// Every command the tool offers is run with --help.
INSTANTIATE_TEST_SUITE_P(Commands, CliHelp,
                         testing::Values("params", "kelvin", "profile", "render", "impedance",
                                         "tube", "winding", "transient"));

// What a command's help says of an option, as its command takes it.
struct HelpCase {
  // Suffix of the test name, printed by PrintTo instead of the whole struct.
  const char* name;
  const char* command;
  // Expected text, matched against help output whose whitespace has been collapsed.
  const char* text;
};

void PrintTo(const HelpCase& row, std::ostream* out) { *out << row.name; }

class CliHelpSays : public testing::TestWithParam<HelpCase> {};

TEST_P(CliHelpSays, WhatTheOptionTakes) {
  // simplified() folds line wraps and column padding into single spaces, so a phrase split across
  // wrapped help lines still matches.
  const QString help = RunCli({GetParam().command, "--help"}).out.simplified();
  EXPECT_TRUE(help.contains(QString::fromUtf8(GetParam().text))) << help.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliHelpSays,
    testing::Values(
        HelpCase{"tube_radius", "tube", "--radius <text> Outer radius R of the tube, mm"},
        HelpCase{"render_sizes", "render",
                 "400x300 for tube, 760x600 for winding, 900x440 for switch-on"},
        HelpCase{"transient_surface", "transient", "from --from to --to, which it needs"},
        HelpCase{"kelvin_accuracy", "kelvin", "within 0.125/X^4 + 3E-11 of |ber + j bei|"},
        HelpCase{"usage_errors", "params",
                 "2 a usage error (unknown option, missing value, a "
                 "number that cannot be read, an option given twice"}),
    [](const testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

TEST(CliHelp, TheToolStatesTheStatuses) {
  const QString help = RunCli({"--help"}).out;
  for (const char* status : {"0 done", "1 the model refused", "2 a usage error", "3 an output"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(status))) << status;
}

// Standard output that does not take what is printed, here a file that
// cannot grow past 16 bytes, is a failed write: status 3 with the reason,
// whatever the command.
class CliFullOutput : public testing::TestWithParam<StatusCase> {};

TEST_P(CliFullOutput, IsAFailedWriteWithItsReason) {
  // The temporary directory is removed when the test ends, taking the capped output file with it.
  QTemporaryDir dir;
  const QStringList& arguments = GetParam().arguments;
  const CliRun run = RunCli(arguments, [&dir](QProcess& process) {
    process.setStandardOutputFile(dir.filePath(QStringLiteral("out")));
    // The child may not grow the file past 16 bytes, so the first larger write to standard output
    // fails.
    LimitFileSize(process, 16);
  });
  // Status 3 is expected even for "params_refused", so a failed write outranks the model's refusal
  // status of 1.
  EXPECT_EQ(run.status, GetParam().status);
  // The tool's own help starts with an option, so its error is prefixed by the tool name rather
  // than a command.
  const QString command = arguments.constFirst().startsWith(QLatin1Char('-'))
                              ? QStringLiteral("skin-effect-cli")
                              : arguments.constFirst();
  EXPECT_EQ(
      run.err.section(QLatin1Char('\n'), -2, -2),
      command + QStringLiteral(": cannot write to standard output: the file is larger than the "
                               "system allows."));
}

// The impedance sweep and render to "-" write enough to exceed the 16-byte limit.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliFullOutput,
    testing::Values(StatusCase{"tool_help", {"--help"}, 3}, StatusCase{"params", {"params"}, 3},
                    StatusCase{"params_refused", {"params", "--frequency", "0"}, 3},
                    StatusCase{"kelvin", {"kelvin", "1", "2", "3"}, 3},
                    StatusCase{"profile", {"profile"}, 3},
                    StatusCase{"impedance", {"impedance", "--from", "1", "--to", "1E+6"}, 3},
                    StatusCase{"render", {"render", "--output", "-"}, 3}),
    StatusCaseName);

}  // namespace
