#include <csignal>
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>

#include "cli/commands.h"
#include "cli/output.h"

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
    "  tube       Rac/Rdc and omega Li/Rdc of a tube against frequency\n"
    "  winding    Dowell's factor of a winding of M layers and of each layer\n"
    "  transient  the current's diffusion into both conductors after switching on\n"
    "\n"
    "'skin-effect-cli <command> --help' describes a command's options.\n"
    "\n";

// Qt's own diagnostics, such as the note that XDG_RUNTIME_DIR is not set, are
// no output of the tool's: only what ends the process is passed on.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = argc > 1 ? argv[1] : "";
  const skin::cli::Command* command = skin::cli::FindCommand(QString::fromLocal8Bit(name));
  if (command == nullptr) {
    const bool askedForHelp = qstrcmp(name, "--help") == 0 || qstrcmp(name, "-h") == 0;
    if (!askedForHelp) {
      std::fprintf(stderr, argc > 1 ? "Unknown command '%s'.\n\n" : "%sA command is needed.\n\n",
                   name);
      std::fprintf(stderr, "%s%s\n", kUsage, skin::cli::kExitStatusHelp);
      return skin::cli::kExitUsage;
    }
    skin::cli::Print(kUsage);
    skin::cli::Print(skin::cli::kExitStatusHelp);
    skin::cli::Print("\n");
    return skin::cli::FinishOutput("skin-effect-cli", skin::cli::kExitOk);
  }

  // A reader that goes away, or a file grown past the size limit, is a
  // failed write with its reason (status 3), not a signal that ends the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  qInstallMessageHandler(KeepQtQuiet);

  // Drawing text needs a GUI application; a calculator must not need a display.
  std::unique_ptr<QCoreApplication> app;
  if (command->needsGui) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("skin-effect-cli"));
  const int status = skin::cli::RunCommand(*command, QCoreApplication::arguments().mid(2));
  return skin::cli::FinishOutput(command->name, status);
}
