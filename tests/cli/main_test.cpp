// The tool's commands, chosen by the first argument, and the statuses every
// command exits with.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;
using skin::testing::CliStatus;
using skin::testing::RunCli;
using skin::testing::StatusCase;
using skin::testing::StatusCaseName;

TEST_P(CliStatus, ExitsWithItsStatus) {
  const CliRun run = RunCli(GetParam().arguments);
  EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
}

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
  const QString usage = run.out.section(QLatin1Char('\n'), 0, 0);
  EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: skin-effect-cli %1 [options]").arg(command)))
      << usage.toStdString();
  EXPECT_FALSE(run.out.contains(QStringLiteral("--help-all")));
  for (const char* status : {"0 done", "1 the model refused", "2 a usage error", "3 an output"})
    EXPECT_TRUE(run.out.contains(QString::fromLatin1(status))) << status;
}

INSTANTIATE_TEST_SUITE_P(Commands, CliHelp,
                         testing::Values("params", "kelvin", "profile", "render", "impedance"));

TEST(CliHelp, TheToolStatesTheStatuses) {
  const QString help = RunCli({"--help"}).out;
  for (const char* status : {"0 done", "1 the model refused", "2 a usage error", "3 an output"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(status))) << status;
}

}  // namespace
