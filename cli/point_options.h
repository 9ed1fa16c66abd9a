#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QString>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"

namespace skin::cli {

// The points a sweeping command computes, given one way only:
//   --frequency HZ ... (repeated), --from HZ --to HZ [--points N] (log-spaced),
//   or --ratio R ... (repeated), and --json for one JSON object.
struct PointOptions {
  QCommandLineOption frequency;
  QCommandLineOption from;
  QCommandLineOption to;
  QCommandLineOption points;
  QCommandLineOption ratio;
  QCommandLineOption json;
};

// Adds the options; `ratioHelp` and `ratioValue` describe --ratio.
PointOptions AddPointOptions(QCommandLineParser& parser, const QString& ratioHelp,
                             const QString& ratioValue);

// What the options ask for: the frequencies' texts as typed, the frequencies
// of a sweep, or the ratios.
struct PointRequest {
  enum class Kind { Frequencies, Range, Ratios };
  Kind kind;
  QStringList frequencies;     // Frequencies, as typed
  QString fromText;            // Range: --from as typed
  std::vector<double> range;   // Range: log-spaced, both ends included
  std::vector<double> ratios;  // Ratios
};

// The request, or nothing after printing the usage error as `command`'s
// (mixed kinds, no kind, a bad or reversed sweep, more than kMostPoints
// points, a ratio that is not a positive number).
std::optional<PointRequest> ReadPointRequest(const QCommandLineParser& parser,
                                             const PointOptions& options, const char* command);

// The message for a point that cannot be computed at `frequency` (as text),
// naming `lengthOption` for the conductor's length (the radius of
// ReadOperatingPoint) and `ratioName` for the ratio it leads to.
std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& frequency, const char* lengthOption,
                      const char* ratioName);

// Prints the JSON object {"points": points, "error": error or null}.
void PrintPointsJson(const QJsonArray& points, const std::string& error);

}  // namespace skin::cli
