#include "picture/frequency_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tests/picture/recording_canvas.h"

namespace skin {
namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 450;

// The default inputs (1 mm, 50 kHz, copper) over R/delta from 0,05 to 100.
FrequencyPlotData DefaultData(bool approximations) {
  const OperatingPoint point = std::get<OperatingPoint>(ReadOperatingPoint(InputTexts{}));
  const FrequencySpan span = SpanOfRatios(point, 0.05, 100);
  return {SweepFrequencies(point, LogSpaced(span.from, span.to, 200)).points,
          ResponseAt(point.ratio, point.frequency), approximations};
}

struct Drawn {
  FrequencyPlotData data;
  PlotFrame frame;
  test::RecordingCanvas canvas;
};

void Draw(Drawn& drawn) {
  drawn.frame = FrequencyPlotFrame(drawn.data, kWidth, kHeight);
  DrawFrequencyPlot(drawn.canvas, drawn.data, drawn.frame);
}

TEST(FrequencyPlot, FrameSpansTheSamplesAndWholeDecadesOfTheirValues) {
  const FrequencyPlotData data = DefaultData(false);
  const PlotFrame frame = FrequencyPlotFrame(data, kWidth, kHeight);
  EXPECT_EQ(frame.x.min, *data.samples.front().frequency);
  EXPECT_EQ(frame.x.max, *data.samples.back().frequency);
  EXPECT_EQ(frame.x.scale, AxisScale::Logarithmic);
  // From omega Li/Rdc of the wire at R/delta = 0,05, 6,25e-4, to Rac/Rdc of
  // the slab at 100, about 100: the decades that hold them and no more.
  double low = 1e300;
  double high = 0;
  for (const ResponsePoint& p : data.samples) {
    for (const double value :
         {p.flat.resistance, p.flat.reactance, p.cylinder.resistance, p.cylinder.reactance}) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  EXPECT_EQ(frame.y.min, 1e-4);
  EXPECT_LE(frame.y.min, low);
  EXPECT_GE(frame.y.max, high);
  EXPECT_LT(frame.y.max, 10 * high);
  EXPECT_EQ(std::pow(10.0, std::round(std::log10(frame.y.max))), frame.y.max);
  EXPECT_GT(frame.area.left, 0);
  EXPECT_LT(frame.area.right, kWidth - 1);
  EXPECT_GT(frame.area.top, 0);
  EXPECT_LT(frame.area.bottom, kHeight - 1);
}

// Each exact curve is one polyline through every sample: Rac solid and
// omega Li dash-dot, the slab red and the wire blue, two pixels wide.
TEST(FrequencyPlot, DrawsTheFourExactCurves) {
  Drawn drawn{DefaultData(false), {}, {}};
  Draw(drawn);
  std::vector<test::Polyline> curves;
  for (const test::Polyline& line : drawn.canvas.polylines()) {
    if (line.width == 2 && line.points.size() == drawn.data.samples.size()) curves.push_back(line);
  }
  ASSERT_EQ(curves.size(), 4u);
  const std::vector<std::pair<Rgb, PenStyle>> pens = {{kPureRed, PenStyle::Solid},
                                                      {kPureRed, PenStyle::DashDot},
                                                      {kPureBlue, PenStyle::Solid},
                                                      {kPureBlue, PenStyle::DashDot}};
  const std::vector<double> firstValues = {drawn.data.samples.front().flat.resistance,
                                           drawn.data.samples.front().flat.reactance,
                                           drawn.data.samples.front().cylinder.resistance,
                                           drawn.data.samples.front().cylinder.reactance};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    EXPECT_EQ(curves[i].color, pens[i].first) << i;
    EXPECT_EQ(curves[i].style, pens[i].second) << i;
    EXPECT_EQ(curves[i].points.front(),
              drawn.frame.toCanvas({*drawn.data.samples.front().frequency, firstValues[i]}))
        << i;
  }
  for (const test::Polyline& line : drawn.canvas.polylines()) EXPECT_NE(line.style, PenStyle::Dot);
}

// The approximations only on request: thin black dotted lines over the
// exact curves, the low-frequency ones up to R/delta = 2, the high-frequency
// ones from 0,7 on, and a legend entry for them.
TEST(FrequencyPlot, DrawsTheApproximationsOnlyOnRequest) {
  Drawn drawn{DefaultData(true), {}, {}};
  Draw(drawn);
  const FrequencyPlotData& data = drawn.data;
  const ResponsePoint& marker = data.marker;
  const auto frequencyAt = [&](double ratio) {
    return *marker.frequency * (ratio / marker.ratio) * (ratio / marker.ratio);
  };
  int dotted = 0;
  int exactCurvesBefore = 0;
  double lowestEnd = drawn.frame.area.right;
  double highestStart = drawn.frame.area.left;
  for (const test::Polyline& line : drawn.canvas.polylines()) {
    if (line.width == 2 && line.points.size() == data.samples.size() && dotted == 0) {
      ++exactCurvesBefore;
    }
    if (line.style != PenStyle::Dot || line.width != 1 || line.points.size() < 3) continue;
    ++dotted;
    EXPECT_EQ(line.color, kBlack);
    lowestEnd = std::min(lowestEnd, line.points.back().x);
    highestStart = std::max(highestStart, line.points.front().x);
  }
  EXPECT_GE(dotted, 8);  // eight approximations, each cut where it leaves the area
  EXPECT_EQ(exactCurvesBefore, 4);
  EXPECT_LE(lowestEnd, drawn.frame.toCanvas({frequencyAt(kLowApproximationsUpTo), 1}).x + 1e-9);
  EXPECT_GE(highestStart, drawn.frame.toCanvas({frequencyAt(kHighApproximationsFrom), 1}).x - 1e-9);
  std::vector<std::string> texts;
  for (const test::PlacedText& text : drawn.canvas.placedTexts()) texts.push_back(text.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "приближения"), texts.end());

  Drawn plain{DefaultData(false), {}, {}};
  Draw(plain);
  texts.clear();
  for (const test::PlacedText& text : plain.canvas.placedTexts()) texts.push_back(text.text);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "приближения"), texts.end());
}

// A vertical line at the operating frequency across the area, and beside it
// the frequency, R/delta and the four values with the decimal comma.
TEST(FrequencyPlot, MarksTheOperatingPointWithItsValues) {
  Drawn drawn{DefaultData(false), {}, {}};
  Draw(drawn);
  const double x = drawn.frame.toCanvas({*drawn.data.marker.frequency, 1}).x;
  const std::vector<PointF> line = {{x, static_cast<double>(drawn.frame.area.top)},
                                    {x, static_cast<double>(drawn.frame.area.bottom)}};
  const std::vector<test::Polyline> lines = drawn.canvas.polylines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const test::Polyline& l) { return l.points == line; }));
  std::vector<std::pair<std::string, Rgb>> marker;
  for (const test::PlacedText& text : drawn.canvas.placedTexts()) {
    if (text.at.x == x + 5) marker.emplace_back(text.text, text.color);
  }
  EXPECT_EQ(marker, (std::vector<std::pair<std::string, Rgb>>{
                        {"f = 50000 Гц, R/δ = 3,387", kBlack},
                        {"пластина: R~/R= 3,397, ωLi/R= 3,390", kPureRed},
                        {"провод: R~/R= 1,967, ωLi/R= 1,662", kPureBlue}}));
}

// Where the curves run through the operating point's texts (a wire of
// 1E-6 mm of a conductivity of 1E-30 S/m, whose curves fill the area's
// corners), the texts stand on a pale panel drawn over the curves.
TEST(FrequencyPlot, MarkerTextsStandOnAPanelOverTheCurves) {
  InputTexts inputs;
  inputs.radius = "1E-6";
  inputs.conductivity = "1E-30";
  const OperatingPoint point = std::get<OperatingPoint>(ReadOperatingPoint(inputs));
  const FrequencySpan span = SpanOfRatios(point, 0.05, 100);
  Drawn drawn{{SweepFrequencies(point, LogSpaced(span.from, span.to, 200)).points,
               ResponseAt(point.ratio, point.frequency), false},
              {},
              {}};
  Draw(drawn);
  const std::vector<test::Call>& calls = drawn.canvas.calls();
  std::size_t lastCurve = 0;
  std::size_t panel = calls.size();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].op == test::Op::Polyline && calls[k].points.size() > 2) lastCurve = k;
    if (calls[k].op == test::Op::TranslucentFill) panel = k;
  }
  ASSERT_LT(panel, calls.size());
  EXPECT_GT(panel, lastCurve);
  const std::vector<int>& corners = calls[panel].args;
  const double x = drawn.frame.toCanvas({*drawn.data.marker.frequency, 1}).x;
  int marked = 0;
  for (const test::TextBox& box : drawn.canvas.textBoxes()) {
    if (box.text.find("R~/R= ") == std::string::npos && box.text.find("f = ") != 0) continue;
    if (box.right < x - 1 && box.left > x + 1) continue;
    ++marked;
    EXPECT_TRUE(box.left >= corners[0] && box.top >= corners[1] && box.right <= corners[2] &&
                box.bottom <= corners[3])
        << box.text;
  }
  EXPECT_EQ(marked, 3);
}

// R/delta above the area: the tick "1" stands where f = f0 / (R/delta at f0)^2.
TEST(FrequencyPlot, PutsRatioTicksAtTheirFrequencies) {
  Drawn drawn{DefaultData(false), {}, {}};
  Draw(drawn);
  const ResponsePoint& marker = drawn.data.marker;
  const double frequency = *marker.frequency / (marker.ratio * marker.ratio);
  const double x = std::lround(drawn.frame.toCanvas({frequency, 1}).x);
  std::vector<std::string> above;
  for (const test::PlacedText& text : drawn.canvas.placedTexts()) {
    if (text.align.vertical == VerticalAlign::Bottom && text.at.y < drawn.frame.area.top) {
      above.push_back(text.text);
      if (text.text == "1") {
        EXPECT_EQ(text.at.x, x);
      }
    }
  }
  EXPECT_EQ(above,
            (std::vector<std::string>{"0,1", "1", "10", "100", "R~/R=, ωLi/R=", "R/δ, h/δ"}));
}

struct NumberRow {
  double value;
  const char* text;
};

void PrintTo(const NumberRow& row, std::ostream* out) { *out << row.value; }

class ReadoutNumbers : public testing::TestWithParam<NumberRow> {};

TEST_P(ReadoutNumbers, HaveFourSignificantDigits) {
  EXPECT_EQ(ReadoutNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadoutNumbers,
                         testing::Values(NumberRow{3.39701, "3,397"}, NumberRow{50000, "50000"},
                                         NumberRow{999999, "999999"}, NumberRow{0.25, "0,2500"},
                                         NumberRow{0.0012346, "0,001235"}, NumberRow{0, "0,000"},
                                         NumberRow{1.2345e7, "1,235E+07"},
                                         NumberRow{6.25e-4, "6,250E-04"}));

TEST(FrequencyPlot, ReadoutTextNamesTheFrequencyOnlyWhenThereIsOne) {
  const ResponsePoint withFrequency = ResponseAt(1, 1000);
  EXPECT_EQ(ReadoutText(withFrequency),
            "f = 1000 Гц, R/δ = 1,000; пластина: R~/R= 1,086, ωLi/R= 0,6504; провод: R~/R= "
            "1,020, ωLi/R= 0,2474");
  EXPECT_TRUE(ReadoutText(ResponseAt(1, std::nullopt)).starts_with("R/δ = 1,000; "));
}

// Inputs at the edges of the double range give frequency spans of hundreds
// of decades and values down to the subnormals. The plot stays bounded:
// every tick label inside the canvas, none overlapping another, and few.
struct ExtremeRow {
  const char* name;
  InputTexts inputs;
  double ratioFrom;
  double ratioTo;
};

void PrintTo(const ExtremeRow& row, std::ostream* out) { *out << row.name; }

InputTexts With(std::string frequency, std::string conductivity = InputTexts{}.conductivity) {
  InputTexts inputs;
  inputs.frequency = std::move(frequency);
  inputs.conductivity = std::move(conductivity);
  return inputs;
}

// The box a tick label takes, from its anchor and alignment.
struct LabelBox {
  double left, top, right, bottom;
};

LabelBox BoxOf(const test::PlacedText& text) {
  const double width = PlotLabelWidth(text.text);
  const double height = kPlotTextRow;
  double left = text.at.x;
  if (text.align.horizontal == HorizontalAlign::Center) left -= width / 2;
  if (text.align.horizontal == HorizontalAlign::Right) left -= width;
  double top = text.at.y;
  if (text.align.vertical == VerticalAlign::Middle) top -= height / 2;
  if (text.align.vertical == VerticalAlign::Bottom) top -= height;
  return {left, top, left + width, top + height};
}

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Labels of the ticks below, beside and above the area.
bool IsTickLabel(const test::PlacedText& text) {
  const TextAlign below{HorizontalAlign::Center, VerticalAlign::Top};
  const TextAlign beside{HorizontalAlign::Right, VerticalAlign::Middle};
  const TextAlign above{HorizontalAlign::Center, VerticalAlign::Bottom};
  return text.align == below || text.align == beside || text.align == above;
}

class ExtremeInputs : public testing::TestWithParam<ExtremeRow> {};

TEST_P(ExtremeInputs, GiveABoundedPlotWithLabelsApart) {
  const ExtremeRow& row = GetParam();
  const OperatingPoint point = std::get<OperatingPoint>(ReadOperatingPoint(row.inputs));
  const FrequencySpan span = SpanOfRatios(point, row.ratioFrom, row.ratioTo);
  const ResponseSweep sweep = SweepFrequencies(point, LogSpaced(span.from, span.to, 400));
  ASSERT_FALSE(sweep.fault);
  Drawn drawn{{sweep.points, ResponseAt(point.ratio, point.frequency), true}, {}, {}};
  ASSERT_TRUE(CanPlotResponse(drawn.data));
  Draw(drawn);
  EXPECT_GT(drawn.frame.y.min, 0);
  EXPECT_LT(drawn.frame.y.min, drawn.frame.y.max);
  EXPECT_LT(drawn.canvas.calls().size(), 20000u);

  std::vector<test::PlacedText> labels;
  for (const test::PlacedText& text : drawn.canvas.placedTexts()) {
    if (IsTickLabel(text) && !text.text.empty()) labels.push_back(text);
  }
  EXPECT_GE(labels.size(), 4u);
  EXPECT_LE(labels.size(), 60u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const LabelBox box = BoxOf(labels[i]);
    EXPECT_TRUE(box.left >= 0 && box.right < kWidth && box.top >= 0 && box.bottom < kHeight)
        << labels[i].text;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(box, BoxOf(labels[j]))) << labels[i].text << " " << labels[j].text;
    }
  }
  // The marker line, where drawn, stands inside the area.
  for (const test::Polyline& line : drawn.canvas.polylines()) {
    for (const PointF& p : line.points) {
      EXPECT_TRUE(p.x >= drawn.frame.area.left && p.x <= drawn.frame.area.right);
      EXPECT_TRUE(p.y >= drawn.frame.area.top && p.y <= drawn.frame.area.bottom);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExtremeInputs,
    testing::Values(ExtremeRow{"defaults", InputTexts{}, 0.05, 100},
                    // Once an endless tick loop: values down to the subnormals.
                    ExtremeRow{"conductivity_1e_minus_30_frequency_1e_minus_300",
                               With("1E-300", "1E-30"), 0.05, 100},
                    ExtremeRow{"frequency_1e300", With("1E+300"), 0.05, 100},
                    ExtremeRow{"frequency_1e30", With("1E30"), 0.05, 100},
                    ExtremeRow{"widest_range_frequency_1e_minus_300", With("1E-300"), 0.001,
                               100000}),
    [](const testing::TestParamInfo<ExtremeRow>& info) { return std::string(info.param.name); });

TEST(FrequencyPlot, CannotPlotWithoutAPositiveValueOrARisingSpan) {
  FrequencyPlotData data = DefaultData(false);
  EXPECT_TRUE(CanPlotResponse(data));
  FrequencyPlotData reversed = data;
  std::swap(reversed.samples.front(), reversed.samples.back());
  EXPECT_FALSE(CanPlotResponse(reversed));
  data.marker = {data.marker.frequency, data.marker.ratio, {0, 0}, {0, 0}};
  for (ResponsePoint& p : data.samples) p = {p.frequency, p.ratio, {0, 0}, {0, 0}};
  EXPECT_FALSE(CanPlotResponse(data));
}

// In the lecture-hall style every text is in its size, the curves are as
// thick as it says, in its colours, and the rooms around the area grow so
// that every label stays on the canvas.
TEST(FrequencyPlot, LectureHallStyleGrowsTextLinesAndRooms) {
  Drawn drawn{DefaultData(false), {}, {}};
  drawn.data.style = kLectureHallStyle;
  Draw(drawn);
  const std::vector<test::TextBox> texts = drawn.canvas.textBoxes();
  ASSERT_FALSE(texts.empty());
  for (const test::TextBox& text : texts) {
    EXPECT_EQ(text.size, kLectureHallStyle.textSize) << text.text;
    EXPECT_GE(text.left, 0) << text.text;
    EXPECT_GE(text.top, 0) << text.text;
    EXPECT_LT(text.right, kWidth) << text.text;
    EXPECT_LT(text.bottom, kHeight) << text.text;
  }
  bool flat = false;
  bool wire = false;
  for (const test::Polyline& line : drawn.canvas.polylines()) {
    if (line.width != kLectureHallStyle.curveWidth) continue;
    flat = flat || line.color == kLectureHallStyle.flat.color;
    wire = wire || line.color == kLectureHallStyle.wire.color;
  }
  EXPECT_TRUE(flat && wire);
}

}  // namespace
}  // namespace skin
