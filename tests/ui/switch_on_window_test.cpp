// The window «Включение тока» on the real main window: opened from «Анализ»,
// run on its own clock by its buttons, scrubbed with the slider's keys,
// following the conductor's inputs and remembering whether the envelope is
// shown. The clock's ticks are driven one by one, never waited for.
#include <cmath>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "model/switch_on.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/menu_building.h"
#include "ui/object_names.h"
#include "ui/switch_on_window.h"
#include "ui/tube_window.h"

namespace names = skin::names;

using skin::SwitchOnWindow;
using skin::testing::Find;

namespace {

constexpr int kSteps = SwitchOnWindow::kSteps;

// t/tau of a step of the slider: four decades from 1e-4 in kSteps steps.
double InstantOf(int step) { return std::pow(10.0, -4 + 4.0 * step / kSteps); }

bool Near(double a, double b) { return std::abs(a - b) <= 1e-12 * std::abs(b); }

}  // namespace

class SwitchOnWindowTest : public QObject {
  Q_OBJECT

 private:
  // Opens the window as a student does: «Анализ», then its last item.
  SwitchOnWindow* open() {
    return skin::testing::OpenFromAnalysisMenu<SwitchOnWindow>(*window_, names::kSwitchOnItem,
                                                               names::kSwitchOnWindow);
  }

  template <typename T>
  T* control(SwitchOnWindow* switchOn, const char* name) {
    return Find<T>(switchOn, name);
  }

  void click(SwitchOnWindow* switchOn, const char* button) {
    QTest::mouseClick(control<QPushButton>(switchOn, button), Qt::LeftButton);
  }

  // One expiry of the window's clock, without waiting for it.
  void tick(SwitchOnWindow* switchOn) {
    auto* clock = control<QTimer>(switchOn, names::kSwitchOnClock);
    QVERIFY2(clock->isActive(), "a tick needs the clock on");
    QMetaObject::invokeMethod(clock, "timeout");
  }

  // Which of Пуск, Пауза and Стоп can be pressed.
  QString buttons(SwitchOnWindow* switchOn) {
    QString state;
    for (const char* name :
         {names::kSwitchOnStartButton, names::kSwitchOnPauseButton, names::kSwitchOnStopButton}) {
      state += control<QPushButton>(switchOn, name)->isEnabled() ? '1' : '0';
    }
    return state;
  }

  QString readout(SwitchOnWindow* switchOn) {
    return control<QLabel>(switchOn, names::kReadoutLabel)->text();
  }

  std::unique_ptr<skin::MainWindow> window_;

 private slots:
  void init() {
    QSettings().clear();
    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void opensFromTheAnalysisMenuOnce() {
    const QList<QAction*> items = Find<QMenu>(window_.get(), names::kAnalysisMenu)->actions();
    QCOMPARE(items.last()->objectName(), QLatin1String(names::kSwitchOnItem));
    QCOMPARE(skin::PlainCaption(items.last()->text()), QStringLiteral("Включение тока…"));
    SwitchOnWindow* switchOn = open();
    QCOMPARE(switchOn->windowTitle(), QStringLiteral("Включение тока"));
    QVERIFY(!switchOn->isModal());
    QTest::keyClick(switchOn, Qt::Key_Escape);
    QVERIFY(!switchOn->isVisible());
    QCOMPARE(open(), switchOn);
    QCOMPARE(window_->findChildren<SwitchOnWindow*>().size(), 1);
  }

  // Пуск runs from 1e-4 tau one instant a tick, Пауза holds the instant,
  // Пуск goes on from the instant the slider picked, the run pauses by
  // itself at tau, Пуск there starts again, and Стоп goes back to the start.
  void runsPausesAndStops() {
    SwitchOnWindow* switchOn = open();
    auto* slider = control<QSlider>(switchOn, names::kSwitchOnTimeSlider);
    QCOMPARE(buttons(switchOn), QStringLiteral("100"));
    QCOMPARE(switchOn->profiles().time, 1e-4);
    click(switchOn, names::kSwitchOnStartButton);
    QCOMPARE(buttons(switchOn), QStringLiteral("011"));
    for (int k = 0; k < 3; ++k) tick(switchOn);
    QCOMPARE(slider->value(), 3);
    QVERIFY(Near(switchOn->profiles().time, InstantOf(3)));
    click(switchOn, names::kSwitchOnPauseButton);
    QCOMPARE(buttons(switchOn), QStringLiteral("101"));
    QVERIFY(!control<QTimer>(switchOn, names::kSwitchOnClock)->isActive());
    QCOMPARE(slider->value(), 3);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    click(switchOn, names::kSwitchOnStartButton);
    tick(switchOn);
    QCOMPARE(slider->value(), kSteps - 1);
    tick(switchOn);
    QCOMPARE(slider->value(), kSteps);
    QCOMPARE(switchOn->profiles().time, 1.0);
    QVERIFY(!control<QTimer>(switchOn, names::kSwitchOnClock)->isActive());
    QCOMPARE(buttons(switchOn), QStringLiteral("101"));
    click(switchOn, names::kSwitchOnStartButton);
    QCOMPARE(slider->value(), 0);
    tick(switchOn);
    click(switchOn, names::kSwitchOnStopButton);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(switchOn->profiles().time, 1e-4);
    QCOMPARE(buttons(switchOn), QStringLiteral("100"));
  }

  // Closing the window pauses its run.
  void closingPausesTheRun() {
    SwitchOnWindow* switchOn = open();
    click(switchOn, names::kSwitchOnStartButton);
    tick(switchOn);
    QTest::keyClick(switchOn, Qt::Key_Escape);
    QVERIFY(!control<QTimer>(switchOn, names::kSwitchOnClock)->isActive());
    QCOMPARE(open()->profiles().time, InstantOf(1));
  }

  // The slider's keys pick any instant, running or not; the profiles and
  // the readout follow.
  void scrubsWithTheSlidersKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::newRow("End: tau") << int(Qt::Key_End) << kSteps;
    QTest::newRow("Right: one step") << int(Qt::Key_Right) << 1;
    QTest::newRow("Page Up: half a decade") << int(Qt::Key_PageUp) << kSteps / 8;
  }
  void scrubsWithTheSlidersKeys() {
    QFETCH(int, key);
    QFETCH(int, step);
    SwitchOnWindow* switchOn = open();
    auto* slider = control<QSlider>(switchOn, names::kSwitchOnTimeSlider);
    slider->setFocus();
    QTest::keyClick(slider, static_cast<Qt::Key>(key));
    QCOMPARE(slider->value(), step);
    const double s = switchOn->profiles().time;
    QVERIFY(Near(s, InstantOf(step)));
    QVERIFY(Near(switchOn->profiles().slab.back().y,
                 skin::SwitchOnSurfaceFieldRatio(skin::Conductor::Slab, s)));
    QVERIFY(Near(switchOn->profiles().wire.front().y,
                 skin::SwitchOnCurrentRatio(skin::Conductor::Wire, 0, s)) ||
            switchOn->profiles().wire.front().y == 0);
    QCOMPARE(buttons(switchOn), QStringLiteral("101"));
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(switchOn->profiles().time, 1e-4);
  }

  // tau of the default copper conductor, 1 mm: 73 us; the readout in
  // seconds and in tau at the first instant, with the diffusion length in mm
  // and in R, and after a new radius.
  void readsOutTheTimeInSecondsAndTau() {
    SwitchOnWindow* switchOn = open();
    QCOMPARE(switchOn->conductor()->tau, skin::DiffusionTime(1e-3, 5.81e7, 1));
    QCOMPARE(readout(switchOn),
             QStringLiteral("t = 7,301E-09 с = 1,000E-04 τ (τ = 7,301E-05 с); в слое √(t/μ₀μσ) = "
                            "0,01000 мм = 0,01000 R: пластина 52,05 %, провод 52,29 %"));
    skin::testing::WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("2"));
    QVERIFY2(readout(switchOn).startsWith(QStringLiteral(
                 "t = 2,920E-08 с = 1,000E-04 τ (τ = 2,920E-04 с); в слое √(t/μ₀μσ) = 0,02000 мм")),
             qPrintable(readout(switchOn)));
  }

  // A radius typed as 1E+400 passes through 1E+40, which reads: the readouts
  // of the switch-on and the tube end on the radius settled before the
  // typing, or at its last Enter, never on the half-typed one.
  void refusedTypingKeepsTheSettledRadius() {
    SwitchOnWindow* switchOn = open();
    auto* tube = skin::testing::OpenFromAnalysisMenu<skin::TubeWindow>(*window_, names::kTubeItem,
                                                                       names::kTubeWindow);
    const auto tubeReadout = [tube] { return Find<QLabel>(tube, names::kTubeReadout)->text(); };
    skin::testing::WindowDriver d(*window_);
    const QString defaultSwitchOn = readout(switchOn);
    const QString defaultTube = tubeReadout();
    d.type(names::kRadiusField, QStringLiteral("1E+400"));
    QCOMPARE(readout(switchOn), defaultSwitchOn);
    QCOMPARE(tubeReadout(), defaultTube);

    d.type(names::kRadiusField, QStringLiteral("2"));
    QTest::keyClick(d.field(names::kRadiusField), Qt::Key_Return);
    const QString twoSwitchOn = readout(switchOn);
    const QString twoTube = tubeReadout();
    QVERIFY(twoSwitchOn != defaultSwitchOn && twoTube != defaultTube);
    d.type(names::kRadiusField, QStringLiteral("2E+400"));
    QCOMPARE(readout(switchOn), twoSwitchOn);
    QCOMPARE(tubeReadout(), twoTube);
  }

  // An input that gives no tau keeps the last one and says why.
  void invalidInputKeepsTauAndSaysWhy() {
    SwitchOnWindow* switchOn = open();
    skin::testing::WindowDriver d(*window_);
    const double tau = switchOn->conductor()->tau;
    d.type(names::kConductivityField, QStringLiteral("-5"));
    QCOMPARE(control<QLabel>(switchOn, names::kStatusLine)->text(),
             QStringLiteral("Время не пересчитано: проводимость и магнитная проницаемость должны "
                            "быть отличны от нуля и одного знака."));
    QCOMPARE(switchOn->conductor()->tau, tau);
    // The frequency is not read.
    d.type(names::kConductivityField, QStringLiteral("5,81E+7"));
    d.type(names::kFrequencyField, QStringLiteral("x"));
    QCOMPARE(control<QLabel>(switchOn, names::kStatusLine)->text(), QString());
  }

  // The envelope: off at first, drawn at the frequency whose skin depth is
  // the diffusion length, and on again in the next session.
  void envelopeIsRemembered() {
    SwitchOnWindow* switchOn = open();
    auto* envelope = control<QCheckBox>(switchOn, names::kSwitchOnEnvelopeBox);
    QVERIFY(!envelope->isChecked());
    QVERIFY(switchOn->profiles().slabEnvelope.empty());
    QTest::mouseClick(envelope, Qt::LeftButton, {}, QPoint(4, envelope->height() / 2));
    QVERIFY(envelope->isChecked());
    QCOMPARE(switchOn->profiles().wireEnvelope.size(), switchOn->profiles().wire.size());
    QVERIFY(readout(switchOn).contains(QStringLiteral("огибающая при f = ")));

    window_ = std::make_unique<skin::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    SwitchOnWindow* next = open();
    QVERIFY(control<QCheckBox>(next, names::kSwitchOnEnvelopeBox)->isChecked());
    QVERIFY(!next->profiles().slabEnvelope.empty());
  }

  void controlsHaveAccessibleNames() {
    SwitchOnWindow* switchOn = open();
    for (const char* name :
         {names::kSwitchOnStartButton, names::kSwitchOnPauseButton, names::kSwitchOnStopButton,
          names::kSwitchOnTimeSlider, names::kSwitchOnEnvelopeBox, names::kSwitchOnPlot}) {
      QAccessibleInterface* accessible =
          QAccessible::queryAccessibleInterface(control<QWidget>(switchOn, name));
      QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), name);
    }
    QCOMPARE(control<QWidget>(switchOn, names::kSwitchOnPlot)->accessibleDescription(),
             readout(switchOn));
  }

  // Screen readers hear the slider's instant as the time it stands for, in
  // seconds and in tau, not as its step; a value they set moves the slider
  // to the nearest instant.
  void theSliderSaysItsTime() {
    SwitchOnWindow* switchOn = open();
    auto* slider = control<QSlider>(switchOn, names::kSwitchOnTimeSlider);
    slider->setFocus();
    for (int k = 0; k < 126; ++k) QTest::keyClick(slider, Qt::Key_Right);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    const QString value = accessible->text(QAccessible::Value);
    QVERIFY2(value.startsWith(QStringLiteral("t = ")) && value.endsWith(QStringLiteral(" τ")),
             qPrintable(value));
    QVERIFY2(readout(switchOn).startsWith(value + QStringLiteral(" (τ = ")),
             qPrintable(readout(switchOn)));
    QAccessibleValueInterface* number = accessible->valueInterface();
    QVERIFY(number);
    QVERIFY(Near(number->currentValue().toDouble(), InstantOf(126)));
    QVERIFY(Near(number->minimumValue().toDouble(), InstantOf(0)));
    QVERIFY(Near(number->maximumValue().toDouble(), InstantOf(kSteps)));
    number->setCurrentValue(0.01);
    QCOMPARE(slider->value(), kSteps / 2);
    QVERIFY(Near(switchOn->profiles().time, InstantOf(kSteps / 2)));
  }
};

SKIN_TEST_MAIN(SwitchOnWindowTest)
#include "switch_on_window_test.moc"
