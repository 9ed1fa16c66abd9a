#include <new>

#include "cli/commands.h"
#include "cli/output.h"

namespace skin::cli {
namespace {

// clang-format off
constexpr Command kCommands[] = {
    {"params", RunParams, false},
    {"kelvin", RunKelvin, false},
    {"profile", RunProfile, false},
    {"render", RunRender, true},
    {"impedance", RunImpedance, false},
    {"tube", RunTube, false},
    {"winding", RunWinding, false},
    {"transient", RunTransient, false},
};
// clang-format on

}  // namespace

const Command* FindCommand(const QString& name) {
  for (const Command& command : kCommands) {
    if (name == QLatin1String(command.name)) return &command;
  }
  return nullptr;
}

int RunCommand(const Command& command, QStringList options) {
  options.prepend(QStringLiteral("skin-effect-cli %1").arg(QLatin1String(command.name)));
  try {
    return command.run(options);
  } catch (const std::bad_alloc&) {
    ReportFormatted("%s: out of memory.\n", command.name);
    return kExitRefused;
  }
}

}  // namespace skin::cli
