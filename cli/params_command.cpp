/*
 * Implements the params command: it reads the five inputs and runs ComputeParameters. What was
 * computed is printed even when the input is refused. The printout gives the trace texts and the
 * parameters written by completed steps, as text or as one JSON object. A refusal's message goes
 * to standard error and into the JSON "error", and the status is kExitRefused.
 */
#include <cstdio>
#include <optional>

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "model/model_error.h"

namespace skin::cli {
namespace {

void PrintJson(const ModelParams& params, const ComputeTrace& trace, const QString& error) {
  QJsonObject fields;
  for (const ParamField& field : kParamFields) {
    // Fields from steps that did not complete are left out, not written with their defaults.
    if (IsWritten(field, trace.completedSteps)) {
      fields[QString::fromLatin1(field.key)] = params.*field.member;
    }
  }
  QJsonObject texts;
  for (const TraceText& row : kTraceTexts) {
    // Trace texts that were never produced are left out.
    if (const auto& text = trace.*row.member)
      texts[QString::fromLatin1(row.key)] = QString::fromStdString(*text);
  }
  const QJsonObject root{{"params", fields},
                         {"texts", texts},
                         {"error", error.isEmpty() ? QJsonValue() : QJsonValue(error)}};
  Print(QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
}

void PrintHuman(const ModelParams& params, const ComputeTrace& trace) {
  for (const TraceText& row : kTraceTexts) {
    if (const auto& text = trace.*row.member) PrintFormatted("%s\n", text->c_str());
  }
  Print("\n");
  for (const ParamField& field : kParamFields) {
    // Fields of step 0 are printed without the IsWritten check; only later steps depend on what
    // completed.
    if (field.step > 0 && !IsWritten(field, trace.completedSteps)) continue;
    // Columns: the name padded to 13 characters, the value in 17 significant digits padded to 24,
    // then the unit.
    PrintFormatted("%-13s %-24.17g %s\n", field.name, params.*field.member, field.unit);
  }
}

}  // namespace

int RunParams(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral("Computes the skin depth and the model parameters from the five inputs, "
                     "typed as in the window (decimal comma; a full stop is read as the comma)."));
  AddInputOptions(parser);
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
  parser.addOption(json);
  if (const std::optional<int> done = ParseOrReport(parser, arguments)) return *done;

  ModelParams params;
  ComputeTrace trace;
  QString error;
  // On a throw, params and trace keep what the steps before the refusal wrote, and both printers
  // show that.
  try {
    ComputeParameters(ReadInputOptions(parser), params, trace);
  } catch (const ModelError& failure) {
    error = QString::fromStdString(failure.UserText());
    ReportFormatted("%s\n", error.toUtf8().constData());
  }
  if (parser.isSet(json)) {
    PrintJson(params, trace, error);
  } else {
    PrintHuman(params, trace);
  }
  return error.isEmpty() ? kExitOk : kExitRefused;
}

}  // namespace skin::cli
