#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/frequency_response.h"

namespace skin::cli {
namespace {

// The conductor's length option and the ratio, as the messages name them.
constexpr char kLengthOption[] = "--radius";
constexpr char kRatioName[] = "R/delta";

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
    PrintPointsJson(points, error);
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
      sweep.error = FaultText(*fault, texts, texts.frequency, kLengthOption, kRatioName);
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
    sweep.error = FaultText(*fault, texts, texts.frequency, kLengthOption, kRatioName);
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
      sweep.error =
          FaultText(*computed.fault, texts,
                    QString::number(piece[done], 'g', QLocale::FloatingPointShortest).toStdString(),
                    kLengthOption, kRatioName);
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
  const PointOptions options =
      AddPointOptions(parser,
                      QStringLiteral("A ratio q = R/delta instead of a frequency; may be repeated. "
                                     "The conductor's options are not read then."),
                      QStringLiteral("Q"));
  if (!ParseOrReport(parser, arguments)) return kExitUsage;
  const std::optional<PointRequest> request = ReadPointRequest(parser, options, "impedance");
  if (!request) return kExitUsage;

  Sweep sweep(parser.isSet(options.json));
  switch (request->kind) {
    case PointRequest::Kind::Ratios:
      for (const double q : request->ratios) sweep.add({ResponseAt(q, std::nullopt)});
      break;
    case PointRequest::Kind::Frequencies:
      AtFrequencies(parser, request->frequencies, sweep);
      break;
    case PointRequest::Kind::Range:
      OverRange(parser, request->fromText, request->range, sweep);
      break;
  }
  sweep.finish();
  if (sweep.error.empty()) return kExitOk;
  std::fprintf(stderr, "%s\n", sweep.error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
