#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace skin::cli {

// Standard output, gathered in a buffer that is written out when it fills
// and at the end, every write checked. After a failed write the rest is
// dropped.
void Print(std::string_view text);

// Print with printf's formatting.
[[gnu::format(printf, 1, 2)]] void PrintFormatted(const char* format, ...);

// A message on standard error (the command's own, or a refusal's reason).
void Report(std::string_view text);
[[gnu::format(printf, 1, 2)]] void ReportFormatted(const char* format, ...);

// What the commands print, held in memory instead of written out while
// `sink` is set (nullptr: written out again): for running a command inside
// another program, such as the fuzz target.
struct CapturedOutput {
  std::string out;
  std::string err;
};
void CaptureOutput(CapturedOutput* sink);

// Writes out what is gathered. Gives `status`, or kExitIo after printing
// "<command>: cannot write to standard output: <reason>." when a write
// failed.
int FinishOutput(const char* command, int status);

// The message for a file `path` that could not be written for the reason
// `error` (an errno or kNotRegularFile), "-" being standard output; gives
// kExitIo.
int WriteFailure(const char* command, const QString& path, int error);

}  // namespace skin::cli
