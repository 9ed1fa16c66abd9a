#pragma once

// Runs skin-effect-cli as a user or a script would and reads back its exit
// status and output.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

namespace skin::testing {

struct CliRun {
  int status;
  QString out;
  QString err;
};

// Runs the tool in a process that `prepare` has set up (its environment,
// where its standard output goes, its limits); `output` gets the standard
// output's bytes as they are.
inline CliRun RunCli(const QStringList& arguments,
                     const std::function<void(QProcess&)>& prepare = {},
                     QByteArray* output = nullptr) {
  QProcess process;
  if (prepare) prepare(process);
  process.start(QStringLiteral(SKIN_EFFECT_CLI), arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  const QByteArray bytes = process.readAllStandardOutput();
  if (output) *output = bytes;
  return CliRun{process.exitCode(), QString::fromUtf8(bytes),
                QString::fromUtf8(process.readAllStandardError())};
}

// Sets up a process whose files cannot grow past `bytes`: a write beyond
// fails with a real EFBIG, on every machine and as root too, with the signal
// SIGXFSZ that would end the process ignored.
inline void LimitFileSize(QProcess& process, rlim_t bytes) {
  process.setChildProcessModifier([bytes] {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
  });
}

inline QJsonDocument Json(const CliRun& run) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  return document;
}

// A command line and the status it exits with. The test is main_test.cpp's;
// each command's test file instantiates it with its own rows.
struct StatusCase {
  const char* name;
  QStringList arguments;
  int status;
};

inline void PrintTo(const StatusCase& row, std::ostream* out) { *out << row.name; }

class CliStatus : public ::testing::TestWithParam<StatusCase> {};

inline std::string StatusCaseName(const ::testing::TestParamInfo<StatusCase>& info) {
  return info.param.name;
}

}  // namespace skin::testing
