/*
 * Checks DrawAxes against a recording canvas by reading back its calls, segments, texts and final
 * pen and brush. A fixture draws once for an 800 x 400 geometry before each test. DrawAxes also
 * writes the tick steps into the geometry it is given, so tests read them back afterwards.
 * Segments come in a fixed order: the two axes, four arrow-head strokes, then four ticks for each
 * tick index. Low pictures are drawn with DrawAxes directly and through DrawScene.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "picture/scene.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

// The 800 x 400 picture: CenterX 400, HalfSpan 360, TopMargin 10,
// GraphHalfHeight 133, AxisY 143.
SceneGeometry Geometry800x400() {
  SceneGeometry g;
  g.HalfSpan = 360;
  g.SideMargin = 20;
  g.GraphHalfHeight = 133;
  g.TopMargin = 10;
  g.CenterX = 400;
  g.AxisY = 143;
  g.WireY = 350;
  g.GeneratorRadius = 40;
  g.WaveRadius = 13;
  return g;
}

class Axes800x400 : public testing::Test {
 protected:
  // geometry_ is already filled by its member initialiser when SetUp runs, since that happens in
  // the constructor.
  void SetUp() override { DrawAxes(canvas_, geometry_); }

  RecordingCanvas canvas_;
  SceneGeometry geometry_ = Geometry800x400();
};

TEST_F(Axes800x400, SetsTheTickSteps) {
  // HalfSpan 360 over ten ticks gives 36, and GraphHalfHeight 133 over ten truncates to 13.
  EXPECT_EQ(geometry_.TickStepX, 36);
  EXPECT_EQ(geometry_.TickStepY, 13);
}

TEST_F(Axes800x400, WhiteBoxOutlinedInBlack) {
  const auto rectangles = canvas_.callsOf(Op::Rectangle);
  ASSERT_EQ(rectangles.size(), 1u);
  // Left and right are CenterX -/+ HalfSpan (40, 760), top is TopMargin 10, and bottom is AxisY +
  // GraphHalfHeight = 276.
  EXPECT_EQ(rectangles[0]->args, (std::vector<int>{40, 10, 760, 276}));
  EXPECT_EQ(rectangles[0]->state, (PenBrush{kBlack, 1, kWhite, BrushStyle::Solid}));
  // The brush style is set before anything is drawn.
  EXPECT_EQ(canvas_.calls().front().op, Op::SetBrushStyle);
}

TEST_F(Axes800x400, AxesWithArrowHeadsOf15And16Pixels) {
  const std::vector<Segment> segments = canvas_.segments();
  ASSERT_GE(segments.size(), 6u);
  const std::vector<Segment> expected = {
      {40, 143, 760, 143, kBlack, 1},  {400, 10, 400, 276, kBlack, 1},
      {745, 139, 760, 143, kBlack, 1}, {760, 143, 744, 147, kBlack, 1},
      {397, 25, 400, 10, kBlack, 1},   {400, 10, 403, 26, kBlack, 1},
  };
  // Only the first six segments are compared here; the ticks are checked below.
  EXPECT_EQ(std::vector<Segment>(segments.begin(), segments.begin() + 6), expected);
}

// Tick i of the right, left, upper and lower half-axes, in drawing order.
struct TickRow {
  int i;
  int rightX;
  int leftX;
  int upperY;
  int lowerY;
  int length;
};

// Each row follows rightX = 400 + 36i, leftX = 400 - 36i, upperY = 143 - 13i and lowerY = 143 +
// 13i, with every fifth tick 10 long. Tick 10 reaches 13 and 273 rather than the box's 10 and 276
// because the step was truncated.
const TickRow kTicks[] = {
    {1, 436, 364, 130, 156, 5},
    {2, 472, 328, 117, 169, 5},
    {3, 508, 292, 104, 182, 5},
    {4, 544, 256, 91, 195, 5},
    {5, 580, 220, 78, 208, 10},
    {6, 616, 184, 65, 221, 5},
    {7, 652, 148, 52, 234, 5},
    {8, 688, 112, 39, 247, 5},
    {9, 724, 76, 26, 260, 5},
    // The last horizontal ticks lie on the box's edges.
    {10, 760, 40, 13, 273, 10},
};

TEST_F(Axes800x400, TenTicksPerHalfAxis) {
  const std::vector<Segment> segments = canvas_.segments();
  ASSERT_EQ(segments.size(), 6u + 4 * std::size(kTicks));
  for (const TickRow& t : kTicks) {
    SCOPED_TRACE(testing::Message() << "tick " << t.i);
    // Skip the two axes and four arrow strokes, then four segments for each earlier tick.
    const auto at = segments.begin() + 6 + 4 * (t.i - 1);
    // Horizontal-axis ticks hang down from the axis, and vertical-axis ticks point left from x =
    // 400.
    const std::vector<Segment> expected = {
        {t.rightX, 143, t.rightX, 143 + t.length, kBlack, 1},
        {t.leftX, 143, t.leftX, 143 + t.length, kBlack, 1},
        {400, t.upperY, 400 - t.length, t.upperY, kBlack, 1},
        {400, t.lowerY, 400 - t.length, t.lowerY, kBlack, 1},
    };
    EXPECT_EQ(std::vector<Segment>(at, at + 4), expected);
  }
}

TEST_F(Axes800x400, LabelsAtTheirTopLeftCorners) {
  const std::vector<Text> expected = {
      {708, 163, "Ez/EzMax"},
      {407, 13, "r/R"},
      {574, 153, "0.5"},
      {211, 153, "-0.5"},
      {374, 73, "0.5"},
      {371, 203, "-0.5"},
      // The lower labels stand TopMargin higher relative to their ticks.
      {745, 153, "1.0"},
      {39, 153, "-1.0"},
      {374, 13, "1.0"},
      {371, 263, "-1.0"},
  };
  EXPECT_EQ(canvas_.texts(), expected);
  for (const Call* text : canvas_.callsOf(Op::TextOut)) {
    EXPECT_EQ(text->state.brushColor, kWhite);
    EXPECT_EQ(text->state.brushStyle, BrushStyle::Solid);
  }
}

TEST_F(Axes800x400, LeavesABlackThinPenAndASolidWhiteBrush) {
  EXPECT_EQ(canvas_.state(), (PenBrush{kBlack, 1, kWhite, BrushStyle::Solid}));
}

TEST(AxesOfALowPicture, VerticalTicksFallOntoTheAxisBelow10Pixels) {
  SceneGeometry g;
  g.HalfSpan = 14;
  g.GraphHalfHeight = 6;
  g.CenterX = 15;
  g.AxisY = 6;
  RecordingCanvas canvas;
  DrawAxes(canvas, g);
  // Six over ten truncates to zero, so every vertical tick sits at AxisY.
  ASSERT_EQ(g.TickStepY, 0);
  const std::vector<Segment> segments = canvas.segments();
  // 46 is 6 axis and arrow segments plus 4 for each of the 10 ticks.
  ASSERT_EQ(segments.size(), 46u);
  for (std::size_t k = 6; k < segments.size(); k += 4) {
    // Offsets 2 and 3 in each group are the upper and lower vertical-axis ticks.
    EXPECT_EQ(segments[k + 2].y1, 6);
    EXPECT_EQ(segments[k + 3].y1, 6);
  }
}

// In a low picture (the graph panel at its floor of 50 pixels leaves a
// 44-pixel paint box) the vertical axis leaves out the labels that would
// overlap; a picture with room keeps all four.
TEST(AxesOfALowPicture, VerticalLabelsNeverOverlap) {
  for (const int height : {30, 44, 60, 80, 100, 120, 150, 200, 400}) {
    RecordingCanvas canvas;
    SceneGeometry g;
    DrawScene(canvas, SceneState{783, height, kLight3D, false, true}, g);
    std::vector<int> tops;
    for (const Text& text : canvas.texts()) {
      const bool label =
          text.text == "0.5" || text.text == "-0.5" || text.text == "1.0" || text.text == "-1.0";
      // Labels just left of CenterX, within 40 pixels, belong to the vertical axis.
      if (label && text.x < g.CenterX && text.x > g.CenterX - 40) tops.push_back(text.y);
    }
    std::sort(tops.begin(), tops.end());
    for (std::size_t k = 1; k < tops.size(); ++k) {
      EXPECT_GE(tops[k] - tops[k - 1], 13) << "height " << height;
    }
    EXPECT_GE(tops.size(), 1u) << "height " << height;
    if (height >= 200) {
      EXPECT_EQ(tops.size(), 4u) << "height " << height;
    }
  }
}

}  // namespace
}  // namespace skin::test
