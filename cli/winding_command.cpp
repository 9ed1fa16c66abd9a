#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/frequency_response.h"
#include "model/model_error.h"
#include "model/winding.h"
#include "model/winding_table.h"

namespace skin::cli {
namespace {

constexpr char kCommand[] = "winding";
constexpr char kRatioName[] = "Delta";

// The layer: its thickness typed as foil or as the round wire's diameter,
// the porosity and the number of layers.
struct Layer {
  bool wire;                 // the length is the wire's diameter
  QString length;            // as typed, mm
  const char* lengthOption;  // --thickness or --wire-diameter
  double porosity;
  int count;
};

// Where the points go as they are computed: CSV rows or the JSON object's
// points, printed at once. `error` is the message of the first point that
// could not be computed, which ends the points.
class WindingSweep {
 public:
  WindingSweep(bool json, int layers) : layers_(layers), printer_(json, WindingCsvHeader(layers)) {}

  // Computes and prints the point at the ratio Delta; false, with `error`
  // set, when the model cannot compute it.
  bool add(double ratio, std::optional<double> frequency) {
    WindingPoint p;
    try {
      p = WindingAt(ratio, layers_, frequency);
      RequireFinite({p.factor});
      for (const double factor : p.layers) RequireFinite({factor});
    } catch (const ModelError& failure) {
      error = PointFailure(kRatioName, ratio, failure.UserText());
      return false;
    }
    if (!printer_.json()) {
      printer_.addCsv(WindingCsvRows({p}));
      return true;
    }
    QJsonArray layers;
    for (const double factor : p.layers) layers.append(factor);
    printer_.addJson(
        QJsonObject{{"frequency", p.frequency ? QJsonValue(*p.frequency) : QJsonValue()},
                    {"ratio", p.ratio},
                    {"fr", p.factor},
                    {"layers", layers}});
    return true;
  }

  // Closes the JSON object; the CSV rows are printed already.
  void finish() { printer_.finish(error); }

  std::string error;

 private:
  int layers_;
  PointPrinter printer_;
};

// Delta = sqrt(eta) d / delta at the operating point whose "radius" is the
// typed length: the foil's thickness, or the wire's diameter whose
// equivalent foil is taken.
double RatioAt(const OperatingPoint& point, const Layer& layer) {
  const double thickness = layer.wire ? EquivalentFoilThickness(point.radius) : point.radius;
  return WindingRatio(thickness, layer.porosity, point.skinDepth);
}

// Adds the point of the operating point; false, with the sweep's error set,
// when it cannot be computed.
bool AddAt(WindingSweep& sweep, const OperatingPoint& point, const Layer& layer) {
  double ratio = 0;
  try {
    ratio = RatioAt(point, layer);
  } catch (const ModelError& failure) {
    sweep.error = std::string(kRatioName) + " at " + ShortestText(point.frequency) +
                  " Hz: " + failure.UserText();
    return false;
  }
  return sweep.add(ratio, point.frequency);
}

// Computes the points at `frequencies` (texts as typed), up to the first one
// that cannot be computed.
void AtFrequencies(const QCommandLineParser& parser, const QStringList& frequencies,
                   const Layer& layer, WindingSweep& sweep) {
  for (const QString& frequency : frequencies) {
    InputTexts texts = ReadConductorOptions(parser, WindowText(frequency).toStdString());
    texts.radius = WindowText(layer.length).toStdString();
    const OperatingPointReading reading = ReadOperatingPoint(texts);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error = FaultText(*fault, texts, texts.frequency, layer.lengthOption, kRatioName);
      return;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!AddAt(sweep, point, layer)) return;
  }
}

void OverRange(const QCommandLineParser& parser, const QString& fromText,
               const std::vector<double>& frequencies, const Layer& layer, WindingSweep& sweep) {
  InputTexts texts = ReadConductorOptions(parser, WindowText(fromText).toStdString());
  texts.radius = WindowText(layer.length).toStdString();
  const OperatingPointReading first = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&first)) {
    sweep.error = FaultText(*fault, texts, texts.frequency, layer.lengthOption, kRatioName);
    return;
  }
  for (const double frequency : frequencies) {
    const OperatingPointReading reading = AtFrequency(std::get<OperatingPoint>(first), frequency);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error =
          FaultText(*fault, texts, ShortestText(frequency), layer.lengthOption, kRatioName);
      return;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!AddAt(sweep, point, layer)) return;
  }
}

}  // namespace

int RunWinding(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral(
          "Prints Dowell's factor F_R = Rac/Rdc of a winding of M layers of foil (or of round "
          "wire through the equivalent foil) and the factor of each layer, F_1 (the layer next "
          "to the winding's zero-field side) to F_M, at the ratio Delta = sqrt(eta) d/delta, for "
          "the given frequencies or ratios. d is the foil's thickness, or (sqrt(pi)/2) times the "
          "wire's diameter. Numbers are typed as in the window (decimal comma; a full stop is "
          "read as the comma). CSV by default; a point given by its ratio has an empty "
          "frequency."));
  const QCommandLineOption layers(QStringLiteral("layers"),
                                  QStringLiteral("Number of layers M, 1 to 100."),
                                  QStringLiteral("M"));
  const QCommandLineOption thickness(QStringLiteral("thickness"),
                                     QStringLiteral("Thickness of the foil, mm."),
                                     QStringLiteral("MM"));
  const QCommandLineOption diameter(QStringLiteral("wire-diameter"),
                                    QStringLiteral("Diameter of the round wire, mm."),
                                    QStringLiteral("MM"));
  const QCommandLineOption porosity(
      QStringLiteral("porosity"),
      QStringLiteral("Share eta of the winding's breadth the conductor fills, above 0 and at most "
                     "1 (default 1, foil)."),
      QStringLiteral("ETA"));
  for (const QCommandLineOption& option : {layers, thickness, diameter, porosity})
    parser.addOption(option);
  AddMaterialOptions(parser);
  const PointOptions options = AddPointOptions(
      parser,
      QStringLiteral("A ratio Delta instead of a frequency; may be repeated. The conductor's "
                     "options and the porosity are not read then."),
      QStringLiteral("DELTA"));
  if (const std::optional<int> done = ParseOrReport(
          parser, arguments, {.takesArguments = false, .repeatable = kRepeatablePointOptions}))
    return *done;

  bool isNumber = false;
  const int count = parser.value(layers).toInt(&isNumber);
  if (!parser.isSet(layers) || !isNumber || count < 1 || count > kMostWindingLayers)
    return UsageError(kCommand, "--layers must be a whole number from 1 to 100.");
  const std::optional<PointRequest> request = ReadPointRequest(parser, options, kCommand);
  if (!request) return kExitUsage;
  const bool byRatio = request->kind == PointRequest::Kind::Ratios;
  const bool wire = parser.isSet(diameter);
  if (parser.isSet(thickness) && wire)
    return UsageError(kCommand, "give --thickness or --wire-diameter, not both.");
  if (!byRatio && !parser.isSet(thickness) && !wire)
    return UsageError(kCommand, "give the layer's --thickness or the --wire-diameter.");
  Layer layer{wire, parser.value(wire ? diameter : thickness),
              wire ? "--wire-diameter" : "--thickness", 1, count};
  if (!byRatio && parser.isSet(porosity)) {
    const std::optional<double> eta = PositiveNumber(parser.value(porosity));
    if (!eta || *eta > 1)
      return UsageError(kCommand, "--porosity must be a number above 0 and at most 1.");
    layer.porosity = *eta;
  }

  WindingSweep sweep(parser.isSet(options.json), count);
  switch (request->kind) {
    case PointRequest::Kind::Ratios:
      for (const double ratio : request->ratios) {
        if (!sweep.add(ratio, std::nullopt)) break;
      }
      break;
    case PointRequest::Kind::Frequencies:
      AtFrequencies(parser, request->frequencies, layer, sweep);
      break;
    case PointRequest::Kind::Range:
      OverRange(parser, request->fromText, request->range, layer, sweep);
      break;
  }
  sweep.finish();
  if (sweep.error.empty()) return kExitOk;
  ReportFormatted("%s\n", sweep.error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
