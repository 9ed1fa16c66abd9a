#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QJsonObject>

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

constexpr char kRatioName[] = "R/delta";

// Where the points go as they are computed: CSV rows or the JSON object's
// points, printed at once.
class TubeOutput {
 public:
  explicit TubeOutput(bool json) : printer_(json, TubeCsvHeader()) {}

  // Computes and prints the tube's point at the operating point; gives the
  // message when the model cannot compute it.
  std::optional<std::string> add(const OperatingPoint& at, const TubeImpedance& tube) {
    TubePoint p{at.frequency, at.ratio, (1 - tube.bore()) * at.ratio, {}};
    try {
      p.impedance = tube(at.ratio);
      RequireFinite({p.wallRatio, p.impedance.resistance, p.impedance.reactance});
    } catch (const ModelError& failure) {
      return PointFailure(kRatioName, at.ratio, failure.UserText());
    }
    if (!printer_.json()) {
      printer_.addCsv(TubeCsvRows({p}));
    } else {
      printer_.addJson(QJsonObject{{"frequency", p.frequency},
                                   {"ratio", p.ratio},
                                   {"wall_ratio", p.wallRatio},
                                   {"rac_rdc", p.impedance.resistance},
                                   {"wli_rdc", p.impedance.reactance}});
    }
    return std::nullopt;
  }

  // Closes the JSON object; the CSV rows are printed already.
  void finish(const std::string& error) { printer_.finish(error); }

 private:
  PointPrinter printer_;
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
      return FaultText(*fault, texts, texts.frequency, "--radius", kRatioName);
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!tube) {
      std::variant<TubeImpedance, std::string> made = MakeTube(point.radius, request);
      if (const auto* error = std::get_if<std::string>(&made)) return *error;
      tube = std::get<TubeImpedance>(std::move(made));
    }
    if (std::optional<std::string> error = output.add(point, *tube)) return *error;
  }
  return {};
}

std::string OverRange(const TubeRequest& request, const QString& fromText,
                      const std::vector<double>& frequencies, TubeOutput& output) {
  const InputTexts texts = ReadConductorOptions(request.parser, WindowText(fromText).toStdString());
  const OperatingPointReading first = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&first)) {
    return FaultText(*fault, texts, texts.frequency, "--radius", kRatioName);
  }
  const OperatingPoint& start = std::get<OperatingPoint>(first);
  const std::variant<TubeImpedance, std::string> made = MakeTube(start.radius, request);
  if (const auto* error = std::get_if<std::string>(&made)) return *error;
  const TubeImpedance& tube = std::get<TubeImpedance>(made);
  for (const double frequency : frequencies) {
    const OperatingPointReading reading = AtFrequency(start, frequency);
    if (const auto* fault = std::get_if<ResponseFault>(&reading))
      return FaultText(*fault, texts, ShortestText(frequency), "--radius", kRatioName);
    if (std::optional<std::string> error = output.add(std::get<OperatingPoint>(reading), tube))
      return *error;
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
  AddConductorOptions(parser, "Outer radius R of the tube, mm");
  const QCommandLineOption inner(QStringLiteral("inner-radius"),
                                 QStringLiteral("Inner radius of the tube, mm; from 0 to less "
                                                "than the outer radius."),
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
  if (const std::optional<int> done =
          ParseOrReport(parser, arguments,
                        {.takesArguments = false, .repeatable = {QStringLiteral("frequency")}}))
    return *done;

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
  ReportFormatted("%s\n", error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
