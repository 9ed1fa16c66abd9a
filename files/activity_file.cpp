#include "files/activity_file.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <variant>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "files/file_input.h"
#include "files/json_keys.h"
#include "files/model_message.h"
#include "files/system_error.h"
#include "model/field_profile.h"
#include "model/field_text.h"
#include "model/frequency_response.h"
#include "model/model_error.h"

namespace skin {
namespace {

const QString kFormat = QStringLiteral("skin-effect-activity");
constexpr int kVersion = 1;
constexpr int kGeometryCount = 3;
// The longest texts a file may give, in characters: a step's text, feedback
// or explanation and the activity's goal; an option; the title, which is
// one line (the menu item, the summary's heading and the printed document's
// name).
constexpr qsizetype kLongestText = 4000;
constexpr qsizetype kLongestOption = 300;
constexpr qsizetype kLongestTitle = 120;
constexpr int kFewestOptions = 2;
constexpr int kMostOptions = 6;
// The last frame a step may pause at, and the deepest depth it may ask about.
constexpr int kLastFrame = 1'000'000;
constexpr double kDeepestDepth = 1000;
// The most layers, the thickest layer (mm) and the latest t/tau a step may ask about.
constexpr int kMostLayers = 1000;
constexpr double kThickestLayer = 1000;
constexpr double kLatestTime = 1000;

const char* const kSectionModes[] = {"field", "amplitude", "loss"};
// The values of "window", in StepWindow's order.
const char* const kStepWindows[] = {"tube", "winding", "switch_on"};

// Why the file is refused; thrown from the checks and caught by the reader.
struct Refusal {
  QString reason;
};

[[noreturn]] void Refuse(const QString& reason) { throw Refusal{reason}; }

// A number of a range as the program writes numbers: 1000, 1E+6.
QString RangeNumber(double value) {
  QString text = QString::number(value, 'g', 6).toUpper();
  text.replace(QRegularExpression(QStringLiteral("E([+-])0*")), QStringLiteral("E\\1"));
  return text.replace(u'.', QLatin1Char(kDecimalSeparator));
}

// Whether a character may stand in a text: no control character but the
// line break and the tab.
bool MayStandInText(QChar c) {
  return c == u'\n' || c == u'\t' || !(c.category() == QChar::Other_Control);
}

// The text that `value` at `path` holds: a string with something to read,
// no control character but line breaks and tabs, at most `longest`
// characters and, where `longest` is a title's, one line.
QString CheckedText(const QJsonValue& value, const QString& path, qsizetype longest) {
  if (!value.isString())
    Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть строкой")
               .arg(path));
  const QString text = value.toString();
  if (text.trimmed().isEmpty())
    Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» пусто").arg(path));
  if (!std::all_of(text.begin(), text.end(), MayStandInText)) {
    Refuse(
        QCoreApplication::translate(
            "skin::ActivityFile",
            "поле «%1» содержит управляющий символ (допустимы только перевод строки и табуляция)")
            .arg(path));
  }
  if (text.size() > longest) {
    Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» длиннее %2 знаков")
               .arg(path)
               .arg(longest));
  }
  if (longest == kLongestTitle && text.contains(u'\n')) {
    Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть одной строкой")
               .arg(path));
  }
  return text;
}

// An object of the file with the path of its keys, for the messages.
class Node {
 public:
  Node(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

  QString pathOf(const QString& key) const {
    return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
  }
  const QString& path() const { return path_; }
  bool has(const QString& key) const { return object_.contains(key); }

  void allowOnly(std::initializer_list<const char*> keys) const {
    for (const QString& key : object_.keys()) {
      bool known = false;
      for (const char* allowed : keys) known = known || key == QLatin1String(allowed);
      if (!known)
        Refuse(QCoreApplication::translate("skin::ActivityFile", "неизвестное поле «%1»")
                   .arg(pathOf(key)));
    }
  }

  QJsonValue required(const QString& key) const {
    if (!has(key))
      Refuse(QCoreApplication::translate("skin::ActivityFile", "нет поля «%1»").arg(pathOf(key)));
    return object_.value(key);
  }

  QString text(const QString& key, qsizetype longest = kLongestText) const {
    return CheckedText(required(key), pathOf(key), longest);
  }

  bool flag(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isBool())
      Refuse(
          QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть true или false")
              .arg(pathOf(key)));
    return value.toBool();
  }

  double number(const QString& key, double least, double most) const {
    const QJsonValue value = required(key);
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !(number >= least && number <= most)) {
      Refuse(QCoreApplication::translate("skin::ActivityFile",
                                         "поле «%1» должно быть числом от %2 до %3")
                 .arg(pathOf(key), RangeNumber(least), RangeNumber(most)));
    }
    return number;
  }

  // A number above 0 and at most `most`.
  double positive(const QString& key, double most) const {
    const double value = number(key, 0, most);
    if (value == 0)
      Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть больше нуля")
                 .arg(pathOf(key)));
    return value;
  }

  int whole(const QString& key, int least, int most) const {
    const double value = number(key, least, most);
    if (std::trunc(value) != value) {
      Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть целым числом")
                 .arg(pathOf(key)));
    }
    return static_cast<int>(value);
  }

  Node child(const QString& key) const {
    const QJsonValue value = required(key);
    if (!value.isObject())
      Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть объектом")
                 .arg(pathOf(key)));
    return Node(value.toObject(), pathOf(key));
  }

  QJsonArray array(const QString& key, int fewest, int most) const {
    const QJsonValue value = required(key);
    const QJsonArray array = value.toArray();
    if (value.isArray() && array.size() >= fewest && array.size() <= most) return array;
    if (fewest == most) {
      Refuse(QCoreApplication::translate("skin::ActivityFile",
                                         "поле «%1» должно быть списком из %2 элементов")
                 .arg(pathOf(key))
                 .arg(fewest));
    }
    Refuse(QCoreApplication::translate("skin::ActivityFile",
                                       "поле «%1» должно быть списком из %2–%3 элементов")
               .arg(pathOf(key))
               .arg(fewest)
               .arg(most));
  }
  Node element(const QJsonArray& array, const QString& key, int index) const {
    const QString path = QStringLiteral("%1[%2]").arg(pathOf(key)).arg(index + 1);
    if (!array.at(index).isObject())
      Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «%1» должно быть объектом")
                 .arg(path));
    return Node(array.at(index).toObject(), path);
  }

 private:
  QJsonObject object_;
  QString path_;
};

QuantityRequest ReadQuantity(const Node& node) {
  node.allowOnly(
      {"name", "position", "frame", "depth", "bore", "layers", "thickness", "porosity", "time"});
  const QJsonValue name = node.required(QStringLiteral("name"));
  const std::optional<QuantityKind> kind = QuantityByKey(name.toString().toStdString());
  if (!name.isString() || !kind) {
    Refuse(QCoreApplication::translate(
               "skin::ActivityFile", "поле «%1» не называет величину, которую вычисляет программа")
               .arg(node.pathOf(QStringLiteral("name"))));
  }
  QuantityRequest request{*kind};
  const unsigned arguments = InfoOf(*kind).arguments;
  const auto argument = [&](const char* key, unsigned bit) {
    const QString field = QLatin1String(key);
    if ((arguments & bit) != 0) {
      node.required(field);
      return true;
    }
    if (node.has(field)) {
      Refuse(QCoreApplication::translate("skin::ActivityFile", "величина «%1» не берёт поля «%2»")
                 .arg(QLatin1String(InfoOf(*kind).key), node.pathOf(field)));
    }
    return false;
  };
  if (argument("position", kPositionArgument)) {
    request.position = node.number(QStringLiteral("position"), 0, 1);
  }
  if (argument("frame", kFrameArgument)) {
    request.frame = node.whole(QStringLiteral("frame"), 0, kLastFrame);
  }
  if (argument("depth", kDepthArgument)) {
    request.depth = node.number(QStringLiteral("depth"), 0, kDeepestDepth);
  }
  if (argument("bore", kBoreArgument)) request.bore = node.number(QStringLiteral("bore"), 0, 1);
  if (argument("layers", kLayersArgument)) {
    request.layers = node.whole(QStringLiteral("layers"), 1, kMostLayers);
  }
  if (argument("thickness", kThicknessArgument)) {
    request.thickness = node.positive(QStringLiteral("thickness"), kThickestLayer);
  }
  if (argument("porosity", kPorosityArgument)) {
    request.porosity = node.positive(QStringLiteral("porosity"), 1);
  }
  if (argument("time", kTimeArgument)) {
    request.time = node.positive(QStringLiteral("time"), kLatestTime);
  }
  return request;
}

Prediction ReadPrediction(const Node& node) {
  Prediction prediction;
  const QJsonValue kind = node.required(QStringLiteral("kind"));
  if (kind == QLatin1String("number")) {
    node.allowOnly({"kind", "quantity", "relative_tolerance", "absolute_tolerance"});
    prediction.kind = Prediction::Kind::Number;
    prediction.quantity = ReadQuantity(node.child(QStringLiteral("quantity")));
    prediction.relativeTolerance = node.number(QStringLiteral("relative_tolerance"), 0, 1);
    prediction.absoluteTolerance = node.number(QStringLiteral("absolute_tolerance"), 0, 1e300);
    if (prediction.relativeTolerance == 0 && prediction.absoluteTolerance == 0) {
      Refuse(QCoreApplication::translate("skin::ActivityFile",
                                         "поля «%1» и «%2» не могут быть оба нулями")
                 .arg(node.pathOf(QStringLiteral("relative_tolerance")),
                      node.pathOf(QStringLiteral("absolute_tolerance"))));
    }
    return prediction;
  }
  if (kind != QLatin1String("choice")) {
    Refuse(QCoreApplication::translate("skin::ActivityFile",
                                       "поле «%1» должно быть \"number\" или \"choice\"")
               .arg(node.pathOf(QStringLiteral("kind"))));
  }
  prediction.kind = Prediction::Kind::Choice;
  const bool comparison = node.has(QStringLiteral("larger"));
  if (comparison) {
    node.allowOnly({"kind", "options", "larger"});
  } else {
    node.allowOnly({"kind", "options", "right_option", "shown_by"});
  }
  const QString optionsKey = QStringLiteral("options");
  const QJsonArray options = comparison ? node.array(optionsKey, 2, 2)
                                        : node.array(optionsKey, kFewestOptions, kMostOptions);
  for (int i = 0; i < options.size(); ++i) {
    prediction.options << CheckedText(
        options.at(i), QStringLiteral("%1[%2]").arg(node.pathOf(optionsKey)).arg(i + 1),
        kLongestOption);
  }
  if (comparison) {
    const QString key = QStringLiteral("larger");
    const QJsonArray pair = node.array(key, 2, 2);
    prediction.quantity = ReadQuantity(node.element(pair, key, 0));
    prediction.versus = ReadQuantity(node.element(pair, key, 1));
    return prediction;
  }
  prediction.rightOption =
      node.whole(QStringLiteral("right_option"), 1, static_cast<int>(options.size())) - 1;
  prediction.quantity = ReadQuantity(node.child(QStringLiteral("shown_by")));
  return prediction;
}

void ReadSettings(const Node& node, ActivityStep& step) {
  node.allowOnly({"inputs", "geometry", "envelope", "legend", "section", "frequency_window",
                  "window", "frame"});
  if (node.has(QStringLiteral("inputs"))) {
    const Node inputs = node.child(QStringLiteral("inputs"));
    inputs.allowOnly({"radius", "frequency", "conductivity", "permeability", "time"});
    const char* const keys[] = {"radius", "frequency", "conductivity", "permeability", "time"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      const QString key = QLatin1String(keys[i]);
      if (!inputs.has(key)) continue;
      const QString text = inputs.text(key);
      if (!MayHoldFieldText(text.toStdString())) {
        Refuse(QCoreApplication::translate(
                   "skin::ActivityFile",
                   "поле «%1» содержит «%2», а в поле ввода можно набрать только цифры, знаки + и "
                   "-, букву E и одну запятую")
                   .arg(inputs.pathOf(key), Quoted(text)));
      }
      step.inputs.*kInputFields[i] = text.toStdString();
    }
  }
  if (node.has(QStringLiteral("geometry"))) {
    step.geometry =
        static_cast<Geometry>(node.whole(QStringLiteral("geometry"), 0, kGeometryCount - 1));
  }
  if (node.has(QStringLiteral("envelope")))
    step.views.envelope = node.flag(QStringLiteral("envelope"));
  if (node.has(QStringLiteral("legend"))) step.views.legend = node.flag(QStringLiteral("legend"));
  if (node.has(QStringLiteral("frequency_window"))) {
    step.views.frequencyWindow = node.flag(QStringLiteral("frequency_window"));
  }
  if (node.has(QStringLiteral("section"))) {
    const QString mode = node.required(QStringLiteral("section")).toString();
    for (int i = 0; i < static_cast<int>(std::size(kSectionModes)); ++i) {
      if (mode == QLatin1String(kSectionModes[i])) step.views.section = i;
    }
    if (!step.views.section) {
      Refuse(
          QCoreApplication::translate("skin::ActivityFile",
                                      "поле «%1» должно быть \"field\", \"amplitude\" или \"loss\"")
              .arg(node.pathOf(QStringLiteral("section"))));
    }
  }
  if (node.has(QStringLiteral("window"))) {
    const QString window = node.required(QStringLiteral("window")).toString();
    for (int i = 0; i < static_cast<int>(std::size(kStepWindows)); ++i) {
      if (window == QLatin1String(kStepWindows[i])) step.views.window = static_cast<StepWindow>(i);
    }
    if (!step.views.window) {
      Refuse(
          QCoreApplication::translate(
              "skin::ActivityFile", "поле «%1» должно быть \"tube\", \"winding\" или \"switch_on\"")
              .arg(node.pathOf(QStringLiteral("window"))));
    }
  }
  if (node.has(QStringLiteral("frame"))) {
    step.frame = node.whole(QStringLiteral("frame"), 0, kLastFrame);
  }
}

// Whether the step's inputs compute as the main window and the analysis
// windows read them (the radius, the frequency and omega mu sigma above 0),
// its frame lies within the run and its answer computes.
void CheckComputes(const ActivityStep& step, const QString& where) {
  const auto refuse = [&where](const QString& reason) {
    Refuse(
        QCoreApplication::translate(
            "skin::ActivityFile", "для входных данных шага «%1» программа не вычисляет ответ (%2)")
            .arg(where, reason));
  };
  const OperatingPointReading point = ReadOperatingPoint(step.inputs);
  if (const auto* fault = std::get_if<ResponseFault>(&point)) refuse(ResponseFaultReason(*fault));
  try {
    ModelParams params;
    ComputeTrace trace;
    ComputeParameters(step.inputs, params, trace);
    if (step.frame && !FrameWithinRun(*step.frame, params)) {
      Refuse(QCoreApplication::translate("skin::ActivityFile",
                                         "поле «%1» называет кадр %2, а прогон кончается раньше")
                 .arg(where + QStringLiteral(".set.frame"))
                 .arg(*step.frame));
    }
    ComputeAnswer(step);
  } catch (const ModelError& error) {
    refuse(ModelErrorReason(error));
  }
}

Activity ReadActivity(const QJsonObject& object) {
  const Node root(object, {});
  if (object.value(QStringLiteral("format")) != kFormat)
    Refuse(QCoreApplication::translate("skin::ActivityFile", "это не файл занятия"));
  const QJsonValue version = object.value(QStringLiteral("version"));
  if (!version.isDouble())
    Refuse(QCoreApplication::translate("skin::ActivityFile", "поле «version» должно быть числом"));
  if (version.toDouble() != kVersion) {
    Refuse(
        QCoreApplication::translate(
            "skin::ActivityFile", "версия формата %1 не поддерживается, программа знает версию %2")
            .arg(QString::number(version.toDouble(), 'g', 17))
            .arg(kVersion));
  }
  root.allowOnly({"format", "version", "title", "goal", "steps"});
  Activity activity;
  activity.title = root.text(QStringLiteral("title"), kLongestTitle);
  activity.goal = root.text(QStringLiteral("goal"));
  const QString stepsKey = QStringLiteral("steps");
  const QJsonArray steps = root.array(stepsKey, 1, kMostActivitySteps);
  ActivityStep last;
  for (int i = 0; i < steps.size(); ++i) {
    const Node node = root.element(steps, stepsKey, i);
    node.allowOnly(
        {"text", "set", "lock", "observe", "prediction", "right", "wrong", "explanation"});
    ActivityStep step;
    step.inputs = last.inputs;
    step.geometry = last.geometry;
    step.text = node.text(QStringLiteral("text"));
    if (node.has(QStringLiteral("set"))) ReadSettings(node.child(QStringLiteral("set")), step);
    if (node.has(QStringLiteral("lock"))) step.locked = node.flag(QStringLiteral("lock"));
    if (node.has(QStringLiteral("observe"))) step.observe = node.flag(QStringLiteral("observe"));
    if (node.has(QStringLiteral("prediction"))) {
      step.prediction = ReadPrediction(node.child(QStringLiteral("prediction")));
      step.rightFeedback = node.text(QStringLiteral("right"));
      step.wrongFeedback = node.text(QStringLiteral("wrong"));
    } else {
      for (const char* key : {"right", "wrong"}) {
        if (node.has(QLatin1String(key))) {
          Refuse(QCoreApplication::translate("skin::ActivityFile",
                                             "поле «%1» стоит в шаге без предсказания")
                     .arg(node.pathOf(QLatin1String(key))));
        }
      }
    }
    step.explanation = node.text(QStringLiteral("explanation"));
    CheckComputes(step, node.path());
    activity.steps.push_back(step);
    last = step;
  }
  return activity;
}

ActivityReading Refused(const QString& name, const QString& reason) {
  return {std::nullopt,
          QCoreApplication::translate("skin::ActivityFile", "Занятие из файла «%1» не открыто: %2.")
              .arg(name, reason)};
}

}  // namespace

bool IsActivityFileName(const QString& path) {
  return path.endsWith(u'.' + QLatin1String(kActivityFileSuffix), Qt::CaseInsensitive);
}

ActivityReading ParseActivity(const QByteArray& bytes, const QString& name) {
  const auto refused = [&name](const QString& reason) { return Refused(name, reason); };
  QJsonObject object;
  const QString problem = ReadJsonObject(
      bytes, kLargestActivityFile,
      QCoreApplication::translate("skin::ActivityFile", "это не файл занятия"), object);
  if (!problem.isEmpty()) return refused(problem);
  try {
    return {ReadActivity(object), {}};
  } catch (const Refusal& refusal) {
    return refused(refusal.reason);
  }
}

ActivityReading ReadActivityFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const FileReading reading = ReadRegularFile(path, kLargestActivityFile + 1);
  if (reading.error != 0) {
    return Refused(
        name, QCoreApplication::translate("skin::ActivityFile", "файл не удалось прочитать (%1)")
                  .arg(SystemErrorText(reading.error)));
  }
  return ParseActivity(reading.bytes, name);
}

}  // namespace skin
