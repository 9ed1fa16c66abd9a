#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/switch_on.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 101;

std::string Number(double value) {
  return QByteArray::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

std::optional<Conductor> ConductorNamed(const QString& name) {
  if (name == QLatin1String("flat")) return Conductor::Slab;
  if (name == QLatin1String("cylinder")) return Conductor::Wire;
  return std::nullopt;
}

// t/tau, or nothing when the quotient leaves the double range.
std::optional<double> RelativeTime(double time, double tau) {
  const double s = time / tau;
  if (s > 0 && std::isfinite(s)) return s;
  return std::nullopt;
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return kExitRefused;
}

void PrintJson(const char* first, const char* second, const char* third,
               const std::vector<std::array<double, 3>>& rows, bool threeColumns) {
  QJsonArray points;
  for (const auto& row : rows) {
    QJsonObject point{{first, row[0]}, {second, row[1]}};
    if (threeColumns) point.insert(third, row[2]);
    points.append(point);
  }
  const QJsonObject root{{"points", points}, {"error", QJsonValue()}};
  Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
}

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
  const QCommandLineOption surface(QStringLiteral("surface"),
                                   QStringLiteral("Print E/E= at the surface against time."));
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
  if (!ParseOrReport(parser, arguments)) return kExitUsage;

  const bool bySurface = parser.isSet(surface);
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
    bool isNumber = true;
    if (parser.isSet(points)) count = parser.value(points).toInt(&isNumber);
    if (!isNumber || count < 2 || count > kMostPoints)
      return UsageError("transient", "--points must be a whole number from 2 to 100000.");
    times = {*at};
  }

  const InputTexts texts = ReadConductorOptions(parser, {});
  const auto reading = ReadSwitchOnConductor(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&reading))
    return Refuse(
        FaultText(*fault, texts, "tau = mu0 mu sigma R^2 is beyond the range of a double."));
  const double tau = std::get<SwitchOnConductor>(reading).tau;
  std::vector<double> relative;
  for (const double t : times) {
    const std::optional<double> s = RelativeTime(t, tau);
    if (!s) return Refuse("t/tau at " + Number(t) + " s is beyond the range of a double.");
    relative.push_back(*s);
  }

  std::vector<std::array<double, 3>> rows;
  if (bySurface) {
    for (std::size_t i = 0; i < times.size(); ++i) {
      rows.push_back({times[i], SwitchOnSurfaceFieldRatio(Conductor::Slab, relative[i]),
                      SwitchOnSurfaceFieldRatio(Conductor::Wire, relative[i])});
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const double u = static_cast<double>(i) / (count - 1);
      rows.push_back({u, SwitchOnCurrentRatio(*conductor, u, relative.front()), 0});
    }
  }

  if (parser.isSet(json)) {
    if (bySurface) {
      PrintJson("time", "flat", "cylinder", rows, true);
    } else {
      PrintJson("position", "value", "", rows, false);
    }
    return kExitOk;
  }
  std::string csv = bySurface ? "time,flat,cylinder\n" : "position,value\n";
  for (const auto& row : rows) {
    csv += Number(row[0]) + ',' + Number(row[1]);
    if (bySurface) csv += ',' + Number(row[2]);
    csv += '\n';
  }
  Print(csv);
  return kExitOk;
}

}  // namespace skin::cli
