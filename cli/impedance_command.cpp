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
#include "model/frequency_response.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 50;

// A positive number typed as in the window, or nothing.
std::optional<double> PositiveNumber(const QString& text) {
  try {
    const double value = StoreDouble(ReadNumber(WindowText(text).toStdString()));
    if (value > 0) return value;
  } catch (const ModelError&) {
  }
  return std::nullopt;
}

const char* OptionName(ResponseInput input) {
  switch (input) {
    case ResponseInput::Radius:
      return "--radius";
    case ResponseInput::Frequency:
      return "--frequency";
    case ResponseInput::Conductivity:
      return "--conductivity";
    case ResponseInput::Permeability:
      return "--permeability";
  }
  return "";
}

const std::string& InputText(const InputTexts& texts, ResponseInput input) {
  switch (input) {
    case ResponseInput::Radius:
      return texts.radius;
    case ResponseInput::Frequency:
      return texts.frequency;
    case ResponseInput::Conductivity:
      return texts.conductivity;
    case ResponseInput::Permeability:
      return texts.permeability;
  }
  return texts.time;
}

// `frequency`: the frequency the point was computed for, as text.
std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& frequency) {
  const std::string option = OptionName(fault.input);
  const std::string& text = InputText(texts, fault.input);
  switch (fault.kind) {
    case ResponseFaultKind::NotANumber:
      return option + ": " + ModelError::NotAValidNumber(text).UserText();
    case ResponseFaultKind::OutOfRange:
      return option + ": " + text + " is beyond the range of a double.";
    case ResponseFaultKind::NotPositive:
      return option + " must be greater than 0.";
    case ResponseFaultKind::ProductNotPositive:
      return "omega mu sigma must be greater than 0: --conductivity and --permeability must be "
             "of the same sign and not 0.";
    case ResponseFaultKind::ResultOutOfRange:
      return "The skin depth or R/delta at " + frequency + " Hz is beyond the range of a double.";
  }
  return {};
}

// The points computed in order, up to the first that cannot be computed.
struct Sweep {
  std::vector<ResponsePoint> points;
  std::string error;
};

Sweep AtFrequencies(const QCommandLineParser& parser, const QStringList& frequencies) {
  Sweep sweep;
  for (const QString& frequency : frequencies) {
    const InputTexts texts = ReadConductorOptions(parser, WindowText(frequency).toStdString());
    const OperatingPointReading reading = ReadOperatingPoint(texts);
    if (const auto* fault = std::get_if<ResponseFault>(&reading)) {
      sweep.error = FaultText(*fault, texts, texts.frequency);
      break;
    }
    const OperatingPoint& point = std::get<OperatingPoint>(reading);
    sweep.points.push_back(ResponseAt(point.ratio, point.frequency));
  }
  return sweep;
}

Sweep OverRange(const QCommandLineParser& parser, const QString& fromText,
                const std::vector<double>& frequencies) {
  Sweep sweep;
  const InputTexts texts = ReadConductorOptions(parser, WindowText(fromText).toStdString());
  const OperatingPointReading first = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&first)) {
    sweep.error = FaultText(*fault, texts, texts.frequency);
    return sweep;
  }
  ResponseSweep computed = SweepFrequencies(std::get<OperatingPoint>(first), frequencies);
  sweep.points = std::move(computed.points);
  if (computed.fault) {
    const double failed = frequencies[sweep.points.size()];
    sweep.error =
        FaultText(*computed.fault, texts,
                  QString::number(failed, 'g', QLocale::FloatingPointShortest).toStdString());
  }
  return sweep;
}

void PrintJson(const Sweep& sweep) {
  QJsonArray points;
  for (const ResponsePoint& p : sweep.points) {
    points.append(QJsonObject{
        {"frequency", p.frequency ? QJsonValue(*p.frequency) : QJsonValue()},
        {"ratio", p.ratio},
        {"flat", QJsonObject{{"rac_rdc", p.flat.resistance}, {"wli_rdc", p.flat.reactance}}},
        {"cylinder",
         QJsonObject{{"rac_rdc", p.cylinder.resistance}, {"wli_rdc", p.cylinder.reactance}}}});
  }
  const QJsonObject root{
      {"points", points},
      {"error",
       sweep.error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(sweep.error))}};
  std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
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

  Sweep sweep;
  if (byRatio) {
    for (const QString& text : parser.values(ratio)) {
      const std::optional<double> q = PositiveNumber(text);
      if (!q) return UsageError("impedance", "every --ratio must be a positive number.");
      sweep.points.push_back(ResponseAt(*q, std::nullopt));
    }
  } else if (byFrequency) {
    sweep = AtFrequencies(parser, parser.values(frequency));
  } else {
    if (!parser.isSet(from) || !parser.isSet(to))
      return UsageError("impedance", "a sweep needs both --from and --to.");
    const std::optional<double> first = PositiveNumber(parser.value(from));
    const std::optional<double> last = PositiveNumber(parser.value(to));
    if (!first || !last)
      return UsageError("impedance", "--from and --to must be positive numbers.");
    if (*first > *last) return UsageError("impedance", "--from must not be greater than --to.");
    bool isNumber = true;
    const int count = parser.isSet(points) ? parser.value(points).toInt(&isNumber) : kDefaultPoints;
    if (!isNumber || count < (*first == *last ? 1 : 2)) {
      return UsageError("impedance",
                        "--points must be a whole number, at least 2 unless --from equals --to.");
    }
    sweep = OverRange(parser, parser.value(from), LogSpaced(*first, *last, count));
  }

  if (parser.isSet(json)) {
    PrintJson(sweep);
  } else {
    std::fputs(ResponseCsv(sweep.points).c_str(), stdout);
  }
  if (sweep.error.empty()) return kExitOk;
  std::fprintf(stderr, "%s\n", sweep.error.c_str());
  return kExitRefused;
}

}  // namespace skin::cli
