// Keys for the run buttons and the file commands: they act from anywhere in
// the window, also from an input field, and never type into the field.
#include <QAction>
#include <QClipboard>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

// Each slot works on the shown window from ShownWindowTest, mostly through WindowDriver; each
// _data slot supplies the rows for the slot of the same name.
class ShortcutsTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private slots:
  void theButtonsNameTheirKeysInTheirHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::newRow("start") << names::kStartButton << "Включение тока (F5)";
    QTest::newRow("pause") << names::kPauseButton << "Приостановка процесса (F6)";
    QTest::newRow("stop") << names::kStopButton << "Выключение тока (F7)";
    QTest::newRow("parameter panel")
        << names::kParameterPanelToggle << "видимость окна параметров (F8)";
  }
  void theButtonsNameTheirKeysInTheirHints() {
    QFETCH(QString, button);
    QFETCH(QString, hint);
    // The rows hold object names as QString, so each is turned back into Latin-1 bytes for the
    // lookup by name.
    QCOMPARE(WindowDriver(*window_).button(button.toLatin1().constData())->toolTip(), hint);
  }

  // A whole run driven from the frequency field: its text stays as typed.
  void theRunKeysWorkFromAnInputField() {
    WindowDriver d(*window_);
    QLineEdit* field = d.field(names::kFrequencyField);
    // F5 is pressed with the focus in the field, so the key has to reach Start from there; QTRY_
    // retries until the state shows.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F5);
    QTRY_VERIFY(d.timer()->isActive());
    // From here the keys go to the window itself: the first F6 pauses the run and stops the clock,
    // the second resumes it and restores the caption.
    QTest::keyClick(window_.get(), Qt::Key_F6);
    QTRY_COMPARE(d.button(names::kPauseButton)->text(), QStringLiteral("Продолжить"));
    QVERIFY(!d.timer()->isActive());
    QTest::keyClick(window_.get(), Qt::Key_F6);
    QTRY_COMPARE(d.button(names::kPauseButton)->text(), QStringLiteral("Пауза"));
    // F7 while running ends the run, and the test waits until the inputs open again.
    QTest::keyClick(window_.get(), Qt::Key_F7);
    QTRY_VERIFY(d.inputsEnabled());
    QVERIFY(d.button(names::kStopButton)->isChecked());
    // F8 is tried from the field as well, hiding the parameter panel; the next F8 shows it again.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F8);
    QTRY_VERIFY(Find<QWidget>(window_.get(), names::kParameterPanel)->isHidden());
    QTest::keyClick(window_.get(), Qt::Key_F8);
    QTRY_VERIFY(!Find<QWidget>(window_.get(), names::kParameterPanel)->isHidden());
    // The field still holds its default 50000, so none of the F keys typed into it.
    QCOMPARE(field->text(), QStringLiteral("50000"));
  }

  void theFileCommandsHaveTheirKeys_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("open") << names::kOpenParameters << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << names::kSaveParameters << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("picture") << names::kSavePicture
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("profile") << names::kSaveProfile
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QTest::newRow("copy") << names::kCopyResults << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("print") << names::kPrint << QKeySequence(Qt::CTRL | Qt::Key_P);
  }
  void theFileCommandsHaveTheirKeys() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    // Only the action's assigned shortcut is compared; the key is not pressed here.
    QCOMPARE(Find<QAction>(window_.get(), item.toLatin1().constData())->shortcut(), key);
  }

  // Ctrl+Shift+C in a field copies the results instead of typing a "C".
  void aCommandKeyInAFieldTypesNothing() {
    WindowDriver d(*window_);
    // The clipboard is cleared first, so the check below can pass only if the key copied the
    // results.
    QGuiApplication::clipboard()->clear();
    QLineEdit* field = d.field(names::kConductivityField);
    field->setFocus();
    // The cursor goes to the end without selecting, so a typed "C" would show up appended to the
    // text.
    field->end(false);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("5,81E+7")));
    QCOMPARE(field->text(), QStringLiteral("5,81E+7"));
  }
};

SKIN_TEST_MAIN(ShortcutsTest)
#include "main_window_shortcuts_test.moc"
