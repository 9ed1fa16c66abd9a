// Parameter files in the window: saving and opening the five inputs with the
// geometry, a refused file, and the folder the dialogs remember.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/files/sample_parameter_file.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::AnswerDialogs;
using skin::testing::ChooseFile;
using skin::testing::Find;
using skin::testing::ParameterFileWith;
using skin::testing::ReadBox;
using skin::testing::WindowDriver;

namespace {

const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);

constexpr const char* kFields[] = {names::kRadiusField, names::kFrequencyField,
                                   names::kConductivityField, names::kPermeabilityField,
                                   names::kTimeField};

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

  // A file refused late, after its texts were found sound, changes nothing:
  // the reader's refusals are tested on their own in the files' tests.
  void aRefusedFileLeavesTheWindowAsItWas() {
    const QString name = QStringLiteral("g3.skin");
    QVERIFY(Write(path(name), ParameterFileWith("geometry", 3)));
    WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("3"));
    const QStringList before = state();
    QString message;
    bool taken = true;
    QCOMPARE(
        AnswerDialogs([&] { taken = window_->openParameterFile(path(name)); }, {ReadBox(message)}),
        1);
    QVERIFY(!taken);
    QVERIFY2(message.contains(QStringLiteral("«%1»").arg(name)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("«geometry»")), qPrintable(message));
    QCOMPARE(state(), before);
  }

  void openingIsDisabledWhileTheInputsAreLocked() {
    WindowDriver d(*window_);
    auto* open = Find<QAction>(window_.get(), names::kOpenParameters);
    d.click(names::kStartButton);
    QVERIFY(!open->isEnabled());
    QCOMPARE(AnswerDialogs([&] { press(kOpen); }, {}), 0);
    d.click(names::kStopButton);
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
