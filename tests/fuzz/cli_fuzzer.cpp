// libFuzzer target over the command line tool's option parsing and point
// loop. The input is split at line feeds into the command's name and its
// arguments, as a shell would hand them over; the commands that draw
// pictures into files (render) are left out. The command runs in this
// process with its output captured.
//
// Whatever the arguments, the command returns (no exception escapes it) with
// status 0, 1 or 2:
//   2 (a usage error) prints nothing on standard output;
//   1 (a refusal) gives its reason on standard error;
//   with --json, statuses 0 and 1 print one JSON object whose "error" is
//   null exactly when the status is 0, and whose only other nulls are the
//   frequencies of points given by their ratio;
//   no output names an infinite or undefined value ("inf", "nan").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include "cli/commands.h"
#include "cli/output.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

QStringList SplitIntoArguments(std::string_view bytes) {
  QStringList arguments;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    arguments << QString::fromUtf8(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return arguments;
}

// The nulls a JSON value holds are only those `allowed` names.
bool NullsOnlyWhereAllowed(const QJsonValue& value, const QString& key = {}) {
  if (value.isNull()) return key == QLatin1String("error") || key == QLatin1String("frequency");
  if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) {
      if (!NullsOnlyWhereAllowed(item)) return false;
    }
  }
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (!NullsOnlyWhereAllowed(it.value(), it.key())) return false;
    }
  }
  return true;
}

void CheckJson(const std::string& out, int status) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
  Require(error.error == QJsonParseError::NoError && document.isObject());
  const QJsonObject root = document.object();
  Require(root.contains(QLatin1String("error")));
  Require(root.value(QLatin1String("error")).isNull() == (status == 0));
  Require(NullsOnlyWhereAllowed(root));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList arguments =
      SplitIntoArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  if (arguments.isEmpty()) return 0;
  const skin::cli::Command* command = skin::cli::FindCommand(arguments.takeFirst());
  if (command == nullptr || command->needsGui) return 0;
  const bool help =
      arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));

  skin::cli::CapturedOutput output;
  skin::cli::CaptureOutput(&output);
  const int status = skin::cli::RunCommand(*command, arguments);
  skin::cli::CaptureOutput(nullptr);

  Require(status == skin::cli::kExitOk || status == skin::cli::kExitRefused ||
          status == skin::cli::kExitUsage);
  if (status == skin::cli::kExitUsage) Require(output.out.empty() && !output.err.empty());
  if (status == skin::cli::kExitRefused) Require(!output.err.empty());
  if (help) return 0;
  static const QRegularExpression undefined(QStringLiteral("(^|[^a-z])(inf|nan)([^a-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
  Require(!QString::fromStdString(output.out).contains(undefined));
  if (status != skin::cli::kExitUsage && arguments.contains(QLatin1String("--json")))
    CheckJson(output.out, status);
  return 0;
}
