#include "cli/frequency_options.h"

#include "cli/commands.h"
#include "cli/input_options.h"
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
  return ReadLogRange(parser, {options.from, options.to, options.points}, kDefaultPoints, command);
}

}  // namespace skin::cli
