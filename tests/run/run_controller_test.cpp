// The run without a window: every state of a run and every way between them,
// as scripts of the operations a window, an activity or a tool performs.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "run/run_controller.h"

using skin::InputTexts;
using skin::Latch;
using skin::RunController;
using skin::RunPhase;

Q_DECLARE_METATYPE(RunPhase)
Q_DECLARE_METATYPE(Latch)

namespace {

// A script is a list of tokens: start, pause, resume, stop, step+, step-,
// tick or tick*N, and field=text to type into a field before the next start
// (radius, frequency, permeability, time).
class Script {
 public:
  explicit Script(RunController& run) : run_(run) {}

  void play(const QString& script) {
    for (const QString& token : script.split(u' ', Qt::SkipEmptyParts)) perform(token);
  }

 private:
  void perform(const QString& token) {
    if (token.contains(u'=')) {
      const QString field = token.section(u'=', 0, 0);
      const std::string text = token.section(u'=', 1).toStdString();
      if (field == QLatin1String("radius")) input_.radius = text;
      if (field == QLatin1String("frequency")) input_.frequency = text;
      if (field == QLatin1String("permeability")) input_.permeability = text;
      if (field == QLatin1String("time")) input_.time = text;
    } else if (token == QLatin1String("start")) {
      run_.start(input_);
    } else if (token == QLatin1String("pause")) {
      run_.pause();
    } else if (token == QLatin1String("resume")) {
      run_.resume();
    } else if (token == QLatin1String("stop")) {
      run_.stop();
    } else if (token == QLatin1String("step+")) {
      run_.step(+1);
    } else if (token == QLatin1String("step-")) {
      run_.step(-1);
    } else if (token.startsWith(QLatin1String("tick"))) {
      const int ticks = token.contains(u'*') ? token.section(u'*', 1).toInt() : 1;
      for (int k = 0; k < ticks; ++k) {
        QVERIFY2(run_.clock()->isActive(), "a tick needs the clock on");
        run_.tick();
      }
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown token %1").arg(token)));
    }
  }

  RunController& run_;
  InputTexts input_;
};

}  // namespace

class RunControllerTest : public QObject {
  Q_OBJECT

 private slots:
  // After the script: the phase, the latched button, whether the clock runs,
  // the frame counter, the frame on show (-1 for none) and the errors told.
  void theScriptEndsInItsState_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<RunPhase>("phase");
    QTest::addColumn<Latch>("latch");
    QTest::addColumn<bool>("clockOn");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("shownFrame");
    QTest::addColumn<QStringList>("errors");
    const QStringList none;
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    row("idle with Stop down") << "" << RunPhase::Idle << Latch::Stop << false << 0 << -1 << none;
    row("start") << "start" << RunPhase::Running << Latch::Start << true << 0 << -1 << none;
    row("two ticks") << "start tick*2" << RunPhase::Running << Latch::Start << true << 2 << 1
                     << none;
    row("pause") << "start tick pause" << RunPhase::Paused << Latch::Start << false << 1 << 0
                 << none;
    row("pause, continue") << "start tick pause resume" << RunPhase::Running << Latch::Start << true
                           << 1 << 0 << none;
    row("start while paused") << "start tick pause start" << RunPhase::Resumed << Latch::Start
                              << true << 1 << -1 << none;
    row("resumed, a tick") << "start tick pause start tick" << RunPhase::Resumed << Latch::Start
                           << true << 2 << 1 << none;
    row("resumed, continue only takes the offer back")
        << "start tick pause start tick resume" << RunPhase::Running << Latch::Start << true << 2
        << 1 << none;
    row("resumed, continue, pause") << "start tick pause start tick resume pause"
                                    << RunPhase::Paused << Latch::Start << false << 2 << 1 << none;
    row("stop while running waits for a tick")
        << "start tick*2 stop" << RunPhase::StopPending << Latch::Stop << true << 0 << -1 << none;
    row("the pending tick draws frame 0 and ends the run")
        << "start tick*2 stop tick" << RunPhase::Idle << Latch::Stop << false << 0 << -1 << none;
    row("stop while paused") << "start pause stop" << RunPhase::Idle << Latch::Stop << false << 0
                             << -1 << none;
    row("start while stop is pending")
        << "start tick stop start" << RunPhase::Running << Latch::Start << true << 0 << -1 << none;
    row("failed start from idle") << "radius=E, start" << RunPhase::Idle << Latch::Start << false
                                  << 0 << -1
                                  << QStringList{QStringLiteral(
                                         "'E,' is not a valid floating point value.")};
    row("failed start while stop is pending ends the run")
        << "frequency=1 time=10 start tick*2 stop radius=0 start" << RunPhase::Idle << Latch::Start
        << false << 0 << -1 << QStringList{QStringLiteral("Floating point division by zero.")};
    row("corrected, the next start runs from frame 0")
        << "frequency=1 time=10 start tick*2 stop radius=0 start radius=1,0 start"
        << RunPhase::Running << Latch::Start << true << 0 << -1
        << QStringList{QStringLiteral("Floating point division by zero.")};
    // With f < 0 the period is the observation time T: frame 48 has the model
    // time T and goes on, and frame 49 would store 49/48 T = 1.8e308.
    const QString overflowing =
        QStringLiteral("frequency=-50 permeability=-1 time=177E+306 start tick*49");
    const QStringList overflow{QStringLiteral("Floating point overflow.")};
    row("49 frames within the time")
        << overflowing << RunPhase::Running << Latch::Start << true << 49 << 48 << none;
    row("a failed frame halts the run") << overflowing + " tick" << RunPhase::Halted << Latch::Start
                                        << false << 49 << 48 << overflow;
    row("halted, pause") << overflowing + " tick pause" << RunPhase::Paused << Latch::Start << false
                         << 49 << 48 << overflow;
    row("halted, start runs again") << overflowing + " tick start" << RunPhase::Running
                                    << Latch::Start << true << 49 << -1 << overflow;
    row("halted, stop") << overflowing + " tick stop" << RunPhase::Idle << Latch::Stop << false << 0
                        << -1 << overflow;
    row("a failed frame while resumed leaves the run paused")
        << "frequency=-50 permeability=-1 time=177E+306 start tick*48 pause start tick tick"
        << RunPhase::Paused << Latch::Start << false << 49 << 48 << overflow;
    row("time 0 draws frames 0 and 1")
        << "time=0 start tick*2" << RunPhase::Idle << Latch::Start << false << 0 << -1 << none;
    row("negative time draws frame 0")
        << "time=-1 start tick" << RunPhase::Idle << Latch::Start << false << 0 << -1 << none;
    row("1 Hz for 2 s: frame 96 goes on") << "frequency=1 time=2 start tick*97" << RunPhase::Running
                                          << Latch::Start << true << 97 << 96 << none;
    row("1 Hz for 2 s: frame 97 ends the run")
        << "frequency=1 time=2 start tick*98" << RunPhase::Idle << Latch::Start << false << 0 << -1
        << none;
    row("step forward") << "start tick*3 pause step+" << RunPhase::Paused << Latch::Start << false
                        << 4 << 3 << none;
    row("step back") << "start tick*3 pause step-" << RunPhase::Paused << Latch::Start << false << 2
                     << 1 << none;
    row("no step below frame 0") << "start tick pause step- step-" << RunPhase::Paused
                                 << Latch::Start << false << 1 << 0 << none;
    row("no step while running") << "start tick step+ step-" << RunPhase::Running << Latch::Start
                                 << true << 1 << 0 << none;
    row("no step past the observation time") << "time=0 start tick pause step+" << RunPhase::Paused
                                             << Latch::Start << false << 1 << 0 << none;
  }
  void theScriptEndsInItsState() {
    QFETCH(QString, script);
    QFETCH(RunPhase, phase);
    QFETCH(Latch, latch);
    QFETCH(bool, clockOn);
    QFETCH(int, frame);
    QFETCH(int, shownFrame);
    QFETCH(QStringList, errors);
    RunController run;
    QStringList told;
    bool clockOnWhenTold = false;
    connect(&run, &RunController::errorOccurred, this, [&](const QString& message) {
      told << message;
      clockOnWhenTold = clockOnWhenTold || run.clock()->isActive();
    });
    Script(run).play(script);
    QCOMPARE(run.phase(), phase);
    QCOMPARE(run.latch(), latch);
    QCOMPARE(run.clock()->isActive(), clockOn);
    QCOMPARE(run.frameCount(), frame);
    QCOMPARE(run.shownFrame().value_or(-1), shownFrame);
    QCOMPARE(told, errors);
    QVERIFY(!clockOnWhenTold);
  }

  // Showing a paused frame leaves the run as Start, frame + 1 ticks and Pause
  // would, with that one frame drawn (and so one profile computed), however
  // far into the run it lies; a frame past the time ends the run as its tick
  // would.
  void showingAPausedFrameDrawsThatFrameOnly_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("frame");
    QTest::addColumn<RunPhase>("phase");
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("shownFrame");
    QTest::addColumn<int>("draws");
    QTest::newRow("frame 0") << "2" << 0 << RunPhase::Paused << 1 << 0 << 1;
    QTest::newRow("frame 7") << "2" << 7 << RunPhase::Paused << 8 << 7 << 1;
    QTest::newRow("the millionth frame")
        << "1E+6" << 1000000 << RunPhase::Paused << 1000001 << 1000000 << 1;
    QTest::newRow("past the time") << "2" << 1000000 << RunPhase::Idle << 0 << -1 << 0;
  }
  void showingAPausedFrameDrawsThatFrameOnly() {
    QFETCH(QString, time);
    QFETCH(int, frame);
    QFETCH(RunPhase, phase);
    QFETCH(int, frameCount);
    QFETCH(int, shownFrame);
    QFETCH(int, draws);
    InputTexts input;
    input.frequency = "1";
    input.time = time.toStdString();
    RunController run;
    QList<int> drawn;
    run.setFrameDrawer([&](int shown, bool) { drawn << shown; });
    run.showPausedAt(input, frame);
    QCOMPARE(drawn.size(), draws);
    QCOMPARE(run.phase(), phase);
    QCOMPARE(run.latch(), Latch::Start);
    QVERIFY(!run.clock()->isActive());
    QCOMPARE(run.frameCount(), frameCount);
    QCOMPARE(run.shownFrame().value_or(-1), shownFrame);
    if (shownFrame < 0) return;
    QCOMPARE(run.params().ModelTime, skin::FrameModelTime(frame, run.params()));
    QCOMPARE(run.clock()->interval(), 1443);
    RunController ticked;
    ticked.start(input);
    for (int k = 0; k <= frame && ticked.clock()->isActive(); ++k) ticked.tick();
    ticked.pause();
    QCOMPARE(ticked.frameCount(), run.frameCount());
    QCOMPARE(ticked.shownFrame(), run.shownFrame());
  }

  // What each phase lets a window offer: Pause, the offer to continue, and
  // the inputs held.
  void thePhaseDecidesWhatIsOffered_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("canPause");
    QTest::addColumn<bool>("offersResume");
    QTest::addColumn<bool>("holdsInputs");
    QTest::addColumn<bool>("animating");
    QTest::newRow("idle") << "" << false << false << false << false;
    QTest::newRow("running") << "start" << true << false << true << true;
    QTest::newRow("paused") << "start pause" << true << true << true << false;
    QTest::newRow("resumed") << "start pause start" << true << true << true << true;
    QTest::newRow("stop pending") << "start stop" << false << false << false << false;
    QTest::newRow("halted") << "frequency=-50 permeability=-1 time=177E+306 start tick*50" << true
                            << false << true << false;
  }
  void thePhaseDecidesWhatIsOffered() {
    QFETCH(QString, script);
    QFETCH(bool, canPause);
    QFETCH(bool, offersResume);
    QFETCH(bool, holdsInputs);
    QFETCH(bool, animating);
    RunController run;
    Script(run).play(script);
    QCOMPARE(run.canPause(), canPause);
    QCOMPARE(run.offersResume(), offersResume);
    QCOMPARE(run.holdsInputs(), holdsInputs);
    QCOMPARE(run.isAnimating(), animating);
  }

  // The clock ticks at the model's TickInterval in whole milliseconds:
  // 1000 / ln 50000 and 1000 / ln 2 for 1 Hz.
  void theClockTicksAtTheModelsInterval() {
    RunController run;
    run.start({});
    QCOMPARE(run.clock()->interval(), 92);
    InputTexts slow;
    slow.frequency = "1";
    run.stop();
    run.start(slow);
    QCOMPARE(run.clock()->interval(), 1443);
  }

  // Each frame is drawn at its model time into a box that the first frame of
  // a run finds freshly emptied; start and stop empty the box, and a start
  // tells the steps it completed, a failed one those before the failure.
  void framesAndTheBoxAreToldInOrder() {
    RunController run;
    QStringList events;
    run.setFrameDrawer([&](int frame, bool wipeBox) {
      events << QStringLiteral("draw %1%2 at %3")
                    .arg(frame)
                    .arg(wipeBox ? QStringLiteral(" wiped") : QString())
                    .arg(run.params().ModelTime / run.params().TimeStep);
    });
    connect(&run, &RunController::boxCleared, this, [&] { events << QStringLiteral("clear"); });
    connect(&run, &RunController::computed, this,
            [&](const InputTexts& input, const skin::ComputeTrace& trace) {
              events << QStringLiteral("computed %1: %2 steps")
                            .arg(QString::fromStdString(input.radius))
                            .arg(trace.completedSteps);
            });
    connect(&run, &RunController::frameShown, this,
            [&](int frame) { events << QStringLiteral("shown %1").arg(frame); });
    run.start({});
    run.tick();
    run.tick();
    run.stop();
    InputTexts bad;
    bad.radius = "E,";
    run.start(bad);
    QCOMPARE(events, (QStringList{"clear", "computed 1,0: 18 steps", "draw 0 at 0", "shown 0",
                                  "draw 1 wiped at 1", "shown 1", "clear", "clear",
                                  "computed E,: 0 steps", "clear"}));
    QVERIFY(!run.profile());
  }
};

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication app(argc, argv);
  RunControllerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "run_controller_test.moc"
