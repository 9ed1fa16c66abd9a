/*
 * Gathers standard output in one shared buffer, written out in 64 KiB pieces and by FinishOutput.
 * The first failed write is remembered, and everything after it is dropped, so FinishOutput must
 * run last to write the tail and turn a failure into kExitIo. Standard error is written at once,
 * unbuffered. CaptureOutput sends both streams to memory instead.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include <QByteArray>

#include "cli/commands.h"
#include "files/file_output.h"
#include "files/system_error.h"

namespace skin::cli {
namespace {

// Output is written out in pieces of about this size, so that a long table
// is streamed, not held.
constexpr qsizetype kOutputPiece = 64 * 1024;

// Bytes printed but not yet written out.
QByteArray pending;
// The error from the first failed write; 0 while every write has succeeded.
int outputError = 0;
CapturedOutput* captured = nullptr;

// The buffer is cleared even after a failure, so dropped output does not pile up in memory.
void WriteOut() {
  if (captured != nullptr) {
    captured->out.append(pending.constData(), static_cast<std::size_t>(pending.size()));
  } else if (outputError == 0) {
    outputError = WriteToDescriptor(STDOUT_FILENO, pending);
  }
  pending.clear();
}

// The first pass measures on a copy, because a va_list can be used only once. The extra byte is
// for vsnprintf's terminating null, which is popped afterwards. A negative length gives an empty
// text.
std::string Formatted(const char* format, std::va_list arguments) {
  std::va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.pop_back();
  return text;
}

}  // namespace

void Print(std::string_view text) {
  pending.append(text.data(), static_cast<qsizetype>(text.size()));
  if (pending.size() >= kOutputPiece) WriteOut();
}

void PrintFormatted(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::string text = Formatted(format, arguments);
  va_end(arguments);
  Print(text);
}

void Report(std::string_view text) {
  if (captured != nullptr) {
    captured->err.append(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

void ReportFormatted(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::string text = Formatted(format, arguments);
  va_end(arguments);
  Report(text);
}

// What was gathered goes to the old destination before the switch, and the error is reset so the
// new destination starts without one.
void CaptureOutput(CapturedOutput* sink) {
  WriteOut();
  captured = sink;
  outputError = 0;
}

int FinishOutput(const char* command, int status) {
  WriteOut();
  if (outputError == 0) return status;
  return WriteFailure(command, QStringLiteral("-"), outputError);
}

// The path "-" stands for standard output.
int WriteFailure(const char* command, const QString& path, int error) {
  const QByteArray reason = SystemErrorEnglish(error).toUtf8();
  if (path == QLatin1String("-")) {
    ReportFormatted("%s: cannot write to standard output: %s.\n", command, reason.constData());
  } else {
    ReportFormatted("%s: cannot write '%s': %s.\n", command, path.toUtf8().constData(),
                    reason.constData());
  }
  return kExitIo;
}

}  // namespace skin::cli
