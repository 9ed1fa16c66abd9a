/*
 * Implements the profile command. It reads the input options and a frame number, computes the
 * model parameters, and takes the field samples drawn at that frame's instant. It prints them as
 * CSV rows or as one JSON object. A refused input is reported as a message, and the status is the
 * refused one. In JSON mode the object is still closed, with an empty points array and the message
 * as its error.
 */
#include <cstdio>
#include <optional>

#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/field_profile.h"
#include "model/model_error.h"
#include "model/profile_table.h"

namespace skin::cli {

int RunProfile(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral("Prints the samples one animation frame draws: r in metres, r/R and the "
                     "normalised field Ez/EzMax of the flat and of the cylindrical conductor."));
  AddInputOptions(parser);
  const QCommandLineOption frame = FrameOption();
  const QCommandLineOption json(
      QStringLiteral("json"),
      QStringLiteral("Print one JSON object: \"points\", an array of {r, r_over_R, flat, "
                     "cylinder}, and \"error\", null or the message of a refused input."));
  parser.addOption(frame);
  parser.addOption(json);
  if (const std::optional<int> done = ParseOrReport(parser, arguments)) return *done;
  const std::optional<int> frameNumber = ReadFrame(parser, frame);
  // A frame outside the allowed range is a usage error, caught before anything is computed.
  if (!frameNumber) return UsageError("profile", kFrameRangeMessage);

  ModelParams params;
  std::vector<ProfileSample> samples;
  std::string error;
  try {
    ComputeTrace trace;
    ComputeParameters(ReadInputOptions(parser), params, trace);
    // FrameModelTime is given the params that ComputeParameters just filled, so it must come after
    // that call. FrameSamples then samples at the model time set here.
    params.ModelTime = FrameModelTime(*frameNumber, params);
    samples = FrameSamples(params);
    // The window's run draws nothing then; an empty table is no profile.
    if (samples.empty())
      error = "profile: the table has no rows: a negative radius takes no samples.";
  } catch (const ModelError& failure) {
    error = failure.UserText();
  }
  // The message is reported in both modes; in JSON mode the object below carries it too.
  if (!error.empty()) ReportFormatted("%s\n", error.c_str());

  // No header is given: in CSV mode the whole text, header included if any, comes from ProfileCsv.
  PointPrinter printer(parser.isSet(json), {});
  if (printer.json()) {
    for (const ProfileSample& s : samples) {
      printer.addJson(QJsonObject{{"r", s.r},
                                  {"r_over_R", s.r / params.Radius},
                                  {"flat", s.plane},
                                  {"cylinder", s.cylinder}});
    }
    printer.finish(error);
  } else if (error.empty()) {
    // In CSV mode a refusal prints no rows at all, only the reported message.
    printer.addCsv(ProfileCsv(samples, params));
  }
  return error.empty() ? kExitOk : kExitRefused;
}

}  // namespace skin::cli
