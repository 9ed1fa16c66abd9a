// Start, Pause and Stop on the real window, and the animation clock: every
// state of a run and every way between them.
#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "picture/scene.h"
#include "tests/qt_test_main.h"
#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/object_names.h"

namespace names = skin::names;

using skin::MainWindow;
using skin::testing::WindowDriver;

namespace {

struct RunState {
  bool timerOn;
  bool startDown;
  bool stopDown;
  bool pauseEnabled;
  QString pauseCaption;
  bool inputsEnabled;
  int frame;
};

const QString kPause = QStringLiteral("Пауза");
const QString kResume = QStringLiteral("Продолжить");

// The states of a run: what the controls hold in each (frame 0 where no run
// is active).
const RunState kIdleStopDown{false, false, true, false, kPause, true, 0};
const RunState kIdleStartDown{false, true, false, false, kPause, true, 0};
const RunState kStopPending{true, false, true, false, kPause, true, 0};

RunState Running(int frame) { return {true, true, false, true, kPause, false, frame}; }
RunState Paused(int frame) { return {false, true, false, true, kResume, false, frame}; }
RunState Resumed(int frame) { return {true, true, false, true, kResume, false, frame}; }
// After an error in a tick: the controls of Running with the clock off.
RunState Halted(int frame) { return {false, true, false, true, kPause, false, frame}; }

// The first pixel outside the box where two pictures differ, or (-1, -1).
QPoint FirstChangeOutside(const QImage& before, const QImage& after, const skin::PixelBox& box) {
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
      if (!inside && before.pixel(x, y) != after.pixel(x, y)) return {x, y};
    }
  }
  return {-1, -1};
}

// The panel as a plain framed label in its place paints `text`.
QImage AsALabelPaints(QLabel* panel, const QString& text) {
  QLabel label(panel->parentWidget());
  label.setFrameStyle(panel->frameStyle());
  label.setTextFormat(Qt::PlainText);
  label.setGeometry(panel->geometry());
  label.setText(text);
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString PictureDescription(MainWindow& window) {
  return QAccessible::queryAccessibleInterface(
             skin::testing::Find<QWidget>(&window, names::kPicture))
      ->text(QAccessible::Description);
}

}  // namespace

class RunControlTest : public skin::testing::ShownWindowTest {
  Q_OBJECT

 private:
  void expectState(const RunState& expected) {
    WindowDriver d(*window_);
    QCOMPARE(d.timer()->isActive(), expected.timerOn);
    QCOMPARE(d.button(names::kStartButton)->isChecked(), expected.startDown);
    QCOMPARE(d.button(names::kStopButton)->isChecked(), expected.stopDown);
    QCOMPARE(d.button(names::kPauseButton)->isEnabled(), expected.pauseEnabled);
    QCOMPARE(d.button(names::kPauseButton)->text(), expected.pauseCaption);
    QCOMPARE(d.inputsEnabled(), expected.inputsEnabled);
    QCOMPARE(window_->frameCount(), expected.frame);
  }

 private slots:
  void startsIdleWithStopDown() { expectState(kIdleStopDown); }

  void startRunsFromFrameZeroWithTheTickOfTheFrequency() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    expectState(Running(0));
    QCOMPARE(d.timer()->interval(), 92);  // 1000 / ln 50000 ms
    d.tick();
    d.tick();
    expectState(Running(2));
    QCOMPARE(window_->params().ModelTime, window_->params().TimeStep);
  }

  void pauseTwiceContinuesWithTheSameFrame() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    d.tick();
    d.click(names::kPauseButton);
    expectState(Paused(1));
    d.click(names::kPauseButton);
    expectState(Running(1));
    d.tick();
    QCOMPARE(window_->params().ModelTime, window_->params().TimeStep);
  }

  void startWhilePausedResumesAndTheNextPauseOnlyRestoresTheCaption() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    d.tick();
    d.click(names::kPauseButton);
    d.click(names::kStartButton);
    expectState(Resumed(1));
    d.tick();
    expectState(Resumed(2));
    d.click(names::kPauseButton);
    expectState(Running(2));
    d.click(names::kPauseButton);
    expectState(Paused(2));
  }

  void stopWhileRunningLeavesTheRunToEndAtTheNextTick() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    d.tick();
    d.tick();
    d.click(names::kStopButton);
    expectState(kStopPending);
    d.tick();
    expectState(kIdleStopDown);
  }

  void stopWhilePausedGoesStraightToIdle() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    d.click(names::kPauseButton);
    d.click(names::kStopButton);
    expectState(kIdleStopDown);
  }

  void startFromStopPendingRunsAgainFromFrameZero() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    d.tick();
    d.click(names::kStopButton);
    d.click(names::kStartButton);
    expectState(Running(0));
  }

  // Switching the clock on while it runs, or giving it the interval it has,
  // must not restart its countdown: the animation keeps its pacing.
  void startWhileRunningKeepsTheCountdown() {
    WindowDriver d(*window_);
    d.type(names::kFrequencyField, QStringLiteral("1"));
    d.click(names::kStartButton);
    QCOMPARE(d.timer()->interval(), 1443);
    QTest::qWait(50);
    const int before = d.timer()->remainingTime();
    d.click(names::kStartButton);
    QVERIFY(d.timer()->remainingTime() <= before);
    expectState(Running(0));
  }

  void failedStartFromIdleLeavesStartDownAndTheInputsOpen() {
    WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("E,"));
    QCOMPARE(d.clickExpectingBox(names::kStartButton),
             QStringLiteral("'E,' is not a valid floating point value."));
    expectState(kIdleStartDown);
  }

  // Start pressed again while a stopped run waits for its last tick, with a
  // radius the computation refuses: the run ends as Stop ends it, before the
  // one error box shows, so no frame is drawn behind the box from the
  // parameters the failed computation left, and the geometry cannot change
  // during a run.
  void failedStartFromStopPendingEndsTheRun_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero radius") << "0"
                                 << "Floating point division by zero.";
    QTest::newRow("not a number") << "E,"
                                  << "'E,' is not a valid floating point value.";
  }
  void failedStartFromStopPendingEndsTheRun() {
    QFETCH(QString, radius);
    QFETCH(QString, message);
    WindowDriver d(*window_);
    // At 1 Hz the clock ticks every 1,443 s, so it does not fire by itself
    // while the error box is open, however slowly the test runs.
    d.type(names::kFrequencyField, QStringLiteral("1"));
    d.type(names::kTimeField, QStringLiteral("10"));
    d.click(names::kStartButton);
    d.tick();
    d.tick();
    d.click(names::kStopButton);
    expectState(kStopPending);
    d.type(names::kRadiusField, radius);

    QStringList boxes;
    bool clockOnBehindTheBox = true;
    skin::testing::AnswerDialogs([&] { d.click(names::kStartButton); }, {[&](QWidget* window) {
                                   auto* box = qobject_cast<QMessageBox*>(window);
                                   QVERIFY(box);
                                   boxes << box->text();
                                   clockOnBehindTheBox = d.timer()->isActive();
                                   QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                                 }});
    QCOMPARE(boxes, QStringList{message});
    QVERIFY(!clockOnBehindTheBox);
    expectState(kIdleStartDown);
    QVERIFY(d.selector()->isEnabled());

    // Corrected, the next Start runs from frame 0 as ever.
    d.type(names::kRadiusField, QStringLiteral("1,0"));
    d.click(names::kStartButton);
    expectState(Running(0));
  }

  // A frame whose computation fails halts the run: the tick has switched the
  // clock off before it drew, the error is shown once, and the controls stay
  // as in Running. With f < 0 the period is the observation time T, so frame
  // 48 has the model time T and goes on, and frame 49 stores 49/48 T = 1.8e308,
  // beyond the double range.
  void anErrorInATickHaltsTheRunAndTheWindowStaysUsable() {
    WindowDriver d(*window_);
    d.type(names::kFrequencyField, QStringLiteral("-50"));
    d.type(names::kPermeabilityField, QStringLiteral("-1"));
    d.type(names::kTimeField, QStringLiteral("177E+306"));
    d.click(names::kStartButton);
    for (int frame = 0; frame < 49; ++frame) d.tick();
    expectState(Running(49));
    {
      const skin::testing::BoxCloser boxes;
      d.tick();
      QCoreApplication::processEvents();
      QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Floating point overflow.")});
    }
    expectState(Halted(49));

    d.click(names::kStopButton);
    expectState(kIdleStopDown);
    d.type(names::kTimeField, QStringLiteral("2"));
    const skin::testing::BoxCloser boxes;
    d.click(names::kStartButton);
    expectState(Running(0));
    d.tick();
    expectState(Running(1));
    QVERIFY(boxes.texts().isEmpty());
  }

  void theRunEndsOnceTheModelTimeExceedsTheObservationTime_data() {
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("framesDrawn");
    QTest::newRow("time 0 draws frames 0 and 1") << "50000"
                                                 << "0" << 2;
    QTest::newRow("negative time draws frame 0") << "50000"
                                                 << "-1" << 1;
    QTest::newRow("1 Hz for 2 s: frame 96 goes on, 97 ends") << "1"
                                                             << "2" << 98;
  }
  void theRunEndsOnceTheModelTimeExceedsTheObservationTime() {
    QFETCH(QString, frequency);
    QFETCH(QString, time);
    QFETCH(int, framesDrawn);
    WindowDriver d(*window_);
    d.type(names::kFrequencyField, frequency);
    d.type(names::kTimeField, time);
    d.click(names::kStartButton);
    for (int frame = 0; frame < framesDrawn - 1; ++frame) d.tick();
    expectState(Running(framesDrawn - 1));
    d.tick();
    expectState(kIdleStartDown);
  }

  void theResultsOfAStartAreShown() {
    WindowDriver d(*window_);
    d.click(names::kStartButton);
    auto* depth = skin::testing::Find<QLabel>(window_.get(), names::kSkinDepthLabel);
    QCOMPARE(depth->text(), QStringLiteral("Глубина скин-слоя d= 0,2953 мм"));
    QCOMPARE(depth->x(), 10);
    QCOMPARE(skin::testing::Find<QLabel>(window_.get(), names::kRatioLabel)->text(),
             QStringLiteral("Отношение d/R= 0,2953"));
    QCOMPARE(d.panel(0), QStringLiteral(" R/d= 3,387"));
    QCOMPARE(d.panel(1), QStringLiteral(" EzMax_p= 2,959E+01 В/м"));
    QCOMPARE(d.panel(2), QStringLiteral(" EzMax_c= 5,489E+00 В/м"));
  }

  // The switch in the picture follows the buttons: the bottom wire is broken
  // under the switch while Stop is down and closed while Start is down.
  void theSwitchFollowsTheButtons() {
    WindowDriver d(*window_);
    const skin::SceneGeometry& g = window_->geometry();
    const QPoint underSwitch(g.CenterX + g.HalfSpan / 2, g.WireY);
    QCOMPARE(window_->picture().pixelColor(underSwitch), QColor(227, 227, 227));
    d.click(names::kStartButton);
    QCOMPARE(window_->picture().pixelColor(underSwitch), QColor(Qt::black));
  }

  // At these sizes the box's half-height or half-span is a multiple of 10,
  // so the scales equal them and the curves reach the box's edges, where a
  // 2 pixel pen would spill past them. A whole period of frames runs, each
  // compared outside the box with the picture as the start drew it.
  void framesDrawNothingOutsideTheGraphBox_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("panelHidden");
    QTest::newRow("806x389") << QSize(806, 389) << false;
    QTest::newRow("900x500, parameter panel hidden") << QSize(900, 500) << true;
  }
  void framesDrawNothingOutsideTheGraphBox() {
    QFETCH(QSize, windowSize);
    QFETCH(bool, panelHidden);
    WindowDriver d(*window_);
    if (panelHidden) d.click(names::kParameterPanelToggle);
    window_->resize(windowSize);
    QTRY_COMPARE(window_->size(), windowSize);
    d.click(names::kStartButton);
    const skin::SceneGeometry& g = window_->geometry();
    QVERIFY2(
        g.GraphHalfHeight % 10 == 0 || g.HalfSpan % 10 == 0,
        qPrintable(
            QStringLiteral("half-height %1, half-span %2").arg(g.GraphHalfHeight).arg(g.HalfSpan)));
    const skin::PixelBox box = skin::GraphBoxOf(g);
    const QImage started = window_->picture();
    bool curvesDrawn = false;
    for (int frame = 0; frame < 48; ++frame) {
      d.tick();
      const QImage& picture = window_->picture();
      const QPoint change = FirstChangeOutside(started, picture, box);
      QVERIFY2(
          change == QPoint(-1, -1),
          qPrintable(
              QStringLiteral("frame %1 at (%2, %3)").arg(frame).arg(change.x()).arg(change.y())));
      curvesDrawn = curvesDrawn || picture != started;
    }
    QVERIFY(curvesDrawn);
  }

  // For screen readers the picture has a name, and a description that tells
  // whether a run is going, the geometry and the instant of the curves on
  // screen (frame 1 of 50000 Hz: t = 1/2400000 s).
  void thePictureSaysWhatItShows() {
    WindowDriver d(*window_);
    QVERIFY(!QAccessible::queryAccessibleInterface(
                 skin::testing::Find<QWidget>(window_.get(), names::kPicture))
                 ->text(QAccessible::Name)
                 .isEmpty());
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс не идёт. Геометрия: плоская. График пуст."));
    d.click(names::kStartButton);
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс идёт. Геометрия: плоская. Кривые Ez/EzMax меняются со "
                            "временем."));
    d.tick();
    d.tick();
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс идёт. Геометрия: плоская. Кривые Ez/EzMax меняются со "
                            "временем."));
    d.click(names::kPauseButton);
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс приостановлен. Геометрия: плоская. Кривые Ez/EzMax в "
                            "момент t = 4,167E-07 с, кадр 1."));
    d.click(names::kStopButton);
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс не идёт. Геометрия: плоская. График пуст."));
    d.pick(2);
    QCOMPARE(PictureDescription(*window_),
             QStringLiteral("Процесс не идёт. Геометрия: сравнение. График пуст."));
  }

  // The description changes with the run's state, never with its frames:
  // each change is read out.
  void thePictureIsDescribedAnewOnlyWhenTheRunChanges() {
    WindowDriver d(*window_);
    QStringList descriptions;
    const auto describe = [&] {
      const QString text = PictureDescription(*window_);
      if (descriptions.isEmpty() || descriptions.back() != text) descriptions << text;
    };
    describe();
    d.click(names::kStartButton);
    for (int k = 0; k < 20; ++k) {
      describe();
      d.tick();
    }
    describe();
    d.click(names::kPauseButton);
    describe();
    QTest::keyClick(window_.get(), Qt::Key_Right);
    describe();
    d.click(names::kStopButton);
    describe();
    const QString flat = QStringLiteral(" Геометрия: плоская. ");
    QCOMPARE(
        descriptions,
        (QStringList{
            "Процесс не идёт." + flat + "График пуст.",
            "Процесс идёт." + flat + "Кривые Ez/EzMax меняются со временем.",
            "Процесс приостановлен." + flat + "Кривые Ez/EzMax в момент t = 7,917E-06 с, кадр 19.",
            "Процесс приостановлен." + flat + "Кривые Ez/EzMax в момент t = 8,333E-06 с, кадр 20.",
            "Процесс не идёт." + flat + "График пуст."}));
  }

  // A status panel never cuts a number silently: a text wider than the panel
  // is painted short with "…", and the whole of it is the panel's text, its
  // tooltip and what screen readers hear; a text that fits is painted as a
  // plain label paints it.
  void aPanelTooNarrowForItsTextSaysSo() {
    WindowDriver d(*window_);
    d.type(names::kRadiusField, QStringLiteral("9991234567890123456"));
    skin::testing::BoxCloser boxes;
    d.click(names::kStartButton);
    const QString whole = d.panel(0);
    QVERIFY2(whole.contains(QStringLiteral("E0")), qPrintable(whole));
    const auto panelNamed = [this](int index) {
      const QByteArray name = names::kStatusPanel + QByteArray::number(index);
      return skin::testing::Find<QLabel>(window_.get(), name.constData());
    };
    QLabel* panel = panelNamed(0);
    QCOMPARE(panel->toolTip(), whole);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), whole);
    const int room =
        panel->contentsRect().width() - panel->fontMetrics().horizontalAdvance(u'x') / 2 * 2;
    const QString shown = panel->fontMetrics().elidedText(whole, Qt::ElideRight, room);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QCOMPARE(panel->grab().toImage().convertToFormat(QImage::Format_RGB32),
             AsALabelPaints(panel, shown));
    QLabel* geometry = panelNamed(3);
    QCOMPARE(geometry->toolTip(), QString());
    QCOMPARE(geometry->grab().toImage().convertToFormat(QImage::Format_RGB32),
             AsALabelPaints(geometry, geometry->text()));
  }

  // Empty, the result labels would be announced by the group's title; they
  // come into the accessible tree with their texts.
  void theResultLabelsSpeakOnlyTheirTexts() {
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(
        skin::testing::Find<QGroupBox>(window_.get(), names::kResultGroup));
    const auto visibleNames = [group] {
      QStringList texts;
      for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* child = group->child(i);
        if (!child->state().invisible) texts << child->text(QAccessible::Name);
      }
      return texts;
    };
    QCOMPARE(visibleNames(), QStringList());
    WindowDriver(*window_).click(names::kStartButton);
    QCOMPARE(visibleNames(), (QStringList{QStringLiteral("Глубина скин-слоя d= 0,2953 мм"),
                                          QStringLiteral("Отношение d/R= 0,2953")}));
  }
};

SKIN_TEST_MAIN(RunControlTest)
#include "main_window_run_test.moc"
