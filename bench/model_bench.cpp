#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

#include "model/compute_parameters.h"
#include "model/constants.h"
#include "model/field_profile.h"
#include "model/frequency_response.h"
#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/tube.h"

namespace {

constexpr std::size_t kArgumentCount = 64;

// Arguments spread evenly over (low, high), so that every branch and term
// count of the range is timed.
std::array<double, kArgumentCount> SpreadArguments(double low, double high) {
  std::array<double, kArgumentCount> arguments{};
  for (std::size_t i = 0; i < kArgumentCount; ++i) {
    arguments[i] = low + (high - low) * (i + 0.5) / kArgumentCount;
  }
  return arguments;
}

void KelvinPairOver(benchmark::State& state, double low, double high) {
  const std::array<double, kArgumentCount> arguments = SpreadArguments(low, high);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(skin::KelvinBerBei(arguments[next]));
    next = (next + 1) % kArgumentCount;
  }
}

void BM_KelvinPairSeries(benchmark::State& state) { KelvinPairOver(state, 0, 20); }
BENCHMARK(BM_KelvinPairSeries)->Name("BM_KelvinPair/series");

void BM_KelvinPairAsymptotic(benchmark::State& state) { KelvinPairOver(state, 20, 700); }
BENCHMARK(BM_KelvinPairAsymptotic)->Name("BM_KelvinPair/asymptotic");

void BM_ComputeParameters(benchmark::State& state) {
  const skin::InputTexts defaults;
  for (auto _ : state) {
    skin::ModelParams params;
    skin::ComputeTrace trace;
    skin::ComputeParameters(defaults, params, trace);
    benchmark::DoNotOptimize(params);
    benchmark::DoNotOptimize(trace);
  }
}
BENCHMARK(BM_ComputeParameters);

// The 101 samples of one frame, both geometries, default inputs; the frames
// run through one period.
void BM_FrameSamples(benchmark::State& state) {
  skin::ModelParams params;
  skin::ComputeTrace trace;
  skin::ComputeParameters(skin::InputTexts{}, params, trace);
  int frame = 0;
  for (auto _ : state) {
    params.ModelTime = FrameModelTime(frame, params);
    benchmark::DoNotOptimize(skin::FrameSamples(params));
    frame = (frame + 1) % skin::kFramesPerPeriod;
  }
}
BENCHMARK(BM_FrameSamples);

// Z/Rdc of both conductors at 1000 ratios q spread evenly on a logarithmic
// scale from 1e-2 to 1e2, into arrays as a vectorised library returns them.
// bench/impedance_scipy.py times SciPy on the same sweep.
void BM_ImpedanceSweep(benchmark::State& state) {
  constexpr int kPoints = 1000;
  const std::vector<double> ratios = skin::LogSpaced(1e-2, 1e2, kPoints);
  std::vector<skin::RelativeImpedance> flat(kPoints);
  std::vector<skin::RelativeImpedance> cylinder(kPoints);
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      flat[i] = skin::SlabImpedance(ratios[i]);
      cylinder[i] = skin::WireImpedance(ratios[i]);
    }
    benchmark::DoNotOptimize(flat.data());
    benchmark::DoNotOptimize(cylinder.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ImpedanceSweep)->Unit(benchmark::kMicrosecond);

// Z/Rdc of an isolated tube of bore a/R = 0,5 at the same 1000 ratios, the
// tube's series coefficients formed anew in every sweep.
// bench/tube_scipy.py times SciPy on the same sweep.
void BM_TubeSweep(benchmark::State& state) {
  constexpr int kPoints = 1000;
  constexpr double kBore = 0.5;
  const std::vector<double> ratios = skin::LogSpaced(1e-2, 1e2, kPoints);
  std::vector<skin::RelativeImpedance> tube(kPoints);
  for (auto _ : state) {
    const skin::TubeImpedance impedance(kBore, skin::TubeReturn::Outside);
    for (int i = 0; i < kPoints; ++i) tube[i] = impedance(ratios[i]);
    benchmark::DoNotOptimize(tube.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TubeSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
