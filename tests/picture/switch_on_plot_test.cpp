#include "picture/switch_on_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/switch_on.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 420;

// Across the whole conductor, rising, and densest within six diffusion
// lengths of the surface, where the early profile is; every value the
// model's (the wire's from its whole profile, within the rounding of its
// shared sums).
TEST(SwitchOnPlot, ProfilesResolveTheSurfaceLayer) {
  const double time = 1e-4;
  const SwitchOnProfiles profiles = ComputeSwitchOnProfiles(time, false);
  ASSERT_EQ(profiles.slab.size(), profiles.wire.size());
  EXPECT_EQ(profiles.slab.front().x, 0);
  EXPECT_EQ(profiles.slab.back().x, 1);
  EXPECT_TRUE(std::is_sorted(profiles.slab.begin(), profiles.slab.end(),
                             [](PointF a, PointF b) { return a.x < b.x; }));
  const auto inLayer = std::count_if(profiles.slab.begin(), profiles.slab.end(),
                                     [](PointF p) { return p.x >= 1 - 6 * std::sqrt(1e-4); });
  EXPECT_GE(inLayer, 100);
  for (std::size_t i = 0; i < profiles.slab.size(); i += 17) {
    const double u = profiles.slab[i].x;
    EXPECT_EQ(profiles.slab[i].y, SwitchOnCurrentRatio(Conductor::Slab, u, time)) << u;
    // Deep inside, the whole profile and the single points each keep about
    // 13 digits of values far below 1 (the model's tests hold both to mpmath).
    const double wire = SwitchOnCurrentRatio(Conductor::Wire, u, time);
    EXPECT_NEAR(profiles.wire[i].y, wire, 1024 * std::numeric_limits<double>::epsilon() * wire)
        << u;
  }
  EXPECT_TRUE(profiles.slabEnvelope.empty());
}

// The envelope at delta = the diffusion length meets each transient curve at
// the surface and falls inward.
TEST(SwitchOnPlot, EnvelopeMeetsTheCurveAtTheSurface) {
  const SwitchOnProfiles profiles = ComputeSwitchOnProfiles(0.01, true);
  ASSERT_EQ(profiles.wireEnvelope.size(), profiles.wire.size());
  EXPECT_DOUBLE_EQ(profiles.slabEnvelope.back().y, profiles.slab.back().y);
  EXPECT_DOUBLE_EQ(profiles.wireEnvelope.back().y, profiles.wire.back().y);
  EXPECT_LT(profiles.wireEnvelope.front().y, profiles.wireEnvelope.back().y / 100);
}

// Red slab and blue wire, in both panels; the instant marked by a dotted
// line at t/tau on the right and the diffusion length 1 - sqrt(t/tau) on the left.
TEST(SwitchOnPlot, DrawsBothConductorsAndMarksTheInstant) {
  const double time = 0.01;
  const SwitchOnProfiles profiles = ComputeSwitchOnProfiles(time, false);
  const SwitchOnSurfaceCurves surface = ComputeSwitchOnSurfaceCurves();
  const SwitchOnFrames frames = SwitchOnPlotFrames(profiles, kWidth, kHeight);
  EXPECT_LT(frames.profiles.area.right, frames.surface.area.left);
  EXPECT_EQ(frames.surface.x.min, kFirstSwitchOnTime);
  EXPECT_EQ(frames.surface.x.max, kLastSwitchOnTime);
  EXPECT_GE(frames.profiles.y.max, profiles.slab.back().y);

  test::RecordingCanvas canvas;
  DrawSwitchOnPlot(canvas, profiles, surface, frames);
  int red = 0;
  int blue = 0;
  bool instant = false;
  bool depth = false;
  for (const test::Polyline& line : canvas.polylines()) {
    const bool curve = line.width == 2 && line.points.size() > 2;  // not the legend's
    red += curve && line.color == kPureRed;
    blue += curve && line.color == kPureBlue;
    if (line.style == PenStyle::Dot && line.points.size() == 2) {
      instant |= std::abs(line.points[0].x - frames.surface.toCanvas({time, 1}).x) < 0.5;
      depth |= std::abs(line.points[0].x - frames.profiles.toCanvas({0.9, 1}).x) < 0.5;
    }
  }
  EXPECT_EQ(red, 2);
  EXPECT_EQ(blue, 2);
  EXPECT_TRUE(instant);
  EXPECT_TRUE(depth);
}

// In the lecture hall's style at the size of the window grown for it: every
// text in its size, inside the picture and clear of the others, and both
// conductors' curves and the envelopes in the style's looks and widths.
TEST(SwitchOnPlot, LectureHallStyleLabelsApartCurvesInTheirLooks) {
  constexpr int kHallWidth = 1300;
  constexpr int kHallHeight = 560;
  const PictureStyle& hall = kLectureHallStyle;
  const SwitchOnProfiles profiles = ComputeSwitchOnProfiles(0.01, true);
  const SwitchOnFrames frames = SwitchOnPlotFrames(profiles, kHallWidth, kHallHeight, hall);
  test::RecordingCanvas canvas;
  DrawSwitchOnPlot(canvas, profiles, ComputeSwitchOnSurfaceCurves(), frames);
  test::ExpectTextsApartInside(canvas, kHallWidth, kHallHeight, hall.textSize, "switch-on");
  for (const CurveLook& look : {hall.flat, hall.wire}) {
    EXPECT_TRUE(test::HasCurve(canvas, look.color, hall.curveWidth, look.pen));
    EXPECT_TRUE(test::HasCurve(canvas, look.color, hall.lineWidth, hall.envelope));
  }
  EXPECT_GT(frames.profiles.area.left,
            SwitchOnPlotFrames(profiles, kHallWidth, kHallHeight).profiles.area.left);
}

}  // namespace
}  // namespace skin
