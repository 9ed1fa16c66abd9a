#pragma once

#include <QStringList>

namespace skin::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // the model refused the input
inline constexpr int kExitUsage = 2;    // unknown option, missing value, unreadable number, ...
inline constexpr int kExitIo = 3;       // a file or standard output could not be written

// The most points a command computes: more is a usage error.
inline constexpr int kMostPoints = 100000;

// The statuses as the tool's and every command's help state them.
inline constexpr char kExitStatusHelp[] =
    "Exit status: 0 done; 1 the model refused an input; 2 a usage error (unknown\n"
    "option, missing value, a number that cannot be read, an option given twice\n"
    "that takes one value, bad argument); 3 an output could not be written (a\n"
    "file, a device or standard output), with the system's reason. With --json,\n"
    "statuses 0, 1 and 3 print the JSON object, its \"error\" naming a refusal;\n"
    "a usage error prints only its message.";

// A command of the tool: its name, how it runs, and whether it draws text
// (which needs a GUI application rather than a core one).
struct Command {
  const char* name;
  int (*run)(const QStringList&);
  bool needsGui;
};

// The command of that name, or nullptr.
const Command* FindCommand(const QString& name);

// Runs `command` with its options and values (`options`, without the
// command's name), as the tool's main() does once the application exists:
// gives the exit status (out of memory is status 1 with the message).
int RunCommand(const Command& command, QStringList options);

// Each command takes its own arguments as QCommandLineParser expects them:
// the first is the name it was invoked as ("skin-effect-cli render"), then
// the command's options and values.
int RunParams(const QStringList& arguments);
int RunKelvin(const QStringList& arguments);
int RunProfile(const QStringList& arguments);
int RunRender(const QStringList& arguments);
int RunImpedance(const QStringList& arguments);
int RunTube(const QStringList& arguments);
int RunWinding(const QStringList& arguments);
int RunTransient(const QStringList& arguments);

}  // namespace skin::cli
