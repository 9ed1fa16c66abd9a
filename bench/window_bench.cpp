// The main window as the student meets it: how long it takes to build and
// show, how long one animation tick takes at the designed size, how long
// the frequency window takes to follow a change of the inputs, and one step
// of the switch-on window's run.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSlider>

#include "run/run_controller.h"
#include "ui/frequency_window.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/switch_on_window.h"

namespace {

void BM_MainWindowStartup(benchmark::State& state) {
  for (auto _ : state) {
    skin::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.picture().constBits());
  }
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond);

// One tick of a run in comparison geometry: the graph box wiped, both curves
// drawn into the window's image and the image shown on the paint box.
void BM_WindowTick(benchmark::State& state) {
  skin::MainWindow window;
  window.show();
  QCoreApplication::processEvents();
  window.inputs().setGeometry(skin::Geometry::Comparison);
  window.run().start(window.inputs().texts());
  for (auto _ : state) {
    window.run().tick();
    window.findChild<QWidget*>(QLatin1String(skin::names::kPicture))->repaint();
  }
}
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

// The student types a new frequency with the frequency window open at its
// default size: the operating point, the 400 samples of both conductors and
// the whole plot drawn again. A frame of a 60 Hz display is 16,7 ms.
void BM_FrequencyWindowRedraw(benchmark::State& state) {
  skin::MainWindow window;
  window.show();
  window.findChild<QAction*>(QLatin1String(skin::names::kFrequencyResponseItem))->trigger();
  auto* frequency =
      window.findChild<skin::FrequencyWindow*>(QLatin1String(skin::names::kFrequencyWindow));
  auto* plot = frequency->findChild<QWidget*>(QLatin1String(skin::names::kFrequencyPlot));
  QCoreApplication::processEvents();
  skin::InputTexts texts = window.inputs().texts();
  const std::string frequencies[] = {"50000", "60000"};
  int next = 0;
  for (auto _ : state) {
    texts.frequency = frequencies[next];
    window.inputs().setTexts(texts);
    plot->repaint();
    next = 1 - next;
  }
}
BENCHMARK(BM_FrequencyWindowRedraw)->Unit(benchmark::kMillisecond);

// One step of the switch-on window's run at its default size, as a tick of
// its clock shows it: the next instant's profiles and the picture painted
// over its still layer. The run ticks 20 times a second, so 5 % of a core
// is 2,5 ms a step. Arg 0: every step's profiles worked out anew, as in the
// first run after the window opens; arg 1: the steps of a run shown again.
void BM_SwitchOnStep(benchmark::State& state) {
  skin::MainWindow window;
  window.show();
  window.findChild<QAction*>(QLatin1String(skin::names::kSwitchOnItem))->trigger();
  auto* plot = window.findChild<QWidget*>(QLatin1String(skin::names::kSwitchOnPlot));
  auto* slider = window.findChild<QSlider*>(QLatin1String(skin::names::kSwitchOnTimeSlider));
  auto* envelope = window.findChild<QCheckBox*>(QLatin1String(skin::names::kSwitchOnEnvelopeBox));
  QCoreApplication::processEvents();
  const bool shownAgain = state.range(0) == 1;
  for (int step = 0; shownAgain && step <= skin::SwitchOnWindow::kSteps; ++step)
    slider->setValue(step);
  int step = 0;
  for (auto _ : state) {
    step = step % skin::SwitchOnWindow::kSteps + 1;
    if (!shownAgain && step == 1) {
      // Toggling the envelope twice forgets the profiles worked out so far.
      state.PauseTiming();
      envelope->toggle();
      envelope->toggle();
      state.ResumeTiming();
    }
    slider->setValue(step);
    plot->repaint();
  }
}
BENCHMARK(BM_SwitchOnStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
