#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "cli/commands.h"
#include "cli/frequency_options.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/skin_depth.h"
#include "model/tube_response.h"

namespace skin::cli {
namespace {

// Where the points go as they are computed: CSV rows are printed at once,
// the JSON object gathers them and is printed at the end.
class TubeOutput {
 public:
  explicit TubeOutput(bool json) : json_(json) {
    if (!json_) Print(TubeCsvHeader());
  }

  void add(const std::vector<TubePoint>& points) {
    if (json_) {
      points_.insert(points_.end(), points.begin(), points.end());
    } else {
      Print(TubeCsvRows(points));
    }
  }

  void finish(const std::string& error) const {
    if (!json_) return;
    QJsonArray points;
    for (const TubePoint& p : points_) {
      points.append(QJsonObject{{"frequency", p.frequency},
                                {"ratio", p.ratio},
                                {"wall_ratio", p.wallRatio},
                                {"rac_rdc", p.impedance.resistance},
                                {"wli_rdc", p.impedance.reactance}});
    }
    const QJsonObject root{
        {"points", points},
        {"error", error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(error))}};
    Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
  }

 private:
  bool json_;
  std::vector<TubePoint> points_;
};

struct TubeRequest {
  const QCommandLineParser& parser;
  QString innerText;
  TubeReturn path;
};

// The tube of the conductor's outer radius (m) and the typed inner radius
// (mm), or the message the user sees.
std::variant<TubeImpedance, std::string> MakeTube(double radius, const TubeRequest& request) {
  double inner = 0;
  try {
    inner = RadiusFromMillimetres(ReadNumber(WindowText(request.innerText).toStdString()));
  } catch (const ModelError& failure) {
    return "--inner-radius: " + failure.UserText();
  }
  try {
    return TubeImpedance(inner / radius, request.path);
  } catch (const ModelError& failure) {
    return failure.UserText();
  }
}

// The points at the given frequencies (each typed as in the window) in turn,
// up to the first that cannot be computed; gives its message.
std::string AtFrequencies(const TubeRequest& request, const QStringList& frequencies,
                          TubeOutput& output) {
  std::optional<TubeImpedance> tube;
  for (const QString& frequency : frequencies) {
    const InputTexts texts =
        ReadConductorOptions(request.parser, WindowText(frequency).toStdString());
    const OperatingPointReading reading = ReadOperatingPoint(texts);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      return FaultText(*fault, texts, texts.frequency, "--radius", "R/delta");
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!tube) {
      std::variant<TubeImpedance, std::string> made = MakeTube(point.radius, request);
      if (const auto* error = std::get_if<std::string>(&made)) return *error;
      tube = std::get<TubeImpedance>(std::move(made));
    }
    output.add(SweepTube(point, *tube, std::span<const double>(&point.frequency, 1)).points);
  }
  return {};
}

// A sweep is computed and printed this many points at a time.
constexpr std::size_t kSweepPiece = 1024;

std::string OverRange(const TubeRequest& request, const QString& fromText,
                      const std::vector<double>& frequencies, TubeOutput& output) {
  const InputTexts texts = ReadConductorOptions(request.parser, WindowText(fromText).toStdString());
  const OperatingPointReading first = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&first)) {
    return FaultText(*fault, texts, texts.frequency, "--radius", "R/delta");
  }
  const OperatingPoint& point = std::get<OperatingPoint>(first);
  const std::variant<TubeImpedance, std::string> made = MakeTube(point.radius, request);
  if (const auto* error = std::get_if<std::string>(&made)) return *error;
  const TubeImpedance& tube = std::get<TubeImpedance>(made);
  const std::span<const double> all(frequencies);
  for (std::size_t begin = 0; begin < all.size(); begin += kSweepPiece) {
    const std::span<const double> piece =
        all.subspan(begin, std::min(kSweepPiece, all.size() - begin));
    const TubeSweep computed = SweepTube(point, tube, piece);
    output.add(computed.points);
    if (computed.fault) {
      return FaultText(
          *computed.fault, texts,
          QString::number(piece[computed.points.size()], 'g', QLocale::FloatingPointShortest)
              .toStdString(),
          "--radius", "R/delta");
    }
  }
  return {};
}

}  // namespace

int RunTube(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral(
          "Prints the AC resistance and the internal reactance of a tube of outer radius R "
          "(--radius) and inner radius a (--inner-radius), each over the tube's own DC "
          "resistance: Rac/Rdc and omega Li/Rdc at the ratios R/delta and (R - a)/delta, for "
          "the given frequencies. --return outside (the default) is an isolated tube, the "
          "return current far away; --return inside is the outer conductor of a coaxial line, "
          "the return current inside it (a at least 0.001 R). Numbers are typed as in the "
          "window (decimal comma; a full stop is read as the comma). CSV by default."));
  AddConductorOptions(parser);
  const QCommandLineOption inner(QStringLiteral("inner-radius"),
                                 QStringLiteral("Inner radius of the tube, mm; from 0 to less "
                                                "than the radius."),
                                 QStringLiteral("MM"));
  const QCommandLineOption returnPath(
      QStringLiteral("return"),
      QStringLiteral("Where the return current flows: outside (default) or inside."),
      QStringLiteral("outside|inside"), QStringLiteral("outside"));
  const FrequencyOptions sweepOptions;
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
  parser.addOption(inner);
  parser.addOption(returnPath);
  sweepOptions.addTo(parser);
  parser.addOption(json);
  if (!ParseOrReport(parser, arguments)) return kExitUsage;

  if (!parser.isSet(inner)) return UsageError("tube", "--inner-radius is needed.");
  const QString path = parser.value(returnPath);
  if (path != QLatin1String("outside") && path != QLatin1String("inside")) {
    return UsageError("tube", "--return must be outside or inside.");
  }
  const bool byFrequency = parser.isSet(sweepOptions.frequency);
  const bool byRange = sweepOptions.rangeGiven(parser);
  if (byFrequency == byRange) {
    return UsageError("tube", "give --frequency or --from and --to, one kind only.");
  }
  if (parser.values(sweepOptions.frequency).size() > kMostPoints) {
    return UsageError("tube", "at most 100000 points: give at most 100000 values.");
  }
  std::vector<double> range;
  if (byRange) {
    std::optional<std::vector<double>> frequencies =
        ReadFrequencyRange(parser, sweepOptions, "tube");
    if (!frequencies) return kExitUsage;
    range = std::move(*frequencies);
  }

  const TubeRequest request{
      parser, parser.value(inner),
      path == QLatin1String("inside") ? TubeReturn::Inside : TubeReturn::Outside};
  TubeOutput output(parser.isSet(json));
  const std::string error =
      byFrequency ? AtFrequencies(request, parser.values(sweepOptions.frequency), output)
                  : OverRange(request, parser.value(sweepOptions.from), range, output);
  output.finish(error);
  if (error.empty()) return kExitOk;
  std::fprintf(stderr, "%s\n", error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
