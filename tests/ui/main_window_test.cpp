// Thousands of random clicks, key presses and ticks on the real window: the
// program must survive them all and still run normally afterwards.
#include <random>

#include <QComboBox>
#include <QTest>

#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::testing::WindowDriver;

// Each slot builds its own MainWindow, so no window state carries over from one test to the next.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  // Tab and Shift+Tab visit the five fields, the selector and the buttons in
  // turn. Pause takes part only while it is enabled, during a run, when the
  // fields and the selector are locked.
  void tabVisitsEveryControlInOrder_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");
    const QStringList idle{
        names::kFrequencyField, names::kConductivityField,    names::kPermeabilityField,
        names::kTimeField,      names::kGeometrySelector,     names::kStartButton,
        names::kStopButton,     names::kParameterPanelToggle, names::kRadiusField};
    QStringList idleBack;
    for (const QString& name : idle) idleBack.prepend(name);
    // Reversing idle gives Radius, Toggle, Stop, …, Frequency; moving Radius to the end gives
    // Toggle, Stop, Start, Selector, Time, Permeability, Conductivity, Frequency, Radius, so
    // Shift+Tab from Radius ends back on Radius after nine presses.
    idleBack = idleBack.mid(1) << QString::fromLatin1(names::kRadiusField);
    // Both idle rows start on the radius field, which is also the last entry of idle, so a full
    // cycle of nine presses must wrap round to where it began.
    QTest::newRow("Tab") << false << names::kRadiusField << false << idle;
    QTest::newRow("Shift+Tab") << false << names::kRadiusField << true << idleBack;
    // During a run only four controls take focus: from Start the cycle is Pause, Stop, Toggle and
    // back to Start, and the locked fields and selector are skipped.
    QTest::newRow("Tab during a run")
        << true << names::kStartButton << false
        << QStringList{names::kPauseButton, names::kStopButton, names::kParameterPanelToggle,
                       names::kStartButton};
    QTest::newRow("Shift+Tab during a run")
        << true << names::kStartButton << true
        << QStringList{names::kParameterPanelToggle, names::kStopButton, names::kPauseButton,
                       names::kStartButton};
  }
  void tabVisitsEveryControlInOrder() {
    QFETCH(bool, running);
    QFETCH(QString, first);
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);
    skin::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start is clicked before focus is placed, so the fields and the selector are already locked
    // when tabbing begins.
    if (running) WindowDriver(window).click(names::kStartButton);
    skin::testing::Find<QWidget>(&window, first.toLatin1().constData())
        ->setFocus(Qt::TabFocusReason);
    // The selector's own field counts as the selector.
    const auto focused = [&window] {
      const QWidget* focus = window.focusWidget();
      if (!focus) return QString();
      const QWidget* parent = focus->parentWidget();
      if (parent && parent->objectName() == names::kGeometrySelector) return parent->objectName();
      return focus->objectName();
    };
    QStringList seen;
    // There is one key press for each expected entry, so a cycle that is longer or shorter than
    // expected shows up as a mismatch.
    for (qsizetype i = 0; i < visited.size(); ++i) {
      skin::testing::PressKey(window.focusWidget(),
                              backwards ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)
                                        : QKeyCombination(Qt::Key_Tab));
      seen << focused();
    }
    QCOMPARE(seen, visited);
  }

  void randomUseLeavesTheWindowWorking() {
    skin::MainWindow window;
    // Every request to open a document during the random steps ends in this lambda, which only
    // reports success.
    window.setDocumentOpener([](const QString&) { return true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowDriver d(window);

    // Error boxes open and are closed again by a sweeper that runs inside
    // their own event loops.
    auto closer = std::make_unique<skin::testing::BoxCloser>();

    const char* buttons[] = {names::kStartButton, names::kPauseButton, names::kStopButton,
                             names::kParameterPanelToggle};
    const char* fields[] = {names::kRadiusField, names::kFrequencyField, names::kConductivityField,
                            names::kPermeabilityField, names::kTimeField};
    const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_5,     Qt::Key_9,
                            Qt::Key_Comma,  Qt::Key_Period, Qt::Key_Minus, Qt::Key_Plus,
                            Qt::Key_E,      Qt::Key_A,      Qt::Key_Space, Qt::Key_Backspace,
                            Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Left};
    // The fixed seed makes the 3000 steps the same sequence on every run, so a failure can be
    // repeated.
    std::mt19937 random(20261216);
    // pick(n) returns a uniform value from 0 to n-1. With pick(5), cases 1 and 2 both type a key,
    // so typing gets two steps in five, while clicks, selector keys and ticks get one in five
    // each.
    const auto pick = [&random](int n) {
      return std::uniform_int_distribution<int>(0, n - 1)(random);
    };

    for (int step = 0; step < 3000; ++step) {
      switch (pick(5)) {
        case 0:
          d.click(buttons[pick(4)]);
          break;
        case 1:
        case 2: {
          QLineEdit* field = d.field(fields[pick(5)]);
          // Fields are locked during a run, so keys are sent only to enabled ones.
          if (field->isEnabled()) QTest::keyClick(field, keys[pick(std::size(keys))]);
          break;
        }
        case 3:
          if (d.selector()->isEnabled())
            QTest::keyClick(d.selector(), pick(2) ? Qt::Key_Up : Qt::Key_Down);
          break;
        default:
          // A tick is made by invoking the timeout signal directly, without waiting for the
          // interval, and only while the clock is active.
          if (d.timer()->isActive()) QMetaObject::invokeMethod(d.timer(), "timeout");
          break;
      }
      // Each step lets pending events run, including the closer's sweep of any open error box.
      QCoreApplication::processEvents();
    }
    // The count is read before the reset destroys the closer; after that, any box still open would
    // stay open and fail the next check.
    const auto boxesClosed = closer->texts().size();
    closer.reset();
    QVERIFY(!QApplication::activeModalWidget());
    qInfo("error boxes closed: %lld", static_cast<long long>(boxesClosed));

    // Afterwards a Stop and a Start with good inputs behave as ever.
    for (const char* field : fields) d.field(field)->setText(QStringLiteral("1"));
    d.click(names::kStopButton);
    // If the clock is still active right after Stop, one tick is allowed before the clock must be
    // idle.
    if (d.timer()->isActive()) d.tick();
    QVERIFY(!d.timer()->isActive());
    QVERIFY(d.inputsEnabled());
    d.click(names::kStartButton);
    QVERIFY(d.timer()->isActive());
    // Start alone draws no frame; the first tick brings the count to 1.
    QCOMPARE(window.frameCount(), 0);
    QVERIFY(!d.inputsEnabled());
    d.tick();
    QCOMPARE(window.frameCount(), 1);
  }
};

SKIN_TEST_MAIN(SoakTest)
#include "main_window_test.moc"
