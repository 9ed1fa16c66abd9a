// Parameter files: saving and opening the five inputs with the geometry, the
// files that are refused, and the folder the dialogs remember.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/parameter_file.h"

namespace names = skin::names;

using skin::testing::AnswerDialogs;
using skin::testing::ChooseFile;
using skin::testing::Find;
using skin::testing::ReadBox;
using skin::testing::WindowDriver;

namespace {

const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);

constexpr const char* kFields[] = {names::ERadProv1, names::EChastota2, names::EProvod3,
                                   names::EMagProv4, names::ETime5};

// A file of the right shape with one key changed ("" removes it).
QByteArray FileWith(const QString& key, const QJsonValue& value) {
  QJsonObject object{{"format", "skin-effect-parameters"},
                     {"version", 1},
                     {"radius", "2,5"},
                     {"frequency", "1000"},
                     {"conductivity", "3,54E+7"},
                     {"permeability", "1"},
                     {"time", "0,5"},
                     {"geometry", 1}};
  if (value.isUndefined()) {
    object.remove(key);
  } else if (!key.isEmpty()) {
    object.insert(key, value);
  }
  return QJsonDocument(object).toJson();
}

QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class ParameterFilesTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  QString path(const QString& name) const { return folder_.filePath(name); }

  // Everything a parameter file can change, and what follows from it.
  QStringList state() {
    WindowDriver d(*window_);
    QStringList texts;
    for (const char* field : kFields) texts << d.field(field)->text();
    texts << QString::number(d.selector()->currentIndex()) << d.panel(3) << d.panel(4);
    return texts;
  }

 private slots:
  // The file holds the texts exactly as typed, odd as they may be, and gives
  // them back; saving what was opened writes the same bytes again.
  void aSavedSetRoundTripsByteExactly() {
    WindowDriver d(*window_);
    const QStringList typed{"007,50", "5E+4", "+3,54e7", "1,", "-0"};
    for (int i = 0; i < 5; ++i) d.type(kFields[i], typed[i]);
    d.pick(2);
    QCOMPARE(AnswerDialogs([&] { press(kSave); }, {ChooseFile(path("a"))}), 1);
    const QByteArray saved = Read(path("a.skin"));
    const QJsonObject object = QJsonDocument::fromJson(saved).object();
    QCOMPARE(object, (QJsonObject{{"format", "skin-effect-parameters"},
                                  {"version", 1},
                                  {"radius", "007,50"},
                                  {"frequency", "5E+4"},
                                  {"conductivity", "+3,54e7"},
                                  {"permeability", "1,"},
                                  {"time", "-0"},
                                  {"geometry", 2}}));

    const QStringList expected = state();
    for (const char* field : kFields) d.type(field, QStringLiteral("1"));
    d.pick(0);
    QCOMPARE(AnswerDialogs([&] { press(kOpen); }, {ChooseFile(path("a.skin"))}), 1);
    QCOMPARE(state(), expected);
    QCOMPARE(d.panel(3), QStringLiteral("2-геометрия сравнение"));
    QCOMPARE(d.panel(4), QStringLiteral("сравнение двух геометрий"));

    QCOMPARE(AnswerDialogs([&] { press(kSave); }, {ChooseFile(path("b.skin"))}), 1);
    QCOMPARE(Read(path("b.skin")), saved);
  }

  void refusedFilesLeaveTheWindowAsItWas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* what, const char* name, const QByteArray& content,
                        const char* reason) {
      QTest::newRow(what) << QString::fromUtf8(name) << content << QString::fromUtf8(reason);
    };
    row("not JSON", "text.skin", "radius = 1,0\n", "это не JSON");
    row("empty", "empty.skin", "", "файл пуст");
    row("a JSON array", "array.skin", "[1, 2]", "не файл параметров");
    row("another format", "other.skin", FileWith("format", "x"), "не файл параметров");
    row("unknown version", "v2.skin", FileWith("version", 2), "версия формата 2");
    row("version as text", "v.skin", FileWith("version", "1"), "«version»");
    row("radius as a number", "number.skin", FileWith("radius", 1.5), "«radius»");
    row("time missing", "missing.skin", FileWith("time", QJsonValue::Undefined), "«time»");
    row("unknown key", "extra.skin", FileWith("colour", "red"), "«colour»");
    row("full stop in a text", "stop.skin", FileWith("frequency", "50.000"), "«frequency»");
    row("blank in a text", "blank.skin", FileWith("conductivity", "5,81 E+7"), "«conductivity»");
    row("two commas", "commas.skin", FileWith("permeability", "1,0,0"), "«permeability»");
    row("geometry -1", "g-1.skin", FileWith("geometry", -1), "«geometry»");
    row("geometry 3", "g3.skin", FileWith("geometry", 3), "«geometry»");
    row("geometry 1.5", "g15.skin", FileWith("geometry", 1.5), "«geometry»");
    row("geometry as text", "gt.skin", FileWith("geometry", "1"), "«geometry»");
    row("1 MiB", "huge.skin", FileWith("", {}) + QByteArray(1 << 20, ' '), "больше 64 КБ");
    row("a key twice, once escaped", "twice.skin",
        FileWith("", {}).replace("\"radius\": \"2,5\"",
                                 "\"radius\": \"2,5\", \"r\\u0061dius\": \"7\""),
        "поле «radius» встречается в файле дважды");
    row("NUL in a text", "nul.skin", FileWith("radius", QString::fromUtf8("1\0", 2)),
        "поле «radius» содержит нулевой символ");
    row("a pipe", "pipe.skin", {}, "это не обычный файл");
    row("a folder", "folder.skin", {}, "не удалось прочитать");
    row("no such file", "absent.skin", {}, "не удалось прочитать");
  }
  void refusedFilesLeaveTheWindowAsItWas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (name == QLatin1String("folder.skin")) {
      QVERIFY(QDir(folder_.path()).mkdir(name));
    } else if (name == QLatin1String("pipe.skin")) {
      QCOMPARE(mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    } else if (name != QLatin1String("absent.skin")) {
      QVERIFY(Write(path(name), content));
    }
    WindowDriver d(*window_);
    d.type(names::ERadProv1, QStringLiteral("3"));
    const QStringList before = state();
    QString message;
    bool taken = true;
    QCOMPARE(
        AnswerDialogs([&] { taken = window_->openParameterFile(path(name)); }, {ReadBox(message)}),
        1);
    QVERIFY(!taken);
    QVERIFY2(message.contains(QStringLiteral("«%1»").arg(name)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(state(), before);
  }

  void openingIsDisabledWhileTheInputsAreLocked() {
    WindowDriver d(*window_);
    auto* open = Find<QAction>(window_.get(), names::MmOtkrytParam);
    d.click(names::SbPusk);
    QVERIFY(!open->isEnabled());
    QCOMPARE(AnswerDialogs([&] { press(kOpen); }, {}), 0);
    d.click(names::SbStop);
    QVERIFY(open->isEnabled());
  }

  // A geometry typed into the selector is no item a file could hold.
  void aTypedGeometryIsNotSaved() {
    WindowDriver d(*window_);
    d.selector()->setFocus();
    skin::testing::TypeText(d.selector()->lineEdit(), QStringLiteral("x"));
    QString message;
    QCOMPARE(AnswerDialogs([&] { press(kSave); }, {ReadBox(message)}), 1);
    QVERIFY2(message.contains(QStringLiteral("геометрию")), qPrintable(message));
  }

  void aFailedSaveSaysSo() {
    const QString problem =
        skin::WriteParameterFile(path("no-such-folder/a.skin"), skin::ParameterSet{});
    QVERIFY2(problem.contains(QStringLiteral("не сохранены в файл «a.skin»")), qPrintable(problem));
  }

  // Every file dialog opens in the folder of the last file chosen, also after
  // the program has been started anew.
  void theLastFolderIsRemembered() {
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("sets")));
    const QString sets = QDir(path("sets")).absolutePath();
    QCOMPARE(AnswerDialogs([&] { press(kSave); }, {ChooseFile(sets + "/a.skin")}), 1);
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QString opensIn;
    AnswerDialogs([&] { press(kOpen); }, {[&](QWidget* dialog) {
                    opensIn = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                  }});
    QCOMPARE(opensIn, sets);
  }
};

SKIN_TEST_MAIN(ParameterFilesTest)
#include "parameter_file_test.moc"
