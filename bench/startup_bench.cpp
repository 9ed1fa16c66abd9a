// Start-up: from the start of a process to its main window on the screen,
// for the program's window and for a bare QMainWindow started the same way
// (the same child program, the same libraries), taken in turns so that both
// see the same machine. The counter "ratio" is the program's time over the
// bare window's.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QCoreApplication>
#include <QProcess>

namespace {

double SecondsToStart(const char* which) {
  QProcess child;
  const auto begin = std::chrono::steady_clock::now();
  child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/skin-effect-startup"),
              {QLatin1String(which)});
  child.waitForFinished(-1);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
  return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? elapsed.count()
                                                                             : -1.0;
}

void BM_StartupAgainstBareWindow(benchmark::State& state) {
  double program = 0;
  double bare = 0;
  for (auto _ : state) {
    const double bareTime = SecondsToStart("bare");
    const double programTime = SecondsToStart("program");
    if (bareTime < 0 || programTime < 0) {
      state.SkipWithError("a window did not start");
      return;
    }
    bare += bareTime;
    program += programTime;
    state.SetIterationTime(programTime);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = 1000 * bare / runs;
  state.counters["program_ms"] = 1000 * program / runs;
  state.counters["ratio"] = program / bare;
}
BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
