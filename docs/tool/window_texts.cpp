#include "docs/tool/window_texts.h"

#include <sys/stat.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <stdexcept>
#include <variant>

#include "files/parameter_file.h"
#include "model/field_profile.h"
#include "model/frequency_response.h"
#include "picture/frame_views.h"
#include "picture/frequency_plot.h"
#include "ui/frequency_curves.h"
#include "ui/from_std.h"

namespace skin::docs {
namespace {

ParameterSet DefaultSet() {
  const InputTexts defaults;
  return {FromStd(defaults.radius),       FromStd(defaults.frequency),
          FromStd(defaults.conductivity), FromStd(defaults.permeability),
          FromStd(defaults.time),         0};
}

QByteArray FaultyFile(const QString& fault) {
  if (fault == u"empty") return {};
  if (fault == u"large") return QByteArray(kLargestParameterFile + 1, ' ');
  if (fault == u"json") return ParameterFileBytes(DefaultSet()).chopped(3);
  if (fault == u"repeated") {
    return ParameterFileBytes(DefaultSet()).replace("{", R"({"radius": "2,0",)");
  }
  QJsonObject object = QJsonDocument::fromJson(ParameterFileBytes(DefaultSet())).object();
  if (fault == u"format") {
    object.insert(QStringLiteral("format"), QStringLiteral("skin-effect"));
  } else if (fault == u"version") {
    object.insert(QStringLiteral("version"), 2);
  } else if (fault == u"key") {
    object.insert(QStringLiteral("length"), QStringLiteral("1"));
  } else if (fault == u"missing") {
    object.remove(QStringLiteral("time"));
  } else if (fault == u"type") {
    object.insert(QStringLiteral("radius"), 1);
  } else if (fault == u"text") {
    object.insert(QStringLiteral("conductivity"), QStringLiteral("5,81·10^7"));
  } else if (fault == u"geometry") {
    object.insert(QStringLiteral("geometry"), -1);
  } else if (fault == u"nul") {
    object.insert(QStringLiteral("time"), QStringLiteral("2") + QChar(0));
  } else {
    throw std::runtime_error("no parameter file fault " + fault.toStdString());
  }
  return QJsonDocument(object).toJson();
}

}  // namespace

QString ParameterFileRefusal(const QString& fault) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("параметры.%1").arg(kParameterFileSuffix));
  if (fault == u"pipe") {
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0) {
      throw std::runtime_error("cannot make the pipe " + path.toStdString());
    }
  } else {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FaultyFile(fault)) < 0) {
      throw std::runtime_error("cannot write " + path.toStdString());
    }
  }
  const ParameterFileReading reading = ReadParameterFile(path);
  if (reading.set) throw std::runtime_error("parameter file taken: " + fault.toStdString());
  return reading.problem;
}

QString ParameterFileRefusalReason(const QString& fault) {
  const QString message = ParameterFileRefusal(fault);
  const qsizetype colon = message.indexOf(QStringLiteral(": "));
  if (colon < 0 || !message.endsWith(u'.')) {
    throw std::runtime_error("no reason in " + message.toStdString());
  }
  return message.mid(colon + 2).chopped(1);
}

QString FrequencyWindowStatus(const InputTexts& inputs) {
  return ComputeFrequencyCurves(inputs, kDefaultRatioFrom, kDefaultRatioTo, false).problem;
}

double FrequencyWindowRatio(const QString& which) {
  if (which == u"min") return kSmallestRatio;
  if (which == u"max") return kLargestRatio;
  if (which == u"from") return kDefaultRatioFrom;
  if (which == u"to") return kDefaultRatioTo;
  throw std::runtime_error("no end of the range " + which.toStdString());
}

QString FrequencyReadout(const InputTexts& inputs) {
  const OperatingPointReading reading = ReadOperatingPoint(inputs);
  const auto* point = std::get_if<OperatingPoint>(&reading);
  if (!point) throw std::runtime_error("the inputs give no operating point");
  return FromStd(ReadoutText(ResponseAt(point->ratio, point->frequency)));
}

QString TimeReadoutText(const InputTexts& inputs, int frame) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(inputs, params, trace);
  return FromStd(TimeReadout(FrameModelTime(frame, params), frame));
}

}  // namespace skin::docs
