#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/frequency_response.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 50;

// `frequency`: the frequency the point was computed for, as text.
std::string BeyondRangeText(const std::string& frequency) {
  return "The skin depth or R/delta at " + frequency + " Hz is beyond the range of a double.";
}

// Where the points go as they are computed: CSV rows are printed at once,
// the JSON object gathers them and is printed at the end. `error` is the
// message of the first point that could not be computed, which ends the
// points.
class Sweep {
 public:
  explicit Sweep(bool json) : json_(json) {
    if (!json_) Print(ResponseCsvHeader());
  }

  void add(std::vector<ResponsePoint> points) {
    if (json_) {
      points_.insert(points_.end(), points.begin(), points.end());
    } else {
      Print(ResponseCsvRows(points));
    }
  }

  // Prints the JSON object; the CSV rows are printed already.
  void finish() const {
    if (!json_) return;
    QJsonArray points;
    for (const ResponsePoint& p : points_) {
      points.append(QJsonObject{
          {"frequency", p.frequency ? QJsonValue(*p.frequency) : QJsonValue()},
          {"ratio", p.ratio},
          {"flat", QJsonObject{{"rac_rdc", p.flat.resistance}, {"wli_rdc", p.flat.reactance}}},
          {"cylinder",
           QJsonObject{{"rac_rdc", p.cylinder.resistance}, {"wli_rdc", p.cylinder.reactance}}}});
    }
    const QJsonObject root{
        {"points", points},
        {"error", error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(error))}};
    Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
  }

  std::string error;

 private:
  bool json_;
  std::vector<ResponsePoint> points_;
};

// A sweep is computed and printed this many points at a time.
constexpr std::size_t kSweepPiece = 1024;

void AtFrequencies(const QCommandLineParser& parser, const QStringList& frequencies, Sweep& sweep) {
  for (const QString& frequency : frequencies) {
    const InputTexts texts = ReadConductorOptions(parser, WindowText(frequency).toStdString());
    const OperatingPointReading reading = ReadOperatingPoint(texts);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error = FaultText(*fault, texts, BeyondRangeText(texts.frequency));
      return;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    sweep.add({ResponseAt(point.ratio, point.frequency)});
  }
}

void OverRange(const QCommandLineParser& parser, const QString& fromText,
               const std::vector<double>& frequencies, Sweep& sweep) {
  const InputTexts texts = ReadConductorOptions(parser, WindowText(fromText).toStdString());
  const OperatingPointReading first = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&first)) {
    sweep.error = FaultText(*fault, texts, BeyondRangeText(texts.frequency));
    return;
  }
  const std::span<const double> all(frequencies);
  for (std::size_t begin = 0; begin < all.size(); begin += kSweepPiece) {
    const std::span<const double> piece =
        all.subspan(begin, std::min(kSweepPiece, all.size() - begin));
    ResponseSweep computed = SweepFrequencies(std::get<OperatingPoint>(first), piece);
    const std::size_t done = computed.points.size();
    sweep.add(std::move(computed.points));
    if (computed.fault) {
      sweep.error = FaultText(
          *computed.fault, texts,
          BeyondRangeText(
              QString::number(piece[done], 'g', QLocale::FloatingPointShortest).toStdString()));
      return;
    }
  }
}

}  // namespace

int RunImpedance(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral(
          "Prints the AC resistance and the internal reactance of the flat conductor "
          "(half-thickness h) and of the wire (radius R), each over its DC resistance: "
          "Rac/Rdc and omega Li/Rdc at the ratio q = R/delta, for the given frequencies or "
          "ratios. Numbers are typed as in the window (decimal comma; a full stop is read as "
          "the comma). CSV by default; a point given by its ratio has an empty frequency."));
  AddConductorOptions(parser);
  const QCommandLineOption frequency(QStringLiteral("frequency"),
                                     QStringLiteral("A frequency in Hz; may be repeated."),
                                     QStringLiteral("HZ"));
  const QCommandLineOption from(QStringLiteral("from"),
                                QStringLiteral("First frequency of a sweep, Hz."),
                                QStringLiteral("HZ"));
  const QCommandLineOption to(
      QStringLiteral("to"), QStringLiteral("Last frequency of a sweep, Hz."), QStringLiteral("HZ"));
  const QCommandLineOption points(
      QStringLiteral("points"),
      QStringLiteral(
          "Number of frequencies of the sweep, log-spaced, both ends included (default %1).")
          .arg(kDefaultPoints),
      QStringLiteral("N"));
  const QCommandLineOption ratio(
      QStringLiteral("ratio"),
      QStringLiteral("A ratio q = R/delta instead of a frequency; may be repeated. "
                     "The conductor's options are not read then."),
      QStringLiteral("Q"));
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
  for (const QCommandLineOption& option : {frequency, from, to, points, ratio, json})
    parser.addOption(option);
  if (!ParseOrReport(parser, arguments)) return kExitUsage;

  const bool byFrequency = parser.isSet(frequency);
  const bool byRatio = parser.isSet(ratio);
  const bool byRange = parser.isSet(from) || parser.isSet(to) || parser.isSet(points);
  if (byFrequency + byRatio + byRange != 1) {
    return UsageError("impedance", "give --frequency, --ratio or --from and --to, one kind only.");
  }

  const auto pointsGiven = [&](const QCommandLineOption& option) {
    return parser.values(option).size() <= kMostPoints;
  };
  if (!pointsGiven(frequency) || !pointsGiven(ratio)) {
    return UsageError("impedance", "at most 100000 points: give at most 100000 values.");
  }
  std::vector<double> ratios;
  std::vector<double> range;
  if (byRatio) {
    for (const QString& text : parser.values(ratio)) {
      const std::optional<double> q = PositiveNumber(text);
      if (!q) return UsageError("impedance", "every --ratio must be a positive number.");
      ratios.push_back(*q);
    }
  } else if (byRange) {
    std::optional<std::vector<double>> values =
        ReadLogRange(parser, {from, to, points}, kDefaultPoints, "impedance");
    if (!values) return kExitUsage;
    range = std::move(*values);
  }

  Sweep sweep(parser.isSet(json));
  if (byRatio) {
    for (const double q : ratios) sweep.add({ResponseAt(q, std::nullopt)});
  } else if (byFrequency) {
    AtFrequencies(parser, parser.values(frequency), sweep);
  } else {
    OverRange(parser, parser.value(from), range, sweep);
  }
  sweep.finish();
  if (sweep.error.empty()) return kExitOk;
  std::fprintf(stderr, "%s\n", sweep.error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
