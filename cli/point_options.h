#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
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

// The options above that may be given more than once.
inline const QStringList kRepeatablePointOptions{QStringLiteral("frequency"),
                                                 QStringLiteral("ratio")};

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

// The points of a command printed as they are computed, so that a long
// sweep is streamed, not held: CSV rows after their header line, or the JSON
// object {"points": [...], "error": null or the message}.
class PointPrinter {
 public:
  PointPrinter(bool json, const std::string& csvHeader);
  bool json() const { return json_; }
  void addCsv(const std::string& rows);
  void addJson(const QJsonObject& point);
  // Closes the JSON object (printed whole when no point came).
  void finish(const std::string& error);

 private:
  bool json_;
  bool started_ = false;
};

// Throws ModelError(kOverflowMessage) unless every value is finite: no
// command prints a value beyond the double range as if it were computed.
void RequireFinite(std::initializer_list<double> values);

// The shortest text that reads back as `value`, as the messages name it.
std::string ShortestText(double value);

// The message for a point whose values the model could not compute:
// "<ratioName> = <ratio>: <reason>".
std::string PointFailure(const char* ratioName, double ratio, const std::string& reason);

}  // namespace skin::cli
