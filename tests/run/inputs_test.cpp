// The inputs record: one change signal for every real change, whoever makes
// it, and locks that each reason takes and lifts on its own.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "run/inputs.h"

using skin::Geometry;
using skin::InputLock;
using skin::Inputs;
using skin::InputTexts;

class InputsTest : public QObject {
  Q_OBJECT

 private slots:
  // Only a text or a geometry that differs from the one held is a change.
  void changesAreToldOnce() {
    Inputs inputs;
    QSignalSpy changed(&inputs, &Inputs::changed);
    QCOMPARE(inputs.texts(), InputTexts{});
    QCOMPARE(inputs.geometry(), Geometry::Flat);

    inputs.setText(&InputTexts::radius, "1,0");
    inputs.setTexts(InputTexts{});
    inputs.setGeometry(Geometry::Flat);
    QCOMPARE(changed.count(), 0);

    inputs.setText(&InputTexts::time, "5");
    QCOMPARE(inputs.texts().time, std::string("5"));
    InputTexts texts = inputs.texts();
    texts.conductivity = "3,5E+7";
    texts.permeability = "2";
    inputs.setTexts(texts);
    inputs.setGeometry(Geometry::Typed);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(inputs.texts(), texts);
    QCOMPARE(inputs.geometry(), Geometry::Typed);
  }

  // The fields show the record's comma as the interface's separator and give
  // it back as the comma; other characters pass as they are.
  void fieldsShowTheInterfacesSeparator_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Russian") << "5,81E+7" << ',' << "5,81E+7";
    QTest::newRow("English") << "5,81E+7" << '.' << "5.81E+7";
    QTest::newRow("English, a lone comma") << "," << '.' << ".";
    QTest::newRow("English, no comma") << "-1e-3" << '.' << "-1e-3";
    QTest::newRow("English, empty") << "" << '.' << "";
  }
  void fieldsShowTheInterfacesSeparator() {
    QFETCH(QString, held);
    QFETCH(char, separator);
    QFETCH(QString, shown);
    QCOMPARE(skin::ShownFieldText(held.toStdString(), separator), shown);
    QCOMPARE(skin::HeldFieldText(shown, separator), held.toStdString());
  }

  // A run's end lifts the run's lock and leaves an activity step's in place;
  // the record tells only when it becomes locked or free as a whole.
  void locksAreKeptPerReason() {
    Inputs inputs;
    QSignalSpy lockChanged(&inputs, &Inputs::lockChanged);
    inputs.lock(InputLock::Activity);
    inputs.lock(InputLock::Run);
    inputs.lock(InputLock::Run);
    QVERIFY(inputs.isLockedBy(InputLock::Run));
    inputs.unlock(InputLock::Run);
    QVERIFY(inputs.isLocked());
    QVERIFY(!inputs.isLockedBy(InputLock::Run));
    QVERIFY(inputs.isLockedBy(InputLock::Activity));
    inputs.unlock(InputLock::Activity);
    QVERIFY(!inputs.isLocked());
    inputs.unlock(InputLock::Activity);
    QCOMPARE(lockChanged.count(), 2);
    QCOMPARE(lockChanged.at(0).at(0).toBool(), true);
    QCOMPARE(lockChanged.at(1).at(0).toBool(), false);
  }
};

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication app(argc, argv);
  InputsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "inputs_test.moc"
