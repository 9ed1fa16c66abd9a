#include "cli/input_options.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QCoreApplication>

#include "cli/commands.h"
#include "cli/output.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::cli {
namespace {

// The options of the five input fields, in the window's order.
struct InputOption {
  const char* name;
  const char* description;
  std::string InputTexts::*text;
  bool conductor;  // describes the conductor, not the current or the time
};

constexpr InputOption kInputOptions[] = {
    {"radius", "Radius of the wire or half-thickness of the slab, mm", &InputTexts::radius, true},
    {"frequency", "Frequency of the current, Hz", &InputTexts::frequency, false},
    {"conductivity", "Conductivity, S/m", &InputTexts::conductivity, true},
    {"permeability", "Relative magnetic permeability", &InputTexts::permeability, true},
    {"time", "Observation time, s", &InputTexts::time, false},
};

// The options of `kInputOptions` that `wanted` accepts; `radius`, when
// given, describes --radius instead.
template <typename Wanted>
void AddOptions(QCommandLineParser& parser, Wanted wanted, const char* radius = nullptr) {
  const InputTexts defaults;
  for (const InputOption& option : kInputOptions) {
    if (!wanted(option)) continue;
    const bool otherRadius = radius != nullptr && option.text == &InputTexts::radius;
    parser.addOption({QString::fromLatin1(option.name),
                      QStringLiteral("%1 (default \"%2\").")
                          .arg(QString::fromUtf8(otherRadius ? radius : option.description),
                               QString::fromStdString(defaults.*option.text)),
                      QStringLiteral("text")});
  }
}

// The defaults with the texts of the options given (of those the parser has).
InputTexts ReadOptions(const QCommandLineParser& parser) {
  InputTexts texts;
  for (const InputOption& option : kInputOptions) {
    const QString name = QString::fromLatin1(option.name);
    if (parser.optionNames().contains(name)) {
      texts.*option.text = WindowText(parser.value(name)).toStdString();
    }
  }
  return texts;
}

const char* OptionName(ResponseInput input, const char* lengthOption) {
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

}  // namespace

std::string FaultText(const ResponseFault& fault, const InputTexts& texts,
                      const std::string& beyondRange, const FaultNames& names) {
  const std::string option = OptionName(fault.input, names.lengthOption);
  const std::string& text = InputText(texts, fault.input);
  switch (fault.kind) {
    case ResponseFaultKind::NotANumber:
      return option + ": " + ModelError::NotAValidNumber(text).UserText();
    case ResponseFaultKind::OutOfRange:
      return option + ": " + text + " is beyond the range of a double.";
    case ResponseFaultKind::NotPositive:
      return option + " must be greater than 0.";
    case ResponseFaultKind::ProductNotPositive:
      return std::string(names.product) +
             " must be greater than 0: --conductivity and --permeability must be of the same "
             "sign and not 0.";
    case ResponseFaultKind::ResultOutOfRange:
      return beyondRange;
  }
  return {};
}

void AddInputOptions(QCommandLineParser& parser) {
  AddOptions(parser, [](const InputOption&) { return true; });
}

InputTexts ReadInputOptions(const QCommandLineParser& parser) { return ReadOptions(parser); }

void AddConductorOptions(QCommandLineParser& parser, const char* radius) {
  AddOptions(
      parser, [](const InputOption& option) { return option.conductor; }, radius);
}

void AddMaterialOptions(QCommandLineParser& parser) {
  AddOptions(parser, [](const InputOption& option) {
    return option.conductor && option.text != &InputTexts::radius;
  });
}

InputTexts ReadConductorOptions(const QCommandLineParser& parser, const std::string& frequency) {
  InputTexts texts = ReadOptions(parser);
  texts.frequency = frequency;
  return texts;
}

void SetCommandDescription(QCommandLineParser& parser, const QString& description) {
  parser.setApplicationDescription(description + QStringLiteral("\n\n") +
                                   QString::fromLatin1(kExitStatusHelp));
}

// The frame counter of the window is a signed 32-bit number.
static_assert(std::numeric_limits<int>::max() == 2147483647);
const char kFrameRangeMessage[] = "the frame must be a whole number from 0 to 2147483647.";

QCommandLineOption FrameOption() {
  return {QStringLiteral("frame"),
          QStringLiteral("Frame number N, from 0 to 2147483647; model time N x TimeStep "
                         "(default 0)."),
          QStringLiteral("N"), QStringLiteral("0")};
}

std::optional<int> ReadFrame(const QCommandLineParser& parser, const QCommandLineOption& frame) {
  bool ok = false;
  const int number = parser.value(frame).toInt(&ok);
  if (!ok || number < 0) return std::nullopt;
  return number;
}

QString WindowText(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }

std::optional<double> PositiveNumber(const QString& text) {
  try {
    const double value = StoreDouble(ReadNumber(WindowText(text).toStdString()));
    if (value > 0) return value;
  } catch (const ModelError&) {
  }
  return std::nullopt;
}

// The options whose values are numbers typed as in the window.
constexpr const char* kNumberOptions[] = {
    "radius", "frequency", "conductivity", "permeability", "time",          "inner-radius",
    "ratio",  "from",      "to",           "thickness",    "wire-diameter", "porosity",
};

std::optional<std::string> UnreadableNumber(const QString& typed) {
  try {
    ReadNumber(WindowText(typed).toStdString());
    return std::nullopt;
  } catch (const ModelError&) {
    return ModelError::NotAValidNumber(typed.toStdString()).UserText();
  }
}

namespace {

// Why the parsed line is not what the command takes, or nothing.
std::optional<std::string> LineFault(const QCommandLineParser& parser, const ParseRules& rules) {
  for (const QString& name : parser.optionNames()) {
    if (!rules.repeatable.contains(name) && parser.values(name).size() > 1)
      return QStringLiteral("--%1 is given more than once; it takes one value.")
          .arg(name)
          .toStdString();
  }
  for (const char* option : kNumberOptions) {
    const QString name = QString::fromLatin1(option);
    if (!parser.optionNames().contains(name)) continue;
    for (const QString& value : parser.values(name)) {
      if (const std::optional<std::string> message = UnreadableNumber(value))
        return "--" + name.toStdString() + ": " + *message;
    }
  }
  if (!rules.takesArguments && !parser.positionalArguments().isEmpty()) {
    return "unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'.";
  }
  return std::nullopt;
}

}  // namespace

// Qt's help option would also offer --help-all, which the commands do not
// serve, and its usage line would name the program's path, not the command.
std::optional<int> ParseOrReport(QCommandLineParser& parser, const QStringList& arguments,
                                 const ParseRules& rules) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QByteArray command = arguments.value(0).toUtf8();
  std::optional<std::string> fault;
  if (!parser.parse(arguments)) {
    fault = parser.errorText().toStdString();
  } else if (parser.isSet(help)) {
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QString program = QCoreApplication::arguments().value(0);
    if (text.startsWith(usage + program))
      text.replace(usage.size(), program.size(), arguments.value(0));
    Print(text.toStdString());
    return kExitOk;
  } else {
    fault = LineFault(parser, rules);
  }
  if (!fault) return std::nullopt;
  ReportFormatted("%s: %s\nTry '%s --help'.\n", command.constData(), fault->c_str(),
                  command.constData());
  return kExitUsage;
}

int UsageError(const char* command, const char* message) {
  ReportFormatted("%s: %s\n", command, message);
  return kExitUsage;
}

std::optional<std::vector<double>> ReadLogRange(const QCommandLineParser& parser,
                                                const RangeOptions& options, int defaultPoints,
                                                const char* command) {
  if (!parser.isSet(options.from) || !parser.isSet(options.to)) {
    UsageError(command, "a sweep needs both --from and --to.");
    return std::nullopt;
  }
  const std::optional<double> first = PositiveNumber(parser.value(options.from));
  const std::optional<double> last = PositiveNumber(parser.value(options.to));
  if (!first || !last) {
    UsageError(command, "--from and --to must be positive numbers.");
    return std::nullopt;
  }
  if (*first > *last) {
    UsageError(command, "--from must not be greater than --to.");
    return std::nullopt;
  }
  bool isNumber = true;
  const int count =
      parser.isSet(options.points) ? parser.value(options.points).toInt(&isNumber) : defaultPoints;
  if (!isNumber || count < (*first == *last ? 1 : 2) || count > kMostPoints) {
    UsageError(command,
               "--points must be a whole number from 2 to 100000 (or 1 when --from equals --to).");
    return std::nullopt;
  }
  return LogSpaced(*first, *last, *first == *last ? 1 : count);
}

bool Compute(const InputTexts& input, ModelParams& params, ComputeTrace& trace) {
  try {
    ComputeParameters(input, params, trace);
    return true;
  } catch (const ModelError& error) {
    ReportFormatted("%s\n", error.UserText().c_str());
    return false;
  }
}

}  // namespace skin::cli
