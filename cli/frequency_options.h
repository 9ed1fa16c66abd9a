#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"

namespace skin::cli {

// The frequencies of a command that computes against frequency: --frequency
// HZ (repeated) or a sweep --from HZ --to HZ [--points N].
struct FrequencyOptions {
  FrequencyOptions();
  void addTo(QCommandLineParser& parser) const;
  bool rangeGiven(const QCommandLineParser& parser) const;

  QCommandLineOption frequency;
  QCommandLineOption from;
  QCommandLineOption to;
  QCommandLineOption points;
};

// The sweep's frequencies, log-spaced, both ends included (one frequency when
// the ends are equal); on a usage error prints it for `command` and gives
// nothing.
std::optional<std::vector<double>> ReadFrequencyRange(const QCommandLineParser& parser,
                                                      const FrequencyOptions& options,
                                                      const char* command);

}  // namespace skin::cli
