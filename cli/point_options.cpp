#include "cli/point_options.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 50;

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

std::string OptionName(ResponseInput input, const char* lengthOption) {
  switch (input) {
    case ResponseInput::Radius:
      return lengthOption;
    case ResponseInput::Frequency:
      return "--frequency";
    case ResponseInput::Conductivity:
      return "--conductivity";
    case ResponseInput::Permeability:
      return "--permeability";
  }
  return {};
}

}  // namespace

PointOptions AddPointOptions(QCommandLineParser& parser, const QString& ratioHelp,
                             const QString& ratioValue) {
  PointOptions options{
      {QStringLiteral("frequency"), QStringLiteral("A frequency in Hz; may be repeated."),
       QStringLiteral("HZ")},
      {QStringLiteral("from"), QStringLiteral("First frequency of a sweep, Hz."),
       QStringLiteral("HZ")},
      {QStringLiteral("to"), QStringLiteral("Last frequency of a sweep, Hz."),
       QStringLiteral("HZ")},
      {QStringLiteral("points"),
       QStringLiteral(
           "Number of frequencies of the sweep, log-spaced, both ends included (default %1).")
           .arg(kDefaultPoints),
       QStringLiteral("N")},
      {QStringLiteral("ratio"), ratioHelp, ratioValue},
      {QStringLiteral("json"), QStringLiteral("Print one JSON object.")},
  };
  for (const QCommandLineOption& option :
       {options.frequency, options.from, options.to, options.points, options.ratio, options.json})
    parser.addOption(option);
  return options;
}

std::optional<PointRequest> ReadPointRequest(const QCommandLineParser& parser,
                                             const PointOptions& options, const char* command) {
  const bool byFrequency = parser.isSet(options.frequency);
  const bool byRatio = parser.isSet(options.ratio);
  const bool byRange =
      parser.isSet(options.from) || parser.isSet(options.to) || parser.isSet(options.points);
  const auto refuse = [command](const char* message) -> std::optional<PointRequest> {
    UsageError(command, message);
    return std::nullopt;
  };
  if (byFrequency + byRatio + byRange != 1)
    return refuse("give --frequency, --ratio or --from and --to, one kind only.");
  if (parser.values(options.frequency).size() > kMostPoints ||
      parser.values(options.ratio).size() > kMostPoints) {
    return refuse("at most 100000 points: give at most 100000 values.");
  }
  if (byFrequency)
    return PointRequest{
        PointRequest::Kind::Frequencies, parser.values(options.frequency), {}, {}, {}};
  if (byRatio) {
    PointRequest request{PointRequest::Kind::Ratios, {}, {}, {}, {}};
    for (const QString& text : parser.values(options.ratio)) {
      const std::optional<double> ratio = PositiveNumber(text);
      if (!ratio) return refuse("every --ratio must be a positive number.");
      request.ratios.push_back(*ratio);
    }
    return request;
  }
  if (!parser.isSet(options.from) || !parser.isSet(options.to))
    return refuse("a sweep needs both --from and --to.");
  const std::optional<double> first = PositiveNumber(parser.value(options.from));
  const std::optional<double> last = PositiveNumber(parser.value(options.to));
  if (!first || !last) return refuse("--from and --to must be positive numbers.");
  if (*first > *last) return refuse("--from must not be greater than --to.");
  bool isNumber = true;
  const int count =
      parser.isSet(options.points) ? parser.value(options.points).toInt(&isNumber) : kDefaultPoints;
  if (!isNumber || count < (*first == *last ? 1 : 2) || count > kMostPoints) {
    return refuse(
        "--points must be a whole number from 2 to 100000 (or 1 when --from equals --to).");
  }
  // A range of one frequency is one point, however many were asked for.
  return PointRequest{PointRequest::Kind::Range,
                      {},
                      parser.value(options.from),
                      LogSpaced(*first, *last, *first == *last ? 1 : count),
                      {}};
}

std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& frequency, const char* lengthOption,
                      const char* ratioName) {
  const std::string option = OptionName(fault.input, lengthOption);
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
      return "The skin depth or " + std::string(ratioName) + " at " + frequency +
             " Hz is beyond the range of a double.";
  }
  return {};
}

void PrintPointsJson(const QJsonArray& points, const std::string& error) {
  const QJsonObject root{
      {"points", points},
      {"error", error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(error))}};
  Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace skin::cli
