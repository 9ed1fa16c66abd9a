// The command line tool's longest tables, run in this process with their
// output held in memory: the current switched on across the wire at the most
// positions the command takes, at instants from deep in the skin-effect
// regime to nearly uniform (with copper's tau of 73 us at R = 1 mm, s = 0.137
// is t = 10 us). Target: at most 1 s for the 100 000 positions.
#include <benchmark/benchmark.h>

#include <variant>

#include <QStringList>

#include "cli/commands.h"
#include "cli/output.h"
#include "model/switch_on.h"

namespace {

constexpr int kMostPoints = skin::cli::kMostPoints;

void BM_TransientCylinder(benchmark::State& state, const char* relativeTime) {
  const skin::cli::Command* command = skin::cli::FindCommand(QStringLiteral("transient"));
  // t = s tau with the default conductor's tau.
  const auto conductor = skin::ReadSwitchOnConductor(skin::InputTexts{});
  const double tau = std::get<skin::SwitchOnConductor>(conductor).tau;
  const QString time = QString::number(QString::fromLatin1(relativeTime).toDouble() * tau, 'g', 17);
  for (auto _ : state) {
    skin::cli::CapturedOutput output;
    skin::cli::CaptureOutput(&output);
    const int status = skin::cli::RunCommand(*command, {"--geometry", "cylinder", "--time", time,
                                                        "--points", QString::number(kMostPoints)});
    skin::cli::CaptureOutput(nullptr);
    if (status != skin::cli::kExitOk) state.SkipWithError("the command refused");
    benchmark::DoNotOptimize(output.out.data());
  }
}
BENCHMARK_CAPTURE(BM_TransientCylinder, s_0_01, "0.01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransientCylinder, s_0_137, "0.137")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransientCylinder, s_1, "1")->Unit(benchmark::kMillisecond);

// The model's part alone: the profile of the 100 000 positions.
void BM_SwitchOnWireProfile(benchmark::State& state) {
  const double s = static_cast<double>(state.range(0)) / 1000;
  for (auto _ : state)
    benchmark::DoNotOptimize(skin::SwitchOnProfile(skin::Conductor::Wire, kMostPoints, s));
}
BENCHMARK(BM_SwitchOnWireProfile)->Arg(10)->Arg(137)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
