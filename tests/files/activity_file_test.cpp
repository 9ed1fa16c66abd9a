// Activity files read directly: what a good file gives, the files that are
// refused and the field each message names.
#include "files/activity_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "model/quantity.h"

namespace {

using skin::ActivityReading;
using skin::ParseActivity;
using skin::Prediction;
using skin::QuantityKind;

QJsonObject Quantity(const char* name) { return {{"name", name}}; }

// A sound activity of two steps: δ predicted at 50 Hz, then a comparison at
// the frequency and geometry the first step set.
QJsonObject SampleActivity() {
  const QJsonObject first{
      {"text", "Какова толщина скин-слоя в меди при 50 Гц?"},
      {"set", QJsonObject{{"inputs", QJsonObject{{"frequency", "50"}, {"radius", "10"}}},
                          {"geometry", 1},
                          {"envelope", true},
                          {"frame", 6}}},
      {"lock", true},
      {"observe", true},
      {"prediction", QJsonObject{{"kind", "number"},
                                 {"quantity", Quantity("skin_depth")},
                                 {"relative_tolerance", 0.1},
                                 {"absolute_tolerance", 0}}},
      {"right", "Верно."},
      {"wrong", "Неверно."},
      {"explanation", "δ = √(2/(ωμσ))."}};
  const QJsonObject second{
      {"text", "Где сопротивление больше?"},
      {"set", QJsonObject{{"section", "loss"}, {"frequency_window", true}, {"window", "winding"}}},
      {"prediction", QJsonObject{{"kind", "choice"},
                                 {"options", QJsonArray{"В пластине", "В проводе"}},
                                 {"larger", QJsonArray{Quantity("resistance_flat"),
                                                       Quantity("resistance_cylinder")}}}},
      {"right", "Да."},
      {"wrong", "Нет."},
      {"explanation", "Пластина толще."}};
  return {{"format", "skin-effect-activity"},
          {"version", 1},
          {"title", "Толщина скин-слоя"},
          {"goal", "Узнать, от чего зависит δ."},
          {"steps", QJsonArray{first, second}}};
}

using Edit = std::function<void(QJsonObject&)>;

// The sample with one change made to its first step (or to the whole file).
QByteArray SampleWith(const Edit& editFile, const Edit& editStep = {}) {
  QJsonObject file = SampleActivity();
  if (editFile) editFile(file);
  if (editStep) {
    QJsonArray steps = file["steps"].toArray();
    QJsonObject step = steps[0].toObject();
    editStep(step);
    steps[0] = step;
    file["steps"] = steps;
  }
  return QJsonDocument(file).toJson();
}

Edit StepPrediction(const QJsonObject& prediction) {
  return [prediction](QJsonObject& step) { step["prediction"] = prediction; };
}

Edit StepSet(const QJsonObject& set) {
  return [set](QJsonObject& step) { step["set"] = set; };
}

TEST(ActivityFile, SampleReadsWithInputsCarriedForward) {
  const ActivityReading reading = ParseActivity(SampleWith({}), "a.skin-activity");
  ASSERT_TRUE(reading.activity) << reading.problem.toStdString();
  const skin::Activity& activity = *reading.activity;
  EXPECT_EQ(activity.title, "Толщина скин-слоя");
  ASSERT_EQ(activity.steps.size(), 2u);
  const skin::ActivityStep& first = activity.steps[0];
  EXPECT_EQ(first.inputs.frequency, "50");
  EXPECT_EQ(first.inputs.radius, "10");
  EXPECT_EQ(first.inputs.conductivity, skin::InputTexts{}.conductivity);
  EXPECT_EQ(first.geometry, skin::Geometry::Cylinder);
  EXPECT_EQ(first.views.envelope, true);
  EXPECT_FALSE(first.views.legend);
  EXPECT_EQ(first.frame, 6);
  EXPECT_TRUE(first.locked);
  EXPECT_TRUE(first.observe);
  EXPECT_EQ(first.prediction.kind, Prediction::Kind::Number);
  EXPECT_EQ(first.prediction.quantity.kind, QuantityKind::SkinDepth);
  const skin::ActivityStep& second = activity.steps[1];
  EXPECT_EQ(second.inputs, first.inputs);
  EXPECT_EQ(second.geometry, skin::Geometry::Cylinder);
  EXPECT_FALSE(second.locked);
  EXPECT_EQ(second.views.section, 2);
  EXPECT_EQ(second.views.frequencyWindow, true);
  EXPECT_EQ(second.views.window, skin::StepWindow::Winding);
  EXPECT_EQ(second.prediction.options.size(), 2);
  ASSERT_TRUE(second.prediction.versus);
  // At R/δ ≈ 1,07 the slab's resistance ratio exceeds the wire's.
  const skin::StepAnswer answer = skin::ComputeAnswer(second);
  EXPECT_EQ(answer.rightOption, answer.value > *answer.versusValue ? 0 : 1);
  // δ in copper at 50 Hz: about 9,34 mm.
  EXPECT_NEAR(skin::ComputeAnswer(first).value, 9.34, 0.01);
}

TEST(ActivityFile, ConductorsArgumentsReachTheRequest) {
  const QJsonObject winding{
      {"name", "winding_resistance"}, {"layers", 5}, {"thickness", 0.3}, {"porosity", 0.6}};
  const QJsonObject tube{{"name", "tube_resistance_inside"}, {"bore", 0.5}};
  const ActivityReading reading =
      ParseActivity(SampleWith({}, StepPrediction({{"kind", "choice"},
                                                   {"options", QJsonArray{"a", "b"}},
                                                   {"larger", QJsonArray{winding, tube}}})),
                    "a.skin-activity");
  ASSERT_TRUE(reading.activity) << reading.problem.toStdString();
  const Prediction& prediction = reading.activity->steps[0].prediction;
  EXPECT_EQ(prediction.quantity, (skin::QuantityRequest{.kind = QuantityKind::WindingResistance,
                                                        .layers = 5,
                                                        .thickness = 0.3,
                                                        .porosity = 0.6}));
  EXPECT_EQ(prediction.versus,
            (skin::QuantityRequest{.kind = QuantityKind::TubeResistanceInside, .bore = 0.5}));
}

TEST(ActivityFile, ToleranceIsTheWiderOfTheTwo) {
  Prediction prediction;
  prediction.relativeTolerance = 0.1;
  prediction.absoluteTolerance = 0.5;
  EXPECT_TRUE(skin::IsRightNumber(prediction, 2, 2.5));
  EXPECT_FALSE(skin::IsRightNumber(prediction, 2, 2.51));
  EXPECT_TRUE(skin::IsRightNumber(prediction, 10, 11));
  EXPECT_FALSE(skin::IsRightNumber(prediction, 10, 11.01));
}

struct Refusal {
  const char* what;
  QByteArray bytes;
  const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

const QJsonObject kNumber{{"kind", "number"},
                          {"quantity", Quantity("skin_depth")},
                          {"relative_tolerance", 0.1},
                          {"absolute_tolerance", 0}};

QJsonObject NumberWith(const char* key, const QJsonValue& value) {
  QJsonObject prediction = kNumber;
  if (value.isUndefined()) {
    prediction.remove(key);
  } else {
    prediction[key] = value;
  }
  return prediction;
}

const Refusal kRefusals[] = {
    {"empty", "", "файл пуст"},
    {"too large", QByteArray(skin::kLargestActivityFile + 1, ' '), "файл больше 256 КБ"},
    {"not JSON", "title = x", "это не JSON (ошибка в строке 1, столбце "},
    // The parser stops past the end of a file cut short: the place is the
    // end of the last line, counted in characters, not bytes.
    {"cut short", "{\n  \"title\": \"Ток\"", "это не JSON (ошибка в строке 2, столбце 17)"},
    {"nested too deeply", QByteArray(100'000, '['), "скобки вложены слишком глубоко"},
    {"a parameter file", R"({"format": "skin-effect-parameters", "version": 1})",
     "это не файл занятия"},
    {"version 2", SampleWith([](QJsonObject& f) { f["version"] = 2; }),
     "версия формата 2 не поддерживается"},
    {"unknown top key", SampleWith([](QJsonObject& f) { f["author"] = "x"; }),
     "неизвестное поле «author»"},
    {"no goal", SampleWith([](QJsonObject& f) { f.remove("goal"); }), "нет поля «goal»"},
    {"blank title", SampleWith([](QJsonObject& f) { f["title"] = "  "; }), "поле «title» пусто"},
    {"title of two lines", SampleWith([](QJsonObject& f) { f["title"] = "Ток\nи поле"; }),
     "поле «title» должно быть одной строкой"},
    {"long title", SampleWith([](QJsonObject& f) { f["title"] = QString(121, u'т'); }),
     "поле «title» длиннее 120 знаков"},
    {"long goal", SampleWith([](QJsonObject& f) { f["goal"] = QString(4001, u'ц'); }),
     "поле «goal» длиннее 4000 знаков"},
    {"a bell in a text", SampleWith({}, [](QJsonObject& s) { s["text"] = "Звонок\a"; }),
     "поле «steps[1].text» содержит управляющий символ"},
    {"no steps", SampleWith([](QJsonObject& f) { f["steps"] = QJsonArray(); }),
     "поле «steps» должно быть списком из 1–50 элементов"},
    {"a step not an object", SampleWith([](QJsonObject& f) { f["steps"] = QJsonArray{1}; }),
     "поле «steps[1]» должно быть объектом"},
    {"unknown step key", SampleWith({}, [](QJsonObject& s) { s["hint"] = "x"; }),
     "неизвестное поле «steps[1].hint»"},
    {"no explanation", SampleWith({}, [](QJsonObject& s) { s.remove("explanation"); }),
     "нет поля «steps[1].explanation»"},
    {"feedback without prediction", SampleWith({}, [](QJsonObject& s) { s.remove("prediction"); }),
     "поле «steps[1].right» стоит в шаге без предсказания"},
    {"prediction without feedback", SampleWith({}, [](QJsonObject& s) { s.remove("wrong"); }),
     "нет поля «steps[1].wrong»"},
    {"lock as text", SampleWith({}, [](QJsonObject& s) { s["lock"] = "yes"; }),
     "поле «steps[1].lock» должно быть true или false"},
    {"input with a full stop", SampleWith({}, StepSet({{"inputs", QJsonObject{{"time", "2.0"}}}})),
     "поле «steps[1].set.inputs.time» содержит «2.0»"},
    {"unknown input", SampleWith({}, StepSet({{"inputs", QJsonObject{{"length", "2"}}}})),
     "неизвестное поле «steps[1].set.inputs.length»"},
    {"geometry 3", SampleWith({}, StepSet({{"geometry", 3}})),
     "поле «steps[1].set.geometry» должно быть числом от 0 до 2"},
    {"geometry 0.5", SampleWith({}, StepSet({{"geometry", 0.5}})),
     "поле «steps[1].set.geometry» должно быть целым числом"},
    {"unknown section mode", SampleWith({}, StepSet({{"section", "heat"}})),
     "поле «steps[1].set.section» должно быть \"field\", \"amplitude\" или \"loss\""},
    {"unknown window", SampleWith({}, StepSet({{"window", "section"}})),
     "поле «steps[1].set.window» должно быть \"tube\", \"winding\" или \"switch_on\""},
    {"frame past the run",
     SampleWith({}, StepSet({{"inputs", QJsonObject{{"time", "0,01"}}}, {"frame", 1000000}})),
     "поле «steps[1].set.frame» называет кадр 1000000, а прогон кончается раньше"},
    {"no conductivity", SampleWith({}, StepSet({{"inputs", QJsonObject{{"conductivity", "0"}}}})),
     "для входных данных шага «steps[1]» программа не вычисляет ответ (проводимость и магнитная "
     "проницаемость должны быть отличны от нуля и одного знака)"},
    // The main window draws nothing for it: refused as the analysis windows refuse it.
    {"negative radius", SampleWith({}, StepSet({{"inputs", QJsonObject{{"radius", "-5"}}}})),
     "для входных данных шага «steps[1]» программа не вычисляет ответ (значение в поле «R или h "
     "проводника» должно быть больше нуля)"},
    // R/δ = 1E+4: EzMaxP is beyond the double range; the reason is in the window's language.
    {"inputs that overflow",
     SampleWith({}, StepSet({{"inputs", QJsonObject{{"frequency", "5,8E+9"}}}})),
     "для входных данных шага «steps[1]» программа не вычисляет ответ (переполнение при "
     "вычислениях с плавающей точкой)"},
    {"inputs that do not read",
     SampleWith({}, StepSet({{"inputs", QJsonObject{{"frequency", "5-3"}}}})),
     "не вычисляет ответ (в поле «Частота тока» не число)"},
    {"frame beyond the last", SampleWith({}, StepSet({{"frame", 2'000'000}})),
     "поле «steps[1].set.frame» должно быть числом от 0 до 1E+6"},
    {"unknown kind", SampleWith({}, StepPrediction(NumberWith("kind", "range"))),
     "поле «steps[1].prediction.kind» должно быть \"number\" или \"choice\""},
    {"unknown quantity",
     SampleWith({}, StepPrediction(NumberWith("quantity", Quantity("voltage")))),
     "поле «steps[1].prediction.quantity.name» не называет величину"},
    {"a typed answer", SampleWith({}, StepPrediction(NumberWith("answer", 9.3))),
     "неизвестное поле «steps[1].prediction.answer»"},
    {"argument the quantity does not take",
     SampleWith({}, StepPrediction(NumberWith(
                        "quantity", QJsonObject{{"name", "skin_depth"}, {"position", 0.5}}))),
     "величина «skin_depth» не берёт поля «steps[1].prediction.quantity.position»"},
    {"argument missing",
     SampleWith({}, StepPrediction(NumberWith(
                        "quantity", QJsonObject{{"name", "field_flat"}, {"position", 0.5}}))),
     "нет поля «steps[1].prediction.quantity.frame»"},
    {"position beyond the surface",
     SampleWith({}, StepPrediction(NumberWith(
                        "quantity", QJsonObject{{"name", "amplitude_flat"}, {"position", 1.5}}))),
     "поле «steps[1].prediction.quantity.position» должно быть числом от 0 до 1"},
    {"tube bore of the whole tube",
     SampleWith({},
                StepPrediction(NumberWith(
                    "quantity", QJsonObject{{"name", "tube_resistance_outside"}, {"bore", 1}}))),
     "программа не вычисляет ответ (внутренний радиус должен быть не меньше 0 и меньше "
     "внешнего)"},
    {"coaxial line without a bore",
     SampleWith({}, StepPrediction(NumberWith(
                        "quantity", QJsonObject{{"name", "tube_resistance_inside"}, {"bore", 0}}))),
     "программа не вычисляет ответ (внутренний радиус внешнего проводника коаксиальной линии"},
    {"winding without layers",
     SampleWith({},
                StepPrediction(NumberWith("quantity", QJsonObject{{"name", "winding_resistance"},
                                                                  {"layers", 0},
                                                                  {"thickness", 0.3},
                                                                  {"porosity", 1}}))),
     "поле «steps[1].prediction.quantity.layers» должно быть числом от 1 до 1000"},
    {"half a layer",
     SampleWith({},
                StepPrediction(NumberWith("quantity", QJsonObject{{"name", "winding_resistance"},
                                                                  {"layers", 2.5},
                                                                  {"thickness", 0.3},
                                                                  {"porosity", 1}}))),
     "поле «steps[1].prediction.quantity.layers» должно быть целым числом"},
    {"layer of no thickness",
     SampleWith({},
                StepPrediction(NumberWith("quantity", QJsonObject{{"name", "winding_resistance"},
                                                                  {"layers", 2},
                                                                  {"thickness", 0},
                                                                  {"porosity", 1}}))),
     "поле «steps[1].prediction.quantity.thickness» должно быть больше нуля"},
    {"porosity above one",
     SampleWith({},
                StepPrediction(NumberWith("quantity", QJsonObject{{"name", "winding_resistance"},
                                                                  {"layers", 2},
                                                                  {"thickness", 0.3},
                                                                  {"porosity", 1.5}}))),
     "поле «steps[1].prediction.quantity.porosity» должно быть числом от 0 до 1"},
    {"switch-on without a time",
     SampleWith({}, StepPrediction(NumberWith("quantity", Quantity("switch_on_share_flat")))),
     "нет поля «steps[1].prediction.quantity.time»"},
    {"switch-on at the instant of switching",
     SampleWith({},
                StepPrediction(NumberWith(
                    "quantity", QJsonObject{{"name", "switch_on_surface_cylinder"}, {"time", 0}}))),
     "поле «steps[1].prediction.quantity.time» должно быть больше нуля"},
    {"bore for a winding",
     SampleWith({},
                StepPrediction(NumberWith("quantity", QJsonObject{{"name", "winding_resistance"},
                                                                  {"layers", 2},
                                                                  {"thickness", 0.3},
                                                                  {"porosity", 1},
                                                                  {"bore", 0.5}}))),
     "величина «winding_resistance» не берёт поля «steps[1].prediction.quantity.bore»"},
    {"both tolerances zero", SampleWith({}, StepPrediction(NumberWith("relative_tolerance", 0))),
     "не могут быть оба нулями"},
    {"negative tolerance", SampleWith({}, StepPrediction(NumberWith("absolute_tolerance", -1))),
     "поле «steps[1].prediction.absolute_tolerance» должно быть числом от 0"},
    {"one option",
     SampleWith({}, StepPrediction({{"kind", "choice"},
                                    {"options", QJsonArray{"a"}},
                                    {"right_option", 1},
                                    {"shown_by", Quantity("depth_ratio")}})),
     "поле «steps[1].prediction.options» должно быть списком из 2–6 элементов"},
    {"right option out of range",
     SampleWith({}, StepPrediction({{"kind", "choice"},
                                    {"options", QJsonArray{"a", "b"}},
                                    {"right_option", 3},
                                    {"shown_by", Quantity("depth_ratio")}})),
     "поле «steps[1].prediction.right_option» должно быть числом от 1 до 2"},
    {"comparison of three",
     SampleWith({}, StepPrediction({{"kind", "choice"},
                                    {"options", QJsonArray{"a", "b", "c"}},
                                    {"larger", QJsonArray{}}})),
     "поле «steps[1].prediction.options» должно быть списком из 2 элементов"},
    {"long option",
     SampleWith({}, StepPrediction({{"kind", "choice"},
                                    {"options", QJsonArray{"a", QString(301, u'б')}},
                                    {"right_option", 1},
                                    {"shown_by", Quantity("depth_ratio")}})),
     "поле «steps[1].prediction.options[2]» длиннее 300 знаков"},
    {"option not a text",
     SampleWith({}, StepPrediction({{"kind", "choice"},
                                    {"options", QJsonArray{"a", 2}},
                                    {"right_option", 1},
                                    {"shown_by", Quantity("depth_ratio")}})),
     "поле «steps[1].prediction.options[2]» должно быть строкой"},
    {"a key twice in a step",
     SampleWith({}).replace("\"lock\": true", "\"lock\": true, \"lock\": false"),
     "поле «lock» встречается в файле дважды"},
};

class ActivityFileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ActivityFileRefusal, NamesTheFileAndTheField) {
  const ActivityReading reading = ParseActivity(GetParam().bytes, "lab.skin-activity");
  EXPECT_FALSE(reading.activity);
  const std::string problem = reading.problem.toStdString();
  EXPECT_EQ(problem.rfind("Занятие из файла «lab.skin-activity» не открыто: ", 0), 0u) << problem;
  EXPECT_NE(problem.find(GetParam().reason), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(Table, ActivityFileRefusal, ::testing::ValuesIn(kRefusals));

// Markup and line breaks are read as written: the panel and the sheets show
// them as plain text.
TEST(ActivityFile, TextsAreKeptAsWritten) {
  const QString text = "<a href=\"file:///etc/passwd\">ссылка</a>\n<h1>крупно</h1>\tи &amp;";
  const ActivityReading reading = ParseActivity(
      SampleWith({}, [&text](QJsonObject& s) { s["text"] = text; }), "a.skin-activity");
  ASSERT_TRUE(reading.activity) << reading.problem.toStdString();
  EXPECT_EQ(reading.activity->steps[0].text, text);
}

TEST(ActivityFile, NameEndsInTheSuffixInAnyCase) {
  EXPECT_TRUE(skin::IsActivityFileName("/tmp/lab.skin-activity"));
  EXPECT_TRUE(skin::IsActivityFileName("LAB.SKIN-ACTIVITY"));
  EXPECT_TRUE(skin::IsActivityFileName("Lab.Skin-Activity"));
  EXPECT_FALSE(skin::IsActivityFileName("lab.skin"));
  EXPECT_FALSE(skin::IsActivityFileName("LAB.SKIN"));
  EXPECT_FALSE(skin::IsActivityFileName("skin-activity"));
}

TEST(ActivityFile, ReadsFromDiskAndRefusesAFolder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("lab.skin-activity");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(SampleWith({}));
  file.close();
  EXPECT_TRUE(skin::ReadActivityFile(path).activity);
  const ActivityReading folder = skin::ReadActivityFile(dir.path());
  EXPECT_FALSE(folder.activity);
  EXPECT_TRUE(folder.problem.contains("файл не удалось прочитать")) << folder.problem.toStdString();
}

// The complete example that the user guide gives for writing an activity.
TEST(ActivityFile, TheUserGuidesExampleOpens) {
  QFile guide(SKIN_USER_GUIDE);
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const QByteArray text = guide.readAll();
  const qsizetype format = text.indexOf("\"format\": \"skin-effect-activity\"");
  ASSERT_GE(format, 0);
  const qsizetype begin = text.lastIndexOf("\\begin{verbatim}", format);
  const qsizetype end = text.indexOf("\\end{verbatim}", format);
  ASSERT_GE(begin, 0);
  ASSERT_GT(end, begin);
  const qsizetype from = begin + qsizetype(std::strlen("\\begin{verbatim}"));
  const ActivityReading reading = ParseActivity(text.mid(from, end - from), "example");
  ASSERT_TRUE(reading.activity) << reading.problem.toStdString();
  EXPECT_EQ(reading.activity->steps.size(), 2u);
}

}  // namespace
