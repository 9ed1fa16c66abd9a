#pragma once

#include <optional>
#include <vector>

#include <QCommandLineParser>
#include <QString>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"

namespace skin::cli {

// --radius, --frequency, --conductivity, --permeability and --time, each
// taking a text typed as in the window.
void AddInputOptions(QCommandLineParser& parser);

// The five texts, the window's defaults where an option is omitted; a full
// stop is read as the decimal comma, as the window's key filter does.
InputTexts ReadInputOptions(const QCommandLineParser& parser);

// --radius, --conductivity and --permeability alone: the conductor;
// `radius`, when given, describes --radius for a conductor that is neither
// the slab nor the wire.
void AddConductorOptions(QCommandLineParser& parser, const char* radius = nullptr);

// --conductivity and --permeability alone: the conductor's material.
void AddMaterialOptions(QCommandLineParser& parser);

// The conductor's three texts as ReadInputOptions reads them, with
// `frequency` and the window's default time.
InputTexts ReadConductorOptions(const QCommandLineParser& parser, const std::string& frequency);

// How a fault's message names the conductor's length option and the product
// that must be positive.
struct FaultNames {
  const char* lengthOption = "--radius";
  const char* product = "mu sigma";
};

// Why the conductor's (or the frequency's) texts give no operating point, as
// "--radius must be greater than 0."; `beyondRange` is the sentence for a
// result beyond the double range, which only the command can name.
std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& beyondRange, const FaultNames& names = {});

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

// A positive number typed as in the window, or nothing.
std::optional<double> PositiveNumber(const QString& text);

// What a command's line may hold beyond its options: arguments, and options
// that may be given more than once (every other option is given once).
struct ParseRules {
  bool takesArguments = false;
  QStringList repeatable;
};

// Parses. A usage error (an unknown option, a missing value, an option given
// twice that takes one value, a number that cannot be read, or an argument
// where the command takes none) prints the message with a hint and gives
// kExitUsage; --help (or -h) prints the help, headed by the command's name as
// arguments[0] gives it, and gives kExitOk. Nothing when the command goes on.
std::optional<int> ParseOrReport(QCommandLineParser& parser, const QStringList& arguments,
                                 const ParseRules& rules = {});

// The message for a number that cannot be read, naming the text as typed:
// "'1.5.5' is not a valid floating point value."; nothing for a readable one.
std::optional<std::string> UnreadableNumber(const QString& typed);

// A usage error found after parsing: prints "command: message" on standard
// error and gives kExitUsage.
int UsageError(const char* command, const char* message);

// The options of a log-spaced range: its ends and its number of values.
struct RangeOptions {
  const QCommandLineOption& from;
  const QCommandLineOption& to;
  const QCommandLineOption& points;
};

// The values of the range, LogSpaced from --from to --to (both positive,
// from <= to) with --points of them (2 to kMostPoints, `defaultPoints` when
// omitted): a range of one value is one point, however many were asked for.
// Nothing after printing the usage error.
std::optional<std::vector<double>> ReadLogRange(const QCommandLineParser& parser,
                                                const RangeOptions& options, int defaultPoints,
                                                const char* command);

// Runs ComputeParameters; on a refused input prints the message on standard
// error and returns false. `trace` and `params` hold what was computed.
bool Compute(const InputTexts& input, ModelParams& params, ComputeTrace& trace);

}  // namespace skin::cli
