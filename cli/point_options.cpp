/*
 * Provides the options that frequency commands share. A point set is chosen as repeated
 * --frequency, repeated --ratio, or a log sweep given by --from, --to and --points.
 * AddPointOptions registers these before parsing, and ReadPointRequest turns them into a
 * PointRequest after it. PointPrinter streams either a CSV header and rows or one JSON object,
 * piece by piece through Print, so a long sweep is never held whole. Its constructor, then its add
 * calls, then finish must run in that order.
 */
#include "cli/point_options.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/model_error.h"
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
  // Each bool counts 0 or 1: giving both --frequency and --from sums to 2, and giving none sums to
  // 0, so both are refused.
  if (byFrequency + byRatio + byRange != 1)
    return refuse("give --frequency, --ratio or --from and --to, one kind only.");
  if (parser.values(options.frequency).size() > kMostPoints ||
      parser.values(options.ratio).size() > kMostPoints) {
    return refuse("at most 100000 points: give at most 100000 values.");
  }
  // The frequencies are kept as the texts typed, not read here.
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
  // The sweep keeps the --from text as typed beside its computed values.
  return PointRequest{
      PointRequest::Kind::Range, {}, parser.value(options.from), std::move(*range), {}};
}

// Builds the sentence for a result beyond the double range and names "omega mu sigma" as the
// product that must be positive.
std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& frequency, const char* lengthOption,
                      const char* ratioName) {
  return FaultText(fault, texts,
                   "The skin depth or " + std::string(ratioName) + " at " + frequency +
                       " Hz is beyond the range of a double.",
                   {lengthOption, "omega mu sigma"});
}

PointPrinter::PointPrinter(bool json, const std::string& csvHeader) : json_(json) {
  if (!json_) Print(csvHeader);
}

void PointPrinter::addCsv(const std::string& rows) { Print(rows); }

// The first point opens the object and the "points" array. Each later point is preceded by a
// comma, and each is written compactly on a line of its own.
void PointPrinter::addJson(const QJsonObject& point) {
  Print(started_ ? ",\n    " : "{\n  \"points\": [\n    ");
  started_ = true;
  Print(QJsonDocument(point).toJson(QJsonDocument::Compact).toStdString());
}

void PointPrinter::finish(const std::string& error) {
  if (!json_) return;
  // The array is closed, or written empty when no point was added.
  Print(started_ ? "\n  ],\n" : "{\n  \"points\": [],\n");
  const QJsonValue message =
      error.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(error));
  // The message as JSON writes it, taken from a one-element array "[...]".
  const QByteArray text = QJsonDocument(QJsonArray{message}).toJson(QJsonDocument::Compact);
  // Cutting off the first and last characters takes away the brackets: ["x"] gives "x", and [null]
  // gives null.
  Print("  \"error\": " + text.mid(1, text.size() - 2).toStdString() + "\n}\n");
}

void RequireFinite(std::initializer_list<double> values) {
  for (const double value : values) {
    // Infinite and NaN values are both refused with the overflow message.
    if (!std::isfinite(value)) throw ModelError(kOverflowMessage);
  }
}

std::string ShortestText(double value) {
  // The shortest text that reads back to the same double: 0.1 gives "0.1".
  return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

std::string PointFailure(const char* ratioName, double ratio, const std::string& reason) {
  return std::string(ratioName) + " = " + ShortestText(ratio) + ": " + reason;
}

}  // namespace skin::cli
