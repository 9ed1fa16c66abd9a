#include <limits>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/scene.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

// Reference offsets below come from the field formulas evaluated with mpmath
// 1.3 at 50 digits for the default inputs (R/delta = 3.38651): at r = 0 the
// flat curve lies at -23.607 px and the cylinder curve at -64.663 px at
// frame 0, and at the mirror values at frame 24 (half a period); both reach
// +-360 px at the surface.

std::vector<Segment> DrawnSegments(const ModelParams& params, Geometry conductor) {
  RecordingCanvas canvas;
  DrawProfiles(canvas, Geometry800x400(), params, conductor);
  return canvas.segments();
}

constexpr int kNone = -1;

struct CurveCase {
  const char* name;
  int frame;
  Geometry conductor;
  int flatStartX;      // kNone: no red curve
  int cylinderStartX;  // kNone: no blue curve
  int surfaceX;        // both curves end there
};

const CurveCase kCurveCases[] = {
    {"Frame0Flat", 0, Geometry::Flat, 376, kNone, 760},
    {"Frame0Cylinder", 0, Geometry::Cylinder, kNone, 335, 760},
    {"Frame0Comparison", 0, Geometry::Comparison, 376, 335, 760},
    {"Frame24Flat", 24, Geometry::Flat, 424, kNone, 40},
    {"Frame24Comparison", 24, Geometry::Comparison, 424, 465, 40},
    // A text typed into the selector leaves no item selected.
    {"Frame0TypedGeometryText", 0, Geometry::Typed, 376, 335, 760},
};

class DefaultInputCurves : public testing::TestWithParam<CurveCase> {};

// Per sample: the red pair (lower, upper) before the blue pair.
TEST_P(DefaultInputCurves, PairsInOrderAndColour) {
  const CurveCase& c = GetParam();
  const std::vector<Segment> segments = DrawnSegments(ParamsAtFrame(c.frame, "1,0"), c.conductor);
  std::vector<Rgb> pattern;
  if (c.flatStartX != kNone) pattern.insert(pattern.end(), {kPureRed, kPureRed});
  if (c.cylinderStartX != kNone) pattern.insert(pattern.end(), {kPureBlue, kPureBlue});
  ASSERT_EQ(segments.size(), 100 * pattern.size());
  for (std::size_t k = 0; k < segments.size(); ++k) {
    ASSERT_EQ(segments[k].color, pattern[k % pattern.size()]) << "segment " << k;
  }
}

// Splits the segments into curves: by colour, below (+1) or above (-1) the axis.
std::map<std::pair<int, int>, std::vector<Segment>> Curves(const std::vector<Segment>& segments) {
  std::map<std::pair<int, int>, std::vector<Segment>> curves;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const int side = k % 2 == 0 ? 1 : -1;  // the lower segment of a pair comes first
    curves[{segments[k].color.b, side}].push_back(segments[k]);
  }
  return curves;
}

TEST_P(DefaultInputCurves, RunFromTheCentreToTheSurface) {
  const CurveCase& c = GetParam();
  const auto curves = Curves(DrawnSegments(ParamsAtFrame(c.frame, "1,0"), c.conductor));
  for (const auto& [key, curve] : curves) {
    const auto [blue, side] = key;
    SCOPED_TRACE(testing::Message() << (blue ? "blue" : "red") << (side > 0 ? " lower" : " upper"));
    ASSERT_EQ(curve.size(), 100u);
    EXPECT_EQ(curve.front().x1, blue ? c.cylinderStartX : c.flatStartX);
    EXPECT_EQ(curve.front().y1, 143);
    EXPECT_EQ(curve.back().x2, c.surfaceX);
    EXPECT_EQ(curve.back().y2, 143 + side * 130);
    // Sample k lies at the offset (k / 100) * 130 rounded: 1.3 -> 1, 2.6 -> 3,
    // 128.7 -> 129.
    EXPECT_EQ(curve[0].y2, 143 + side * 1);
    EXPECT_EQ(curve[1].y2, 143 + side * 3);
    EXPECT_EQ(curve[98].y2, 143 + side * 129);
    for (std::size_t k = 1; k < curve.size(); ++k) {
      ASSERT_EQ(curve[k].x1, curve[k - 1].x2) << "segment " << k;
      ASSERT_EQ(curve[k].y1, curve[k - 1].y2) << "segment " << k;
    }
  }
}

TEST_P(DefaultInputCurves, UpperHalfMirrorsTheLowerOne) {
  const CurveCase& c = GetParam();
  const std::vector<Segment> segments = DrawnSegments(ParamsAtFrame(c.frame, "1,0"), c.conductor);
  for (std::size_t k = 0; k + 1 < segments.size(); k += 2) {
    const Segment& lower = segments[k];
    const Segment& upper = segments[k + 1];
    ASSERT_EQ(upper, (Segment{lower.x1, 286 - lower.y1, lower.x2, 286 - lower.y2, lower.color,
                              lower.width}))
        << "pair " << k / 2;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, DefaultInputCurves, testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileCurves, SetOnlyThePenColour) {
  RecordingCanvas canvas;
  canvas.setPenWidth(kCurvePenWidth);
  DrawProfiles(canvas, Geometry800x400(), ParamsAtFrame(3, "1,0"), Geometry::Comparison);
  for (const Call& call : canvas.calls()) {
    EXPECT_TRUE(call.op == Op::SetPenColor || call.op == Op::MoveTo || call.op == Op::LineTo ||
                call.op == Op::SetPenWidth);
    EXPECT_EQ(call.state.penWidth, kCurvePenWidth);
  }
}

TEST(ProfileCurves, NegativeRadiusDrawsNothing) {
  for (const int frame : {0, 5}) {
    RecordingCanvas canvas;
    DrawProfiles(canvas, Geometry800x400(), ParamsAtFrame(frame, "-1,0"), Geometry::Comparison);
    EXPECT_TRUE(canvas.calls().empty()) << "frame " << frame;
  }
}

// The computation refuses these radii, but leaves them in the parameters when
// it fails; drawing them must neither fail nor draw anything.
TEST(ProfileCurves, ARadiusTheComputationRefusesDrawsNothing) {
  for (const double radius :
       {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    ModelParams params = ParamsAtFrame(3, "1,0");
    params.Radius = radius;
    RecordingCanvas canvas;
    DrawProfiles(canvas, Geometry800x400(), params, Geometry::Comparison);
    EXPECT_TRUE(canvas.calls().empty()) << "radius " << radius;
  }
}

struct UniformCase {
  int frame;
  int x;  // CenterX + 360 cos(omega t), rounded
};

class NearlyUniformCurrent : public testing::TestWithParam<UniformCase> {};

// R = 0.001 mm, R/delta = 0.0034: both curves are vertical lines.
TEST_P(NearlyUniformCurrent, DrawsVerticalLines) {
  const UniformCase& c = GetParam();
  const std::vector<Segment> segments =
      DrawnSegments(ParamsAtFrame(c.frame, "0,001"), Geometry::Comparison);
  ASSERT_EQ(segments.size(), 400u);
  for (const Segment& s : segments) {
    ASSERT_EQ(s.x1, c.x);
    ASSERT_EQ(s.x2, c.x);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, NearlyUniformCurrent,
                         testing::Values(UniformCase{0, 760}, UniformCase{12, 400},
                                         UniformCase{24, 40}));

// Thick conductors: the curves hug the axis and swing out near the surface,
// never leaving the box (40..760, 13..273); 208 mm is close to the largest
// radius the model accepts (R/delta 704.4).
TEST(ProfileCurves, ThickConductorsStayInsideTheBox) {
  for (const char* radius : {"5", "208"}) {
    SCOPED_TRACE(radius);
    const std::vector<Segment> segments =
        DrawnSegments(ParamsAtFrame(0, radius), Geometry::Comparison);
    ASSERT_EQ(segments.size(), 400u);
    for (const Segment& s : segments) {
      ASSERT_TRUE(s.x1 >= 40 && s.x1 <= 760 && s.x2 >= 40 && s.x2 <= 760);
      ASSERT_TRUE(s.y1 >= 13 && s.y1 <= 273 && s.y2 >= 13 && s.y2 <= 273);
    }
    EXPECT_EQ(segments[396].x2, 760);
    EXPECT_EQ(segments[396].y2, 273);
    EXPECT_EQ(segments[397].y2, 13);
    EXPECT_EQ(segments[0].x1, 400);
  }
}

}  // namespace
}  // namespace skin::test
