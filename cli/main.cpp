#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>

#include "cli/commands.h"

namespace {

constexpr char kUsage[] =
    "Usage: skin-effect-cli <command> [options]\n"
    "\n"
    "A calculator for the skin effect in a flat conductor and in a wire.\n"
    "Numbers are typed as in the program's window: decimal comma (a full stop\n"
    "is read as the comma) and an optional exponent, e.g. 5,81E+7.\n"
    "\n"
    "Commands:\n"
    "  params     skin depth, model parameters and the window's result texts\n"
    "  kelvin     Kelvin functions ber(X) and bei(X)\n"
    "  profile    the field samples of one animation frame (CSV or JSON)\n"
    "  render     a view of one animation frame as PNG or SVG\n"
    "  impedance  Rac/Rdc and omega Li/Rdc of both conductors against frequency\n"
    "\n"
    "'skin-effect-cli <command> --help' describes a command's options.\n"
    "\n";

struct Command {
  const char* name;
  int (*run)(const QStringList&);
  bool needsGui;
};

// clang-format off
constexpr Command kCommands[] = {
    {"params", skin::cli::RunParams, false},
    {"kelvin", skin::cli::RunKelvin, false},
    {"profile", skin::cli::RunProfile, false},
    {"render", skin::cli::RunRender, true},
    {"impedance", skin::cli::RunImpedance, false},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
  const char* name = argc > 1 ? argv[1] : "";
  const Command* command = nullptr;
  for (const Command& c : kCommands) {
    if (qstrcmp(c.name, name) == 0) command = &c;
  }
  if (command == nullptr) {
    const bool askedForHelp = qstrcmp(name, "--help") == 0 || qstrcmp(name, "-h") == 0;
    if (!askedForHelp) {
      std::fprintf(stderr, argc > 1 ? "Unknown command '%s'.\n\n" : "%sA command is needed.\n\n",
                   name);
    }
    std::FILE* out = askedForHelp ? stdout : stderr;
    std::fputs(kUsage, out);
    std::fprintf(out, "%s\n", skin::cli::kExitStatusHelp);
    return askedForHelp ? skin::cli::kExitOk : skin::cli::kExitUsage;
  }

  // Drawing text needs a GUI application; a calculator must not need a display.
  std::unique_ptr<QCoreApplication> app;
  if (command->needsGui) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("skin-effect-cli"));
  QStringList arguments = QCoreApplication::arguments().mid(2);
  arguments.prepend(QStringLiteral("skin-effect-cli %1").arg(QLatin1String(command->name)));
  return command->run(arguments);
}
