// The buttons of the button bar on the real window: the keys that press a
// focused button, the arrow keys, which press none, and what a screen reader
// learns of them.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::Find;
using skin::testing::WindowDriver;

class SpeedButtonTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  QAccessibleInterface* accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(window_.get(), name));
  }

  // Name, role and whether the button is announced as pressed and checked.
  QString announced(const char* name) {
    QAccessibleInterface* button = accessible(name);
    const QAccessible::State state = button->state();
    return QStringLiteral("%1 %2%3%4")
        .arg(button->text(QAccessible::Name))
        .arg(button->role() == QAccessible::PushButton ? QStringLiteral("push button")
                                                       : QStringLiteral("other role"))
        .arg(state.pressed ? QStringLiteral(", pressed") : QString())
        .arg(state.checked ? QStringLiteral(", checked") : QString());
  }

  // Sends a key to whatever has the focus, as the keyboard does.
  void press(QKeyCombination key) { skin::testing::PressKey(window_->focusWidget(), key); }

 private slots:
  // The focused button shows a dotted outline and nothing else; a button that
  // is down shows its bevel: a focused Start never looks like a Stop that is
  // down.
  void focusIsAnOutlineNotABevel() {
    WindowDriver d(*window_);
    QToolButton* start = d.button(names::kStartButton);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    d.field(names::kRadiusField)->setFocus();
    const QImage plain = start->grab().toImage();
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    const QImage focused = start->grab().toImage();
    QVERIFY(
        skin::testing::DifferOnlyOnOutline(plain, focused, start->rect().adjusted(2, 2, -2, -2)));
    d.field(names::kRadiusField)->setFocus();
    start->click();
    QVERIFY(start->isChecked());
    QVERIFY(!skin::testing::DifferOnlyOnOutline(plain, start->grab().toImage(),
                                                start->rect().adjusted(2, 2, -2, -2)));
  }

  // On the button that is down, an arrow key must not press the other one:
  // neither start a run from Idle nor stop a running one.
  void arrowKeysPressNeitherStartNorStop_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("key");
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
      const QString name = QKeySequence(key).toString();
      QTest::addRow("Idle, Stop focused, %s", qPrintable(name)) << false << int(key);
      QTest::addRow("running, Start focused, %s", qPrintable(name)) << true << int(key);
    }
  }
  void arrowKeysPressNeitherStartNorStop() {
    QFETCH(bool, running);
    QFETCH(int, key);
    WindowDriver d(*window_);
    if (running) d.click(names::kStartButton);
    d.button(running ? names::kStartButton : names::kStopButton)->setFocus(Qt::TabFocusReason);
    press(QKeyCombination(static_cast<Qt::Key>(key)));
    QCOMPARE(d.button(names::kStartButton)->isChecked(), running);
    QCOMPARE(d.button(names::kStopButton)->isChecked(), !running);
    QCOMPARE(d.timer()->isActive(), running);
    QCOMPARE(d.inputsEnabled(), !running);
  }

  // Return, Enter and Space press the focused button as a click does.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      const QString name = QKeySequence(key).toString();
      for (const char* button : {names::kStartButton, names::kPauseButton, names::kStopButton,
                                 names::kParameterPanelToggle})
        QTest::addRow("%s on %s", qPrintable(name), button) << button << int(key);
    }
  }
  void keysPressTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    WindowDriver d(*window_);
    const bool needsRun = button == names::kPauseButton || button == names::kStopButton;
    if (needsRun) d.click(names::kStartButton);
    d.button(button.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    press(QKeyCombination(static_cast<Qt::Key>(key)));
    if (button == names::kStartButton) {
      QVERIFY(d.timer()->isActive());
      QVERIFY(d.button(names::kStartButton)->isChecked());
    } else if (button == names::kPauseButton) {
      QCOMPARE(d.button(names::kPauseButton)->text(), QStringLiteral("Продолжить"));
    } else if (button == names::kStopButton) {
      QVERIFY(d.button(names::kStopButton)->isChecked());
      QVERIFY(d.inputsEnabled());
    } else {
      QVERIFY(Find<QWidget>(window_.get(), names::kParameterPanel)->isHidden());
    }
  }

  // Start and Stop are push buttons that say whether they are down, not the
  // check boxes Qt makes of checkable tool buttons.
  void theRunButtonsArePushButtonsThatShowWhetherTheyAreDown() {
    WindowDriver d(*window_);
    QCOMPARE(announced(names::kStartButton), QStringLiteral("Пуск push button"));
    QCOMPARE(announced(names::kStopButton), QStringLiteral("Стоп push button, pressed, checked"));
    QCOMPARE(announced(names::kPauseButton), QStringLiteral("Пауза push button"));
    QCOMPARE(announced(names::kParameterPanelToggle),
             QStringLiteral("окно параметров push button"));
    QVERIFY(accessible(names::kStartButton)->state().checkable);
    QCOMPARE(accessible(names::kStartButton)->text(QAccessible::Description),
             d.button(names::kStartButton)->toolTip());
    d.click(names::kStartButton);
    QCOMPARE(announced(names::kStartButton), QStringLiteral("Пуск push button, pressed, checked"));
    QCOMPARE(announced(names::kStopButton), QStringLiteral("Стоп push button"));
    d.click(names::kPauseButton);
    QCOMPARE(announced(names::kPauseButton), QStringLiteral("Продолжить push button"));
  }

  // The press action of a screen reader clicks the button.
  void thePressActionClicksTheButton() {
    WindowDriver d(*window_);
    QAccessibleActionInterface* actions = accessible(names::kStartButton)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(d.timer()->isActive());
    QVERIFY(d.button(names::kStartButton)->isChecked());
  }
};

SKIN_TEST_MAIN(SpeedButtonTest)
#include "speed_button_test.moc"
