#include <cstdio>
#include <optional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/kelvin.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

// Arguments that begin with a minus sign and a digit or separator are
// negative arguments of the functions, not options.
bool IsOption(const QString& argument) {
  if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return false;
  const QChar next = argument.at(1);
  return !(next.isDigit() || next == QLatin1Char('.') || next == QLatin1Char(','));
}

}  // namespace

int RunKelvin(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser, QStringLiteral("Prints the Kelvin functions ber(X) and bei(X) of each argument X "
                             "(decimal comma or full stop; a negative X is an argument, not an "
                             "option). The arguments are taken in order; at the first one that "
                             "cannot be read or computed the command stops with status 1, "
                             "after the rows before it."));
  parser.addPositionalArgument(QStringLiteral("X"), QStringLiteral("Arguments."),
                               QStringLiteral("X..."));
  const QCommandLineOption json(
      QStringLiteral("json"),
      QStringLiteral("Print one JSON object: \"rows\", an array of {x, ber, bei}, and "
                     "\"error\", null or the message that stopped the command."));
  parser.addOption(json);
  const QCommandLineOption secondKind(
      QStringLiteral("second-kind"),
      QStringLiteral("Add ker(X) and kei(X), the Kelvin functions of the second kind, to each "
                     "row; they are defined for X > 0 only."));
  parser.addOption(secondKind);

  QStringList options = arguments.mid(0, 1);
  QStringList values;
  for (const QString& argument : arguments.mid(1))
    (IsOption(argument) ? options : values) << argument;
  if (!ParseOrReport(parser, options, true)) return kExitUsage;
  values = parser.positionalArguments() + values;
  if (values.isEmpty()) {
    std::fprintf(stderr, "kelvin: at least one argument X is needed.\n");
    return kExitUsage;
  }

  QJsonArray rows;
  QString error;
  for (const QString& value : values) {
    double x = 0;
    try {
      x = StoreDouble(ReadNumber(WindowText(value).toStdString()));
    } catch (const ModelError& failure) {
      error = QString::fromStdString(failure.UserText());
      break;
    }
    try {
      const KelvinPair pair = KelvinBerBei(x);
      const bool withSecond = parser.isSet(secondKind);
      const KelvinSecondKind second = withSecond ? KelvinKerKei(x) : KelvinSecondKind{};
      if (parser.isSet(json)) {
        QJsonObject row{{"x", x}, {"ber", pair.ber}, {"bei", pair.bei}};
        if (withSecond) {
          row.insert("ker", second.ker);
          row.insert("kei", second.kei);
        }
        rows.append(row);
      } else {
        PrintFormatted("x = %.17g  ber = %.17g  bei = %.17g", x, pair.ber, pair.bei);
        if (withSecond) PrintFormatted("  ker = %.17g  kei = %.17g", second.ker, second.kei);
        Print("\n");
      }
    } catch (const ModelError& failure) {
      error = QStringLiteral("x = %1: %2")
                  .arg(QString::number(x, 'g', 17), QString::fromStdString(failure.UserText()));
      break;
    }
  }
  if (!error.isEmpty()) std::fprintf(stderr, "%s\n", error.toUtf8().constData());
  if (parser.isSet(json)) {
    const QJsonObject root{{"rows", rows},
                           {"error", error.isEmpty() ? QJsonValue() : QJsonValue(error)}};
    Print(QJsonDocument(root).toJson().toStdString());
  }
  return error.isEmpty() ? kExitOk : kExitRefused;
}

}  // namespace skin::cli
