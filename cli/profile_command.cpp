#include <cstdio>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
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
  const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print a JSON array."));
  parser.addOption(frame);
  parser.addOption(json);
  if (!ParseOrReport(parser, arguments)) return kExitUsage;
  const std::optional<int> frameNumber = ReadFrame(parser, frame);
  if (!frameNumber) return UsageError("profile", kFrameRangeMessage);

  ModelParams params;
  ComputeTrace trace;
  if (!Compute(ReadInputOptions(parser), params, trace)) return kExitRefused;

  std::vector<ProfileSample> samples;
  try {
    params.ModelTime = FrameModelTime(*frameNumber, params);
    samples = FrameSamples(params);
  } catch (const ModelError& error) {
    std::fprintf(stderr, "%s\n", error.UserText().c_str());
    return kExitRefused;
  }

  // The window's run draws nothing then; an empty table is no profile.
  if (samples.empty()) {
    std::fprintf(stderr, "profile: the table has no rows: a negative radius takes no samples.\n");
    return kExitRefused;
  }

  if (parser.isSet(json)) {
    QJsonArray rows;
    for (const ProfileSample& s : samples) {
      rows.append(QJsonObject{{"r", s.r},
                              {"r_over_R", s.r / params.Radius},
                              {"flat", s.plane},
                              {"cylinder", s.cylinder}});
    }
    Print(QJsonDocument(rows).toJson().toStdString());
  } else {
    Print(ProfileCsv(samples, params));
  }
  return kExitOk;
}

}  // namespace skin::cli
