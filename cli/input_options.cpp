#include "cli/input_options.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QCoreApplication>

#include "cli/commands.h"
#include "model/model_error.h"

namespace skin::cli {
namespace {

const QString kRadius = QStringLiteral("radius");
const QString kFrequency = QStringLiteral("frequency");
const QString kConductivity = QStringLiteral("conductivity");
const QString kPermeability = QStringLiteral("permeability");
const QString kTime = QStringLiteral("time");

std::string OptionText(const QCommandLineParser& parser, const QString& name,
                       const std::string& fallback) {
  if (!parser.isSet(name)) return fallback;
  return WindowText(parser.value(name)).toStdString();
}

}  // namespace

void AddInputOptions(QCommandLineParser& parser) {
  const InputTexts defaults;
  auto add = [&](const QString& name, const char* what, const std::string& value) {
    parser.addOption({name,
                      QStringLiteral("%1 (default \"%2\").")
                          .arg(QString::fromUtf8(what), QString::fromStdString(value)),
                      QStringLiteral("text")});
  };
  add(kRadius, "Radius of the wire or half-thickness of the slab, mm", defaults.radius);
  add(kFrequency, "Frequency of the current, Hz", defaults.frequency);
  add(kConductivity, "Conductivity, S/m", defaults.conductivity);
  add(kPermeability, "Relative magnetic permeability", defaults.permeability);
  add(kTime, "Observation time, s", defaults.time);
}

InputTexts ReadInputOptions(const QCommandLineParser& parser) {
  const InputTexts defaults;
  return {OptionText(parser, kRadius, defaults.radius),
          OptionText(parser, kFrequency, defaults.frequency),
          OptionText(parser, kConductivity, defaults.conductivity),
          OptionText(parser, kPermeability, defaults.permeability),
          OptionText(parser, kTime, defaults.time)};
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

// Qt's help option would also offer --help-all, which the commands do not
// serve, and its usage line would name the program's path, not the command.
bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments) {
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QString name = arguments.value(0);
  if (!parser.parse(arguments)) {
    const QByteArray command = name.toUtf8();
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", command.constData(),
                 parser.errorText().toUtf8().constData(), command.constData());
    return false;
  }
  if (parser.isSet(help)) {
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const QString program = QCoreApplication::arguments().value(0);
    if (text.startsWith(usage + program)) text.replace(usage.size(), program.size(), name);
    std::fputs(text.toUtf8().constData(), stdout);
    std::exit(kExitOk);
  }
  return true;
}

bool Compute(const InputTexts& input, ModelParams& params, ComputeTrace& trace) {
  try {
    ComputeParameters(input, params, trace);
    return true;
  } catch (const ModelError& error) {
    std::fprintf(stderr, "%s\n", error.UserText().c_str());
    return false;
  }
}

}  // namespace skin::cli
