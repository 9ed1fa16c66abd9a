/*
 * Implements the transient command for a current switched on at t = 0. By default it prints the
 * current density across a flat or cylindrical conductor at one time. With --surface, it prints
 * instead the surface field of both conductors at log-spaced times. RunTransient checks which
 * options go together, reads the conductor's time constant tau, and turns each time into t/tau
 * before any row is printed. It then streams the rows through Rows, which writes each row as a CSV
 * line or as a JSON point through a PointPrinter.
 */
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/number_text.h"
#include "model/switch_on.h"

namespace skin::cli {
namespace {

// Sets both the number of positions and, with --surface, the number of times handed to
// ReadLogRange.
constexpr int kDefaultPoints = 101;

// flat is the slab and cylinder the wire; any other name gives nothing, which becomes a usage
// error.
std::optional<Conductor> ConductorNamed(const QString& name) {
  if (name == QLatin1String("flat")) return Conductor::Slab;
  if (name == QLatin1String("cylinder")) return Conductor::Wire;
  return std::nullopt;
}

// t/tau, or nothing when the quotient leaves the double range.
std::optional<double> RelativeTime(double time, double tau) {
  // Refuses both ends of the range. For example, t = 1e-300 s with tau = 1e10 s gives 0, which
  // fails s > 0, and an overflow to infinity fails isfinite; NaN fails both tests.
  const double s = time / tau;
  if (s > 0 && std::isfinite(s)) return s;
  return std::nullopt;
}

// The rows as they are computed: CSV with its header, or the JSON object's
// points, each of the named columns.
class Rows {
 public:
  // columns_ is declared before printer_, so it is already filled when CsvLine reads it here.
  Rows(bool json, std::vector<const char*> columns)
      : columns_(std::move(columns)), printer_(json, CsvLine(columns_)) {}

  // Takes one value per column, in column order; in JSON mode the keys come from columns_ by
  // position.
  void add(std::initializer_list<double> values) {
    if (!printer_.json()) {
      std::string line;
      for (const double value : values) {
        if (!line.empty()) line += ',';
        AppendShortest(line, value);
      }
      printer_.addCsv(line + '\n');
      return;
    }
    QJsonObject point;
    std::size_t i = 0;
    for (const double value : values) point.insert(QLatin1String(columns_[i++]), value);
    printer_.addJson(point);
  }

  // Closes the JSON object; on a refusal prints the message too and gives
  // status 1.
  int finish(const std::string& error = {}) {
    printer_.finish(error);
    if (error.empty()) return kExitOk;
    // The message is reported in both modes as well, after the JSON object is closed.
    ReportFormatted("%s\n", error.c_str());
    return kExitRefused;
  }

 private:
  // For example, {"time", "flat", "cylinder"} gives "time,flat,cylinder\n".
  static std::string CsvLine(const std::vector<const char*>& columns) {
    std::string line;
    for (const char* column : columns) {
      if (!line.empty()) line += ',';
      line += column;
    }
    line += '\n';
    return line;
  }

  std::vector<const char*> columns_;
  PointPrinter printer_;
};

}  // namespace

int RunTransient(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral(
          "Prints the current density J/J= across the conductor at a time after a current step "
          "switched on at t = 0: position x/h (flat) or r/R (cylinder) from 0, the middle, to 1, "
          "the surface, in equal steps. With --surface, prints instead the field at the surface "
          "E/E= of both conductors at log-spaced times. tau = mu0 mu sigma R^2 sets the time "
          "scale. Numbers are typed as in the window (decimal comma; a full stop is read as the "
          "comma)."));
  AddConductorOptions(parser);
  const QCommandLineOption geometry(QStringLiteral("geometry"),
                                    QStringLiteral("flat or cylinder (default flat)."),
                                    QStringLiteral("name"), QStringLiteral("flat"));
  const QCommandLineOption time(QStringLiteral("time"),
                                QStringLiteral("Time after the switch-on, s."),
                                QStringLiteral("SECONDS"));
  const QCommandLineOption surface(
      QStringLiteral("surface"),
      QStringLiteral("Print E/E= at the surface against time, at --points log-spaced times from "
                     "--from to --to, which it needs."));
  const QCommandLineOption from(QStringLiteral("from"),
                                QStringLiteral("First time of --surface, s."),
                                QStringLiteral("SECONDS"));
  const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Last time of --surface, s."),
                              QStringLiteral("SECONDS"));
  const QCommandLineOption points(
      QStringLiteral("points"),
      QStringLiteral("Number of positions, or of log-spaced times with --surface, both ends "
                     "included (default %1).")
          .arg(kDefaultPoints),
      QStringLiteral("N"));
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
  for (const QCommandLineOption& option : {geometry, time, surface, from, to, points, json})
    parser.addOption(option);
  if (const std::optional<int> done = ParseOrReport(parser, arguments)) return *done;

  const bool bySurface = parser.isSet(surface);
  // isSet is true only for a typed option, so --geometry's default does not trip this test.
  if (bySurface && (parser.isSet(time) || parser.isSet(geometry))) {
    return UsageError("transient", "--surface takes --from and --to, not --time or --geometry.");
  }
  if (!bySurface && (parser.isSet(from) || parser.isSet(to))) {
    return UsageError("transient", "--from and --to go with --surface.");
  }
  const std::optional<Conductor> conductor = ConductorNamed(parser.value(geometry));
  if (!conductor) return UsageError("transient", "the geometry must be flat or cylinder.");

  std::vector<double> times;
  int count = kDefaultPoints;
  if (bySurface) {
    std::optional<std::vector<double>> range =
        ReadLogRange(parser, {from, to, points}, kDefaultPoints, "transient");
    if (!range) return kExitUsage;
    times = std::move(*range);
  } else {
    if (!parser.isSet(time)) return UsageError("transient", "give --time, or --surface.");
    const std::optional<double> at = PositiveNumber(parser.value(time));
    if (!at) return UsageError("transient", "--time must be a positive number.");
    // isNumber starts true so that the default count passes. At least two points are needed,
    // because positions divide by count - 1 below.
    bool isNumber = true;
    if (parser.isSet(points)) count = parser.value(points).toInt(&isNumber);
    if (!isNumber || count < 2 || count > kMostPoints)
      return UsageError("transient", "--points must be a whole number from 2 to 100000.");
    times = {*at};
  }

  // Rows is built before tau is read, so a fault still closes the JSON object with its message.
  Rows rows(parser.isSet(json), bySurface ? std::vector<const char*>{"time", "flat", "cylinder"}
                                          : std::vector<const char*>{"position", "value"});
  const InputTexts texts = ReadConductorOptions(parser, {});
  const auto reading = ReadSwitchOnConductor(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&reading))
    return rows.finish(
        FaultText(*fault, texts, "tau = mu0 mu sigma R^2 is beyond the range of a double."));
  const double tau = std::get<SwitchOnConductor>(reading).tau;
  std::vector<double> relative;
  // Every time is turned into t/tau before the first row, so a refusal never follows rows already
  // printed.
  for (const double t : times) {
    const std::optional<double> s = RelativeTime(t, tau);
    if (!s)
      return rows.finish("t/tau at " + ShortestText(t) + " s is beyond the range of a double.");
    relative.push_back(*s);
  }

  if (bySurface) {
    for (std::size_t i = 0; i < times.size(); ++i) {
      // Both conductors are printed side by side at each time; --surface refuses --geometry.
      rows.add({times[i], SwitchOnSurfaceFieldRatio(Conductor::Slab, relative[i]),
                SwitchOnSurfaceFieldRatio(Conductor::Wire, relative[i])});
    }
  } else {
    const std::vector<double> values = SwitchOnProfile(*conductor, count, relative.front());
    // Position i is i / (count - 1); for example, count 5 gives 0, 0.25, 0.5, 0.75 and 1, from the
    // middle to the surface.
    for (int i = 0; i < count; ++i) rows.add({static_cast<double>(i) / (count - 1), values[i]});
  }
  return rows.finish();
}

}  // namespace skin::cli
