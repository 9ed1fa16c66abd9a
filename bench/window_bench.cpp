// The main window as the student meets it: how long it takes to build and
// show, and how long one animation tick takes at the designed size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

#include "skin_window.h"

namespace {

void BM_MainWindowStartup(benchmark::State& state) {
  for (auto _ : state) {
    skin::TfrmSkin window;
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.Picture().constBits());
  }
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond);

// One tick of a run in comparison geometry: the graph box wiped, both curves
// drawn into the window's image and the image shown on the paint box.
void BM_WindowTick(benchmark::State& state) {
  skin::TfrmSkin window;
  window.show();
  QCoreApplication::processEvents();
  window.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
  window.findChild<QToolButton*>(QStringLiteral("SbPusk"))->click();
  auto* timer = window.findChild<QTimer*>(QStringLiteral("GrafTime"));
  for (auto _ : state) {
    QMetaObject::invokeMethod(timer, "timeout");
    window.findChild<QWidget*>(QStringLiteral("PbGraf"))->repaint();
  }
}
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace
