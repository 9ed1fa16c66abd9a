/*
 * Implements the kelvin command. It sorts the arguments so that a negative number is a value and
 * not an option, then parses and checks that every value is a readable number before any is
 * computed. For each X it gets ber and bei, and with --second-kind also ker and kei, and rounds
 * each pair to the digits its error bound leaves right. It prints a text row or gathers a JSON
 * row. The first X that cannot be computed ends the loop: the rows before it are kept, and the
 * message goes to standard error and into the JSON "error".
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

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
  // A lone "-" or any text not starting with '-' is a value. "-2,5" and "-.5" are values, while
  // "--json" is an option because its second character is '-'.
  if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return false;
  const QChar next = argument.at(1);
  return !(next.isDigit() || next == QLatin1Char('.') || next == QLatin1Char(','));
}

// The most significant digits Right ever writes: 17 for a double.
constexpr int kMostDigits = std::numeric_limits<double>::max_digits10;

// A computed value written with the digits that are right: those down to the
// decimal place of `error` (an absolute bound, at least the spacing of the
// subnormal doubles), no more than a double holds. A value that is zero to
// within its error is written 0.
struct RightValue {
  double value;  // rounded to the digits written
  std::string text;
};

// lastPlace is the decimal place the error reaches. For value 123.456 and error 0.002,
// log10(0.002) = -2.7 gives lastPlace -2, and floor(log10(123.456)) = 2 gives 5 digits, so the
// text is "123.46". For value 0.001 with the same error, digits = -3 + 2 + 1 = 0 and the result is
// "0".
RightValue Right(double value, double error) {
  // The subnormal floor keeps log10 finite when the error bound is 0.
  const double rounding = std::max(error, std::numeric_limits<double>::denorm_min());
  const int lastPlace = static_cast<int>(std::floor(std::log10(rounding))) + 1;
  const int digits =
      value == 0
          ? 0
          : std::min(kMostDigits,
                     static_cast<int>(std::floor(std::log10(std::fabs(value)))) - lastPlace + 1);
  // The value is read back from the printed text, so the JSON number and the text row agree.
  if (digits <= 0) return {0, "0"};
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return {std::strtod(text, nullptr), text};
}

// A pair of Kelvin functions written to the digits their error bound, a
// share of the pair's modulus, leaves right.
std::pair<RightValue, RightValue> RightPair(double first, double second, double shareOfModulus) {
  // The bound is absolute: the share times the pair's modulus. hypot avoids overflow in squaring
  // the two values.
  const double error = shareOfModulus * std::hypot(first, second);
  return {Right(first, error), Right(second, error)};
}

// Why X cannot be an argument of ker and kei, or nothing.
std::optional<QString> SecondKindFault(const QString& typed, double x) {
  // Negative X and a typed zero get the plain message. A stored 0 whose text reads as nonzero has
  // underflowed, and it gets the longer message.
  if (x > 0) return std::nullopt;
  if (x == 0 && ReadNumber(WindowText(typed).toStdString()) != 0) {
    return QStringLiteral(
               "x = %1: the number is below the smallest double (4.9E-324); ker and "
               "kei are defined for X > 0 only.")
        .arg(typed);
  }
  return QStringLiteral("x = %1: ker and kei are defined for X > 0 only.").arg(typed);
}

}  // namespace

int RunKelvin(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral(
          "Prints the Kelvin functions ber(X) and bei(X) of each argument X (decimal comma or "
          "full stop; a negative X is an argument, not an option). Both are even functions. "
          "Each value is printed with the digits that are right: for |X| up to 20 the "
          "functions are summed as power series and are good to the last digit of a double; "
          "above 20 they come from the large-argument expansion, within 0.125/X^4 + 3E-11 of "
          "|ber + j bei| (about 6 digits just above 20, 9 at 100, 10 from 300 on). ber and bei "
          "leave the double range from about X = 1010 on. A value that is 0 to within its "
          "accuracy is printed as 0. The arguments are taken in order; at the first one that "
          "cannot be computed the command stops with status 1, after the rows before it; an "
          "argument that is not a number is a usage error (status 2)."));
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
                     "row, within 2E-15 of |ker + j kei|; they are defined for X > 0 only and "
                     "underflow to 0 from about X = 1050 on. Where ber and bei are beyond the "
                     "double range, the row gives ker and kei alone."));
  parser.addOption(secondKind);

  // arguments[0] stays with the options so that --help is headed by the command's name. Values are
  // held back so the parser never sees "-2" as an option.
  QStringList options = arguments.mid(0, 1);
  QStringList values;
  for (const QString& argument : arguments.mid(1))
    (IsOption(argument) ? options : values) << argument;
  if (const std::optional<int> done =
          ParseOrReport(parser, options, {.takesArguments = true, .repeatable = {}}))
    return *done;
  // Text the parser took as positional, such as option-like text after "--", is put ahead of the
  // held-back values.
  values = parser.positionalArguments() + values;
  if (values.isEmpty()) return UsageError("kelvin", "at least one argument X is needed.");
  // Every value is checked before any row is computed, so a bad number is a usage error (status 2)
  // that prints no rows.
  for (const QString& value : values) {
    if (const std::optional<std::string> message = UnreadableNumber(value))
      return UsageError("kelvin", message->c_str());
  }

  const bool withSecond = parser.isSet(secondKind);
  QJsonArray rows;
  QString error;
  for (const QString& value : values) {
    double x = 0;
    try {
      // A number that reads but does not fit a double is a refusal (status 1), and the rows before
      // it are still printed.
      x = StoreDouble(ReadNumber(WindowText(value).toStdString()));
    } catch (const ModelError& failure) {
      error = QStringLiteral("x = %1: %2").arg(value, QString::fromStdString(failure.UserText()));
      break;
    }
    // This check runs before ber and bei, so a bad X for ker and kei stops the command before its
    // row is started.
    if (withSecond) {
      if (const std::optional<QString> fault = SecondKindFault(value, x)) {
        error = *fault;
        break;
      }
    }
    std::optional<std::pair<RightValue, RightValue>> first;
    try {
      const KelvinPair pair = KelvinBerBei(x);
      first = RightPair(pair.ber, pair.bei, KelvinBerBeiError(x));
    } catch (const ModelError& failure) {
      // With --second-kind, a ber/bei failure leaves `first` empty, and the row carries ker and
      // kei alone.
      if (!withSecond) {
        error = QStringLiteral("x = %1: %2").arg(value, QString::fromStdString(failure.UserText()));
        break;
      }
    }
    std::optional<std::pair<RightValue, RightValue>> second;
    if (withSecond) {
      const KelvinSecondKind kind = KelvinKerKei(x);
      second = RightPair(kind.ker, kind.kei, kKelvinKerKeiError);
    }
    // JSON rows hold the rounded function values but x exactly as stored.
    if (parser.isSet(json)) {
      QJsonObject row{{"x", x}};
      if (first) {
        row.insert("ber", first->first.value);
        row.insert("bei", first->second.value);
      }
      if (second) {
        row.insert("ker", second->first.value);
        row.insert("kei", second->second.value);
      }
      rows.append(row);
    } else {
      // %.17g writes x with enough digits to read back the same double.
      PrintFormatted("x = %.17g", x);
      if (first) {
        PrintFormatted("  ber = %s  bei = %s", first->first.text.c_str(),
                       first->second.text.c_str());
      } else {
        Print("  ber, bei beyond the double range");
      }
      if (second) {
        PrintFormatted("  ker = %s  kei = %s", second->first.text.c_str(),
                       second->second.text.c_str());
      }
      Print("\n");
    }
  }
  // The message goes to standard error in both modes, JSON included.
  if (!error.isEmpty()) ReportFormatted("%s\n", error.toUtf8().constData());
  if (parser.isSet(json)) {
    const QJsonObject root{{"rows", rows},
                           {"error", error.isEmpty() ? QJsonValue() : QJsonValue(error)}};
    Print(QJsonDocument(root).toJson().toStdString());
  }
  return error.isEmpty() ? kExitOk : kExitRefused;
}

}  // namespace skin::cli
