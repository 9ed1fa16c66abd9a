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

namespace skin::cli {
namespace {

// The conductor's length option and the ratio, as the messages name them.
constexpr char kLengthOption[] = "--radius";
constexpr char kRatioName[] = "R/delta";

// Where the points go as they are computed: CSV rows or the JSON object's
// points, printed at once. `error` is the message of the first point that
// could not be computed, which ends the points.
class Sweep {
 public:
  explicit Sweep(bool json) : printer_(json, ResponseCsvHeader()) {}

  // Computes and prints the point at the ratio q; false, with `error` set,
  // when the model cannot compute it.
  bool add(double ratio, std::optional<double> frequency) {
    ResponsePoint p{};
    try {
      p = ResponseAt(ratio, frequency);
      RequireFinite(
          {p.flat.resistance, p.flat.reactance, p.cylinder.resistance, p.cylinder.reactance});
    } catch (const ModelError& failure) {
      error = PointFailure(kRatioName, ratio, failure.UserText());
      return false;
    }
    if (!printer_.json()) {
      printer_.addCsv(ResponseCsvRows({p}));
      return true;
    }
    printer_.addJson(QJsonObject{
        {"frequency", p.frequency ? QJsonValue(*p.frequency) : QJsonValue()},
        {"ratio", p.ratio},
        {"flat", QJsonObject{{"rac_rdc", p.flat.resistance}, {"wli_rdc", p.flat.reactance}}},
        {"cylinder",
         QJsonObject{{"rac_rdc", p.cylinder.resistance}, {"wli_rdc", p.cylinder.reactance}}}});
    return true;
  }

  // Closes the JSON object; the CSV rows are printed already.
  void finish() { printer_.finish(error); }

  std::string error;

 private:
  PointPrinter printer_;
};

void AtFrequencies(const QCommandLineParser& parser, const QStringList& frequencies, Sweep& sweep) {
  for (const QString& frequency : frequencies) {
    const InputTexts texts = ReadConductorOptions(parser, WindowText(frequency).toStdString());
    const OperatingPointReading reading = ReadOperatingPoint(texts);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error = FaultText(*fault, texts, texts.frequency, kLengthOption, kRatioName);
      return;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!sweep.add(point.ratio, point.frequency)) return;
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
  for (const double frequency : frequencies) {
    const OperatingPointReading reading = AtFrequency(std::get<OperatingPoint>(first), frequency);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error = FaultText(*fault, texts, ShortestText(frequency), kLengthOption, kRatioName);
      return;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    if (!sweep.add(point.ratio, point.frequency)) return;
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
  if (const std::optional<int> done = ParseOrReport(
          parser, arguments, {.takesArguments = false, .repeatable = kRepeatablePointOptions}))
    return *done;
  const std::optional<PointRequest> request = ReadPointRequest(parser, options, "impedance");
  if (!request) return kExitUsage;

  Sweep sweep(parser.isSet(options.json));
  switch (request->kind) {
    case PointRequest::Kind::Ratios:
      for (const double q : request->ratios) {
        if (!sweep.add(q, std::nullopt)) break;
      }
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
  ReportFormatted("%s\n", sweep.error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
