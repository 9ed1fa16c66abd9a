#include "picture/plot.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/picture/recording_canvas.h"

namespace skin {
namespace {

using test::Op;
using test::RecordingCanvas;

// The area from pixel (10, 20) to pixel (110, 70).
PlotFrame Frame(PlotAxis x, PlotAxis y) { return {{10, 20, 110, 70}, x, y}; }

TEST(PlotAxis, MapsValuesToFractionsAndBack) {
  const PlotAxis linear{-2, 6, AxisScale::Linear};
  EXPECT_EQ(linear.fraction(-2), 0);
  EXPECT_EQ(linear.fraction(6), 1);
  EXPECT_EQ(linear.fraction(0), 0.25);
  EXPECT_EQ(linear.fraction(10), 1.5);
  EXPECT_EQ(linear.valueAt(0.75), 4);

  const PlotAxis log{1e-2, 1e2, AxisScale::Logarithmic};
  EXPECT_NEAR(log.fraction(1), 0.5, 4 * DBL_EPSILON);
  EXPECT_NEAR(log.fraction(10), 0.75, 4 * DBL_EPSILON);
  EXPECT_NEAR(log.fraction(1e3), 1.25, 4 * DBL_EPSILON);
  EXPECT_TRUE(std::isnan(log.fraction(0)));
  EXPECT_TRUE(std::isnan(log.fraction(-1)));
  for (const double value : {0.02, 0.5, 3.0, 77.0}) {
    EXPECT_NEAR(log.valueAt(log.fraction(value)), value, 8 * DBL_EPSILON * value) << value;
  }
}

TEST(PlotFrame, PutsXLeftToRightAndYUpwards) {
  const PlotFrame frame = Frame({0, 100}, {1, 1e4, AxisScale::Logarithmic});
  EXPECT_EQ(frame.toCanvas({0, 1}), (PointF{10, 70}));
  EXPECT_EQ(frame.toCanvas({100, 1e4}), (PointF{110, 20}));
  const PointF middle = frame.toCanvas({25, 100});
  EXPECT_EQ(middle.x, 35);
  EXPECT_NEAR(middle.y, 45, 1e-12);
  EXPECT_EQ(frame.xAt(60), 50);
}

struct TickRow {
  const char* name;
  std::vector<PlotTick> (*ticks)(double, double);
  double min;
  double max;
  std::vector<std::string> labels;
  std::vector<double> values;
};

void PrintTo(const TickRow& row, std::ostream* out) { *out << row.name; }

class PlotTicks : public testing::TestWithParam<TickRow> {};

TEST_P(PlotTicks, FallOnRoundValuesWithCommaLabels) {
  const TickRow& row = GetParam();
  std::vector<std::string> labels;
  std::vector<double> values;
  for (const PlotTick& tick : row.ticks(row.min, row.max)) {
    labels.push_back(tick.label);
    values.push_back(tick.value);
  }
  EXPECT_EQ(labels, row.labels);
  ASSERT_EQ(values.size(), row.values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_NEAR(values[i], row.values[i], 4 * DBL_EPSILON * std::fabs(row.values[i])) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, PlotTicks,
    testing::Values(
        TickRow{"decades",
                DecadeTicks,
                2e-4,
                1e5,
                {"10⁻³", "0,01", "0,1", "1", "10", "100", "1000", "10⁴", "10⁵"},
                {1e-3, 1e-2, 0.1, 1, 10, 100, 1000, 1e4, 1e5}},
        // The ends themselves are ticks when they are powers of ten.
        TickRow{"decade_ends", DecadeTicks, 0.1, 10, {"0,1", "1", "10"}, {0.1, 1, 10}},
        TickRow{"minor",
                LogMinorTicks,
                0.3,
                3,
                {"", "", "", "", "", "", "", "", ""},
                {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 2, 3}},
        TickRow{"linear_fifths",
                LinearTicks,
                0,
                1,
                {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"},
                {0, 0.2, 0.4, 0.6, 0.8, 1}},
        TickRow{
            "linear_across_zero", LinearTicks, -15, 27, {"−10", "0", "10", "20"}, {-10, 0, 10, 20}},
        TickRow{"linear_large",
                LinearTicks,
                0,
                2000,
                {"0", "500", "1000", "1500", "2000"},
                {0, 500, 1000, 1500, 2000}}),
    [](const testing::TestParamInfo<TickRow>& info) { return std::string(info.param.name); });

// Ranges no axis can show give no ticks, and so never reach a tick loop
// with an exponent of an infinity.
TEST(PlotTicks, NoneForARangeThatCannotBeShown) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<double, double>> ranges = {{0, 1},   {-1, 1}, {1, inf}, {nan, 1},
                                                         {1, nan}, {10, 1}, {5, 5},   {-inf, inf}};
  for (const auto& [min, max] : ranges) {
    EXPECT_TRUE(DecadeTicks(min, max).empty()) << min << " " << max;
    EXPECT_TRUE(LogMinorTicks(min, max).empty()) << min << " " << max;
    EXPECT_TRUE(LogTicks(min, max, {500, LabelFlow::SideBySide}).empty()) << min << " " << max;
  }
  for (const auto& [min, max] : std::vector<std::pair<double, double>>{
           {1, inf}, {nan, 1}, {10, 1}, {5, 5}, {-DBL_MAX, DBL_MAX}, {-inf, 0}}) {
    EXPECT_TRUE(LinearTicks(min, max).empty()) << min << " " << max;
  }
}

struct ThinnedRow {
  const char* name;
  double min;
  double max;
  LabelRoom room;
  int stride;  // every stride-th power of ten labelled
  int step;    // every step-th with a tick
};

void PrintTo(const ThinnedRow& row, std::ostream* out) { *out << row.name; }

class ThinnedDecades : public testing::TestWithParam<ThinnedRow> {};

// The labels are those of the powers of ten that are multiples of the
// stride, and only they; unlabelled ticks at multiples of the step between.
TEST_P(ThinnedDecades, LabelEveryStrideThPower) {
  const ThinnedRow& row = GetParam();
  std::vector<PlotTick> expected;
  for (PlotTick tick : DecadeTicks(row.min, row.max)) {
    const int power = static_cast<int>(std::lround(std::log10(tick.value)));
    if (power % row.step != 0) continue;
    if (power % row.stride != 0) tick.label.clear();
    expected.push_back(tick);
  }
  const std::vector<PlotTick> thinned = DecadeTicks(row.min, row.max, row.room);
  ASSERT_EQ(thinned.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(thinned[i].value, expected[i].value);
    EXPECT_EQ(thinned[i].label, expected[i].label) << expected[i].value;
  }
  const std::vector<PlotTick> all = DecadeTicks(row.min, row.max);
  const std::vector<PlotTick> withMinor = LogTicks(row.min, row.max, row.room);
  EXPECT_EQ(withMinor.size() > all.size(), row.stride == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ThinnedDecades,
    testing::Values(
        // 100 pixels a decade: room for every label.
        ThinnedRow{"roomy", 1e-2, 1e3, {500, LabelFlow::SideBySide}, 1, 1},
        // "10⁻³⁰⁰" is six glyphs wide: 50 pixels with the gap, over 1,4 a
        // decade; ticks 4 pixels apart or more.
        ThinnedRow{"wide_span_across", 1e-300, 1e45, {500, LabelFlow::SideBySide}, 50, 5},
        // A row of text, 14 pixels, over 1 pixel a decade.
        ThinnedRow{"wide_span_stacked", 1e-307, 1e3, {310, LabelFlow::Stacked}, 20, 5},
        ThinnedRow{"whole_double_range", 5e-324, DBL_MAX, {600, LabelFlow::SideBySide}, 100, 5}),
    [](const testing::TestParamInfo<ThinnedRow>& info) { return std::string(info.param.name); });

// A curve that leaves the area and comes back is drawn in two pieces, each
// ending exactly on the edge it crosses; the points inside stay as mapped.
TEST(PlotCurve, IsCutWhereItLeavesTheArea) {
  RecordingCanvas canvas;
  const PlotFrame frame = Frame({0, 100}, {0, 50});
  const std::vector<PointF> data = {{0, 10}, {20, 30}, {40, 70}, {60, 70}, {80, 30}, {100, 10}};
  DrawPlotCurve(canvas, frame, data, {kPureRed, 2, PenStyle::DashDot});
  const std::vector<test::Polyline> lines = canvas.polylines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<PointF>{{10, 60}, {30, 40}, {40, 20}}));
  EXPECT_EQ(lines[1].points, (std::vector<PointF>{{80, 20}, {90, 40}, {110, 60}}));
  for (const test::Polyline& line : lines) {
    EXPECT_EQ(line.color, kPureRed);
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(line.style, PenStyle::DashDot);
  }
  // The canvas is left with the plain pen the other drawing expects.
  EXPECT_EQ(canvas.state().penStyle, PenStyle::Solid);
  EXPECT_EQ(canvas.state().penWidth, 1);
}

// A logarithmic axis cannot show zero, and no axis a NaN: the curve breaks
// there and goes on from the next point it can show.
TEST(PlotCurve, BreaksAtPointsItCannotShow) {
  RecordingCanvas canvas;
  const PlotFrame frame = Frame({0, 100}, {1e-2, 1e3, AxisScale::Logarithmic});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<PointF> data = {{0, 1},  {10, 10},  {20, 0}, {30, 10},
                                    {40, 1}, {50, nan}, {60, 1}};
  DrawPlotCurve(canvas, frame, data, {});
  const std::vector<test::Polyline> lines = canvas.polylines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points.front().x, 10);
  EXPECT_EQ(lines[1].points.size(), 2u);
  EXPECT_EQ(lines[1].points.front().x, 40);
  EXPECT_EQ(lines[1].points.back().x, 50);
}

TEST(PlotCurve, EntirelyOutsideDrawsNothing) {
  RecordingCanvas canvas;
  // Left of the area, then above it.
  const std::vector<PointF> data = {{-50, 10}, {-10, 20}, {-30, 45}, {20, 60}, {90, 80}};
  DrawPlotCurve(canvas, Frame({0, 100}, {0, 50}), data, {});
  EXPECT_TRUE(canvas.polylines().empty());
}

// Grid lines at the labelled ticks only, ticks outside the box, labels set
// off the axes and aligned towards them, titles at the corners.
TEST(PlotAxes, LabelTheTicksAroundTheArea) {
  RecordingCanvas canvas;
  const PlotFrame frame = Frame({0, 100}, {1, 100, AxisScale::Logarithmic});
  PlotAxes axes;
  axes.xTicks = {{0, "0"}, {50, "50"}, {75, ""}, {120, "120"}};
  axes.yTicks = DecadeTicks(1, 100);
  axes.topTicks = {{20, "a"}};
  axes.xTitle = "x";
  axes.yTitle = "y";
  axes.topTitle = "top";
  DrawPlotAxes(canvas, frame, axes);

  std::vector<test::Segment> grid;
  std::vector<test::Segment> black;
  for (const test::Segment& s : canvas.segments())
    (s.color == kGridColor ? grid : black).push_back(s);
  EXPECT_EQ(grid, (std::vector<test::Segment>{{10, 20, 10, 70, kGridColor, 1},
                                              {60, 20, 60, 70, kGridColor, 1},
                                              {10, 70, 110, 70, kGridColor, 1},
                                              {10, 45, 110, 45, kGridColor, 1},
                                              {10, 20, 110, 20, kGridColor, 1}}));
  // x ticks (the unlabelled one shorter, the one beyond the axis left out), y ticks, the top tick.
  EXPECT_EQ(black, (std::vector<test::Segment>{{10, 70, 10, 74, kBlack, 1},
                                               {60, 70, 60, 74, kBlack, 1},
                                               {85, 70, 85, 72, kBlack, 1},
                                               {6, 70, 10, 70, kBlack, 1},
                                               {6, 45, 10, 45, kBlack, 1},
                                               {6, 20, 10, 20, kBlack, 1},
                                               {30, 16, 30, 20, kBlack, 1}}));
  std::vector<std::string> texts;
  for (const test::PlacedText& t : canvas.placedTexts()) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "50", "1", "10", "100", "a", "x", "y", "top"}));
  const std::vector<test::PlacedText> placed = canvas.placedTexts();
  EXPECT_EQ(placed[1].at, (PointF{60, 76}));
  EXPECT_EQ(placed[1].align, (TextAlign{HorizontalAlign::Center, VerticalAlign::Top}));
  EXPECT_EQ(placed[3].at, (PointF{4, 45}));
  EXPECT_EQ(placed[3].align, (TextAlign{HorizontalAlign::Right, VerticalAlign::Middle}));
  EXPECT_EQ(placed[5].at, (PointF{30, 14}));
  EXPECT_EQ(placed[5].align, (TextAlign{HorizontalAlign::Center, VerticalAlign::Bottom}));
  EXPECT_EQ(placed[6].at, (PointF{110, 70 + 6 + kPlotTextRow}));
  EXPECT_EQ(placed[6].align, (TextAlign{HorizontalAlign::Right, VerticalAlign::Top}));
  EXPECT_EQ(placed[7].at, (PointF{10, 20 - 6 - kPlotTextRow}));
  EXPECT_EQ(placed[8].at, (PointF{110, 20 - 6 - kPlotTextRow}));

  // The white area first, the black box over the grid.
  const std::vector<const test::Call*> boxes = canvas.callsOf(Op::Rectangle);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->state.brushColor, kWhite);
  EXPECT_EQ(boxes[0]->state.brushStyle, BrushStyle::Solid);
  EXPECT_EQ(boxes[1]->state.penColor, kBlack);
  EXPECT_EQ(boxes[1]->state.brushStyle, BrushStyle::Clear);
  EXPECT_EQ(boxes[1]->args, (std::vector<int>{10, 20, 110, 70}));
}

TEST(PlotLegend, DrawsASampleOfEachPenBesideItsLabel) {
  RecordingCanvas canvas;
  const std::vector<LegendEntry> entries = {{"one", {kPureRed, 2, PenStyle::Solid}},
                                            {"two", {kPureBlue, 1, PenStyle::Dot}}};
  DrawPlotLegend(canvas, {40, 30}, entries);
  const std::vector<test::Polyline> lines = canvas.polylines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<PointF>{{40, 37}, {64, 37}}));
  EXPECT_EQ(lines[0].color, kPureRed);
  EXPECT_EQ(lines[1].points, (std::vector<PointF>{{40, 51}, {64, 51}}));
  EXPECT_EQ(lines[1].style, PenStyle::Dot);
  const std::vector<test::PlacedText> texts = canvas.placedTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].at, (PointF{70, 37}));
  EXPECT_EQ(texts[0].text, "one");
  EXPECT_EQ(texts[0].color, kBlack);
  EXPECT_EQ(texts[1].at, (PointF{70, 51}));
}

}  // namespace
}  // namespace skin
