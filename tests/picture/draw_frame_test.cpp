#include <algorithm>

#include <gtest/gtest.h>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/frame_views.h"
#include "picture/scene.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

// The running picture is the scene with its empty box, then the curves with
// the tick's pen: exactly what the window holds once that frame is drawn.
TEST(RunningPicture, IsTheSceneThenTheCurves) {
  const ModelParams params = ParamsAtFrame(7);
  const SceneState state{806, 389, kLight3D, true, false};

  RecordingCanvas running;
  SceneGeometry runningGeometry;
  DrawRunningPicture(running, state, runningGeometry, params, Geometry::Comparison);

  RecordingCanvas steps;
  SceneGeometry stepsGeometry;
  DrawScene(steps, state, stepsGeometry);
  const PixelBox box = GraphBoxOf(stepsGeometry);
  steps.setClipRect(box.left, box.top, box.right, box.bottom);
  steps.setPenWidth(kCurvePenWidth);
  DrawProfiles(steps, stepsGeometry, params, Geometry::Comparison);
  steps.clearClip();

  EXPECT_EQ(running.segments(), steps.segments());
  EXPECT_EQ(running.texts(), steps.texts());
  EXPECT_EQ(running.calls().size(), steps.calls().size());
}

// A later frame drawn by the tick over a running picture leaves the same
// curves as the running picture of that frame.
TEST(RunningPicture, EndsWithTheCurvesAFrameDraws) {
  const ModelParams params = ParamsAtFrame(30);
  const SceneState state{800, 400, kLight3D, true, false};
  RecordingCanvas running;
  SceneGeometry geometry;
  DrawRunningPicture(running, state, geometry, params, Geometry::Flat);

  RecordingCanvas frame;
  DrawFrame(frame, geometry, params, Geometry::Flat);

  const auto tail = [](const std::vector<Segment>& all, std::size_t n) {
    return std::vector<Segment>(all.end() - static_cast<std::ptrdiff_t>(n), all.end());
  };
  const std::size_t curveSegments = 2 * 100;  // 101 samples, mirrored
  EXPECT_EQ(tail(running.segments(), curveSegments), tail(frame.segments(), curveSegments));
}

// Whatever a frame draws, with every view on, reaches the canvas inside a clip
// to the graph box (40, 10)-(760, 276) with its outline, and the curves keep
// the points DrawProfiles computes; the clip goes when the frame is done.
TEST(FrameClip, CoversEverythingAFrameDrawsAndKeepsThePoints) {
  const ModelParams params = ParamsAtFrame(0);
  SceneGeometry geometry;
  RecordingCanvas scene;
  DrawScene(scene, {800, 400}, geometry);
  for (const bool wipeBox : {true, false}) {
    SCOPED_TRACE(wipeBox ? "box wiped" : "frame 0");
    RecordingCanvas framed;
    DrawFrame(framed, geometry,
              FrameContent{params, Geometry::Comparison, 0, nullptr, {true, true}, wipeBox});
    const std::vector<Call>& calls = framed.calls();
    const auto clip = std::find_if(calls.begin(), calls.end(),
                                   [](const Call& call) { return call.op == Op::SetClipRect; });
    ASSERT_NE(clip, calls.end());
    EXPECT_EQ(clip->args, (std::vector<int>{40, 10, 760, 276}));
    EXPECT_EQ(calls.back().op, Op::ClearClip);
    for (auto call = clip; call != calls.end() - 1; ++call) {
      ASSERT_EQ(call->clip, (ClipRect{40, 10, 760, 276})) << "call " << call - calls.begin();
    }
    // Before the clip only the wipe, which is the box itself.
    for (auto call = calls.begin(); call != clip; ++call) EXPECT_FALSE(call->clip);

    RecordingCanvas plain;
    plain.setPenWidth(kCurvePenWidth);
    DrawProfiles(plain, geometry, params, Geometry::Comparison);
    const std::vector<Segment> drawn = framed.segments();
    const std::vector<Segment> curves = plain.segments();
    EXPECT_NE(std::search(drawn.begin(), drawn.end(), curves.begin(), curves.end()), drawn.end());
  }
}

}  // namespace
}  // namespace skin::test
