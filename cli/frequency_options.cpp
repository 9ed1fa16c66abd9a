#include "cli/frequency_options.h"

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/point_options.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 50;

}  // namespace

FrequencyOptions::FrequencyOptions()
    : frequency(QStringLiteral("frequency"), QStringLiteral("A frequency in Hz; may be repeated."),
                QStringLiteral("HZ")),
      from(QStringLiteral("from"), QStringLiteral("First frequency of a sweep, Hz."),
           QStringLiteral("HZ")),
      to(QStringLiteral("to"), QStringLiteral("Last frequency of a sweep, Hz."),
         QStringLiteral("HZ")),
      points(QStringLiteral("points"),
             QStringLiteral("Number of frequencies of the sweep, log-spaced, both ends included "
                            "(default %1).")
                 .arg(kDefaultPoints),
             QStringLiteral("N")) {}

void FrequencyOptions::addTo(QCommandLineParser& parser) const {
  for (const QCommandLineOption& option : {frequency, from, to, points}) parser.addOption(option);
}

bool FrequencyOptions::rangeGiven(const QCommandLineParser& parser) const {
  return parser.isSet(from) || parser.isSet(to) || parser.isSet(points);
}

std::optional<std::vector<double>> ReadFrequencyRange(const QCommandLineParser& parser,
                                                      const FrequencyOptions& options,
                                                      const char* command) {
  if (!parser.isSet(options.from) || !parser.isSet(options.to)) {
    UsageError(command, "a sweep needs both --from and --to.");
    return std::nullopt;
  }
  const std::optional<double> first = PositiveNumber(parser.value(options.from));
  const std::optional<double> last = PositiveNumber(parser.value(options.to));
  if (!first || !last) {
    UsageError(command, "--from and --to must be positive numbers.");
    return std::nullopt;
  }
  if (*first > *last) {
    UsageError(command, "--from must not be greater than --to.");
    return std::nullopt;
  }
  bool isNumber = true;
  const int count =
      parser.isSet(options.points) ? parser.value(options.points).toInt(&isNumber) : kDefaultPoints;
  if (!isNumber || count < (*first == *last ? 1 : 2) || count > kMostPoints) {
    UsageError(command,
               "--points must be a whole number from 2 to 100000 (or 1 when --from equals --to).");
    return std::nullopt;
  }
  // A range of one frequency is one point, however many were asked for.
  return LogSpaced(*first, *last, *first == *last ? 1 : count);
}

}  // namespace skin::cli
