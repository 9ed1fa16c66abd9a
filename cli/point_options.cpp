#include "cli/point_options.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

constexpr int kDefaultPoints = 50;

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
  std::optional<std::vector<double>> range =
      ReadLogRange(parser, {options.from, options.to, options.points}, kDefaultPoints, command);
  if (!range) return std::nullopt;
  return PointRequest{
      PointRequest::Kind::Range, {}, parser.value(options.from), std::move(*range), {}};
}

std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& frequency, const char* lengthOption,
                      const char* ratioName) {
  return FaultText(fault, texts,
                   "The skin depth or " + std::string(ratioName) + " at " + frequency +
                       " Hz is beyond the range of a double.",
                   {lengthOption, "omega mu sigma"});
}

void PrintPointsJson(const QJsonArray& points, const std::string& error) {
  const QJsonObject root{
      {"points", points},
      {"error", error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(error))}};
  Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace skin::cli
