#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "model/compute_parameters.h"
#include "model/constants.h"
#include "model/field_profile.h"
#include "picture/frame_views.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "picture/section.h"

namespace skin {
namespace {

// One animation frame as the tick draws it, DrawAxes then the curves with a
// pen 2 pixels wide, in comparison geometry with the default inputs, into an
// 800 x 400 picture. A frame must fit well inside the shortest timer interval
// the program uses, 1 ms.
void BM_RenderFrame(benchmark::State& state) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(InputTexts{}, params, trace);
  params.ModelTime = FrameModelTime(12, params);

  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(ToQColor(kLight3D));
  SceneGeometry geometry;
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    DrawScene(canvas, {800, 400}, geometry);
  }

  for (auto _ : state) {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    DrawFrame(canvas, geometry, params, Geometry::Comparison);
  }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// One animated frame of the cross-section window's map, 400 x 400, slab and
// wire side by side, default inputs, as the window draws it: the profile of
// the run made once, each frame its instant; the frames run through one
// period. At most 1 ms.
void BM_SectionFrame(benchmark::State& state) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(InputTexts{}, params, trace);
  const RunProfile profile = RunProfile::Evenly(params, kSectionRadii);
  QImage image(400, 400, QImage::Format_RGB32);
  int frame = 0;
  for (auto _ : state) {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    DrawSection(canvas, 400, 400,
                {SectionMode::Instantaneous,
                 Geometry::Comparison,
                 &profile,
                 FrameModelTime(frame, params),
                 frame,
                 {}});
    frame = (frame + 1) % kFramesPerPeriod;
  }
}
BENCHMARK(BM_SectionFrame)->Unit(benchmark::kMicrosecond);

// The main window's frame with the envelope and the legend, from the run's
// profile, as the tick draws it with both views on.
void BM_RenderFrameWithViews(benchmark::State& state) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(InputTexts{}, params, trace);
  const RunProfile profile = RunProfile::ForFrames(params);
  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(ToQColor(kLight3D));
  SceneGeometry geometry;
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    DrawScene(canvas, {800, 400}, geometry);
  }
  int frame = 0;
  for (auto _ : state) {
    params.ModelTime = FrameModelTime(frame, params);
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    DrawFrame(canvas, geometry,
              {params, Geometry::Comparison, frame, &profile, {true, true}, true});
    frame = (frame + 1) % kFramesPerPeriod;
  }
}
BENCHMARK(BM_RenderFrameWithViews)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skin
