#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QString>

#include "model/compute_parameters.h"

namespace skin::cli {

// --radius, --frequency, --conductivity, --permeability and --time, each
// taking a text typed as in the window.
void AddInputOptions(QCommandLineParser& parser);

// The five texts, the window's defaults where an option is omitted; a full
// stop is read as the decimal comma, as the window's key filter does.
InputTexts ReadInputOptions(const QCommandLineParser& parser);

// --radius, --conductivity and --permeability alone: the conductor.
void AddConductorOptions(QCommandLineParser& parser);

// --conductivity and --permeability alone: the conductor's material.
void AddMaterialOptions(QCommandLineParser& parser);

// The conductor's three texts as ReadInputOptions reads them, with
// `frequency` and the window's default time.
InputTexts ReadConductorOptions(const QCommandLineParser& parser, const std::string& frequency);

// The command's description in its --help, followed by the exit statuses.
void SetCommandDescription(QCommandLineParser& parser, const QString& description);

// --frame N: the animation frame whose model time is N x TimeStep (default 0).
QCommandLineOption FrameOption();

// The frame number, or nothing when it is not a whole number in the range
// kFrameRangeMessage names.
std::optional<int> ReadFrame(const QCommandLineParser& parser, const QCommandLineOption& frame);
extern const char kFrameRangeMessage[];

// Text typed as in the window, with a full stop read as the decimal comma.
QString WindowText(QString text);

// Parses, and on a usage error (an unknown option, a missing value, or an
// argument where the command takes none) prints the message with a hint and
// returns false; --help (or -h) prints the help, headed by the command's name
// as arguments[0] gives it, and exits with status 0.
bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments,
                   bool takesArguments = false);

// A usage error found after parsing: prints "command: message" on standard
// error and gives kExitUsage.
int UsageError(const char* command, const char* message);

// Runs ComputeParameters; on a refused input prints the message on standard
// error and returns false. `trace` and `params` hold what was computed.
bool Compute(const InputTexts& input, ModelParams& params, ComputeTrace& trace);

}  // namespace skin::cli
