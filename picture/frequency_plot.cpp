#include "picture/frequency_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "model/impedance.h"
#include "model/translatable.h"

namespace skin {
namespace {

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::FrequencyPlot";

// Room around the plotting area for the labels and titles, at the normal
// style's text size; the labels' rows and widths grow with the text.
constexpr int kLeftRoom = 52;
constexpr int kRightRoom = 18;
constexpr int kTitleGap = 10;

struct Rooms {
  int left, right, top, bottom;
};

Rooms RoomsFor(const PictureStyle& style) {
  const int row = PlotTextRow(style);
  return {kLeftRoom * style.textSize / kCanvasTextSize, kRightRoom, 2 * row + kTitleGap,
          2 * row + kTitleGap};
}
constexpr int kInnerMargin = 6;  // of the legend and the marker's texts from the area's edges
constexpr int kMarkerGap = 5;    // between the marker and its texts
// The panel under the marker's texts: its margin around them and how much
// it hides of what lies under it.
constexpr int kPanelPadding = 2;
constexpr double kReadoutPanelOpacity = 0.85;

// The decades of the value axis: those of the normal doubles.
constexpr double kLowestDecade = -307;
constexpr double kHighestDecade = 308;

constexpr Rgb kMarkerColor{90, 90, 90};
constexpr PenStyle kResistanceStyle = PenStyle::Solid;
constexpr PenStyle kReactanceStyle = PenStyle::DashDot;
constexpr PlotPen kApproximationPen{kBlack, 1, PenStyle::Dot};

// Fixed notation for values from 0,001 to below a million.
constexpr double kSmallestFixed = 1e-3;
constexpr double kLargestFixed = 1e6;
constexpr int kReadoutDigits = 4;

using Part = double RelativeImpedance::*;
using Approximation = RelativeImpedance (*)(double);

std::vector<PointF> Curve(const std::vector<ResponsePoint>& samples,
                          RelativeImpedance ResponsePoint::*geometry, Part part) {
  std::vector<PointF> points;
  points.reserve(samples.size());
  for (const ResponsePoint& s : samples) points.push_back({*s.frequency, s.*geometry.*part});
  return points;
}

std::vector<PointF> ApproximationCurve(const std::vector<ResponsePoint>& samples,
                                       Approximation approximation, Part part, bool low) {
  std::vector<PointF> points;
  for (const ResponsePoint& s : samples) {
    if (low ? s.ratio <= kLowApproximationsUpTo : s.ratio >= kHighApproximationsFrom) {
      points.push_back({*s.frequency, approximation(s.ratio).*part});
    }
  }
  return points;
}

// Over the exact curves, so that the dots show where an approximation holds.
void DrawApproximations(Canvas& canvas, const PlotFrame& frame, const FrequencyPlotData& data) {
  struct Row {
    Approximation approximation;
    bool low;
  };
  constexpr std::array<Row, 4> kRows = {{{SlabImpedanceLowFrequency, true},
                                         {SlabImpedanceHighFrequency, false},
                                         {WireImpedanceLowFrequency, true},
                                         {WireImpedanceHighFrequency, false}}};
  for (const Row& row : kRows) {
    for (const Part part : {&RelativeImpedance::resistance, &RelativeImpedance::reactance}) {
      DrawPlotCurve(canvas, frame,
                    ApproximationCurve(data.samples, row.approximation, part, row.low),
                    kApproximationPen);
    }
  }
}

void DrawExactCurves(Canvas& canvas, const PlotFrame& frame, const FrequencyPlotData& data) {
  const int width = data.style.curveWidth;
  for (const auto& [geometry, color] :
       {std::pair{&ResponsePoint::flat, data.style.flat.color},
        std::pair{&ResponsePoint::cylinder, data.style.wire.color}}) {
    DrawPlotCurve(canvas, frame, Curve(data.samples, geometry, &RelativeImpedance::resistance),
                  {color, width, kResistanceStyle});
    DrawPlotCurve(canvas, frame, Curve(data.samples, geometry, &RelativeImpedance::reactance),
                  {color, width, kReactanceStyle});
  }
}

// The names of the two conductors, as the legend and the readout give them.
std::string SlabName(const TextLocale& locale) {
  return locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::FrequencyPlot", "пластина"));
}
std::string WireName(const TextLocale& locale) {
  return locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::FrequencyPlot", "провод"));
}

std::string GeometryValues(const std::string& name, const RelativeImpedance& z,
                           const TextLocale& locale) {
  return name + ": R~/R= " + ReadoutNumber(z.resistance, locale) +
         ", ωLi/R= " + ReadoutNumber(z.reactance, locale);
}

std::string PointValues(const ResponsePoint& point, const TextLocale& locale) {
  if (!point.frequency) return "R/δ = " + ReadoutNumber(point.ratio, locale);
  return FillTemplate(
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::FrequencyPlot", "f = %1 Гц, R/δ = %2")),
      {ReadoutNumber(*point.frequency, locale), ReadoutNumber(point.ratio, locale)});
}

// The vertical line at the operating point and its values beside it, at
// the bottom of the area, where the curves of low values leave room: to the
// right of the line, or to its left in the right part of the area.
void DrawMarker(Canvas& canvas, const PlotFrame& frame, const ResponsePoint& marker,
                const PictureStyle& style, const TextLocale& locale) {
  const double x = frame.toCanvas({*marker.frequency, frame.y.min}).x;
  if (!(x >= frame.area.left && x <= frame.area.right)) return;
  const std::array<PointF, 2> line = {PointF{x, static_cast<double>(frame.area.top)},
                                      PointF{x, static_cast<double>(frame.area.bottom)}};
  canvas.setPenColor(kMarkerColor);
  canvas.polyline(line);
  const std::array<std::pair<std::string, Rgb>, 3> lines = {{
      {PointValues(marker, locale), kBlack},
      {GeometryValues(SlabName(locale), marker.flat, locale), style.flat.color},
      {GeometryValues(WireName(locale), marker.cylinder, locale), style.wire.color},
  }};
  // Measured, the texts go left wherever they would run past the area's
  // right edge.
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, canvas.textWidth(line.first));
  const bool leftward = style.measuredLabels
                            ? x + kMarkerGap + widest > frame.area.right - kInnerMargin
                            : x > (frame.area.left + 3.0 * frame.area.right) / 4;
  const TextAlign align{leftward ? HorizontalAlign::Right : HorizontalAlign::Left,
                        VerticalAlign::Bottom};
  const double textX = leftward ? x - kMarkerGap : x + kMarkerGap;
  const int row = PlotTextRow(style);
  double bottom = frame.area.bottom - kInnerMargin - (lines.size() - 1.0) * row;
  // The texts on a pale panel, so that no curve runs through them.
  const double left = leftward ? textX - widest : textX;
  canvas.translucentFill(static_cast<int>(std::floor(left)) - kPanelPadding,
                         static_cast<int>(bottom) - row - kPanelPadding,
                         static_cast<int>(std::ceil(left)) + widest + kPanelPadding,
                         static_cast<int>(bottom + (lines.size() - 1.0) * row) + kPanelPadding,
                         kWhite, kReadoutPanelOpacity);
  for (const auto& [text, color] : lines) {
    canvas.setPenColor(color);
    canvas.text({textX, bottom}, text, align);
    bottom += row;
  }
  canvas.setPenColor(kBlack);
}

LabelRoom AcrossRoom(const PlotFrame& frame, const PictureStyle& style) {
  return {static_cast<double>(frame.area.right - frame.area.left), LabelFlow::SideBySide,
          style.textSize};
}

// The ratio's decades above the area: R/delta grows as the square root of
// the frequency, f = f0 (q / q0)^2 through the operating point.
std::vector<PlotTick> RatioTicks(const PlotFrame& frame, const ResponsePoint& marker,
                                 const PictureStyle& style) {
  const auto frequencyOf = [&](double ratio) {
    const double scale = ratio / marker.ratio;
    return *marker.frequency * scale * scale;
  };
  const auto ratioOf = [&](double frequency) {
    return marker.ratio * std::sqrt(frequency) / std::sqrt(*marker.frequency);
  };
  std::vector<PlotTick> ticks =
      DecadeTicks(ratioOf(frame.x.min), ratioOf(frame.x.max), AcrossRoom(frame, style));
  for (PlotTick& tick : ticks) tick.value = frequencyOf(tick.value);
  return ticks;
}

// The smallest and the largest value of the curves that a logarithmic axis
// can show, positive and finite, over the samples and the marker.
std::optional<std::pair<double, double>> ValueRange(const FrequencyPlotData& data) {
  double low = std::numeric_limits<double>::infinity();
  double high = 0;
  const auto include = [&](const ResponsePoint& p) {
    for (const double value :
         {p.flat.resistance, p.flat.reactance, p.cylinder.resistance, p.cylinder.reactance}) {
      if (value > 0 && std::isfinite(value)) {
        low = std::min(low, value);
        high = std::max(high, value);
      }
    }
  };
  for (const ResponsePoint& sample : data.samples) include(sample);
  include(data.marker);
  if (!(high > 0)) return std::nullopt;
  return std::pair{low, high};
}

}  // namespace

bool CanPlotResponse(const FrequencyPlotData& data) {
  if (data.samples.size() < 2 || !data.marker.frequency) return false;
  const std::optional<double>& first = data.samples.front().frequency;
  const std::optional<double>& last = data.samples.back().frequency;
  if (!first || !last || !(*first > 0) || !(*first < *last) || !std::isfinite(*last)) return false;
  return ValueRange(data).has_value();
}

PlotFrame FrequencyPlotFrame(const FrequencyPlotData& data, int width, int height) {
  const auto [low, high] = ValueRange(data).value_or(std::pair{1.0, 1.0});
  const double bottomDecade =
      std::clamp(std::floor(std::log10(low)), kLowestDecade, kHighestDecade - 1);
  const double topDecade =
      std::clamp(std::ceil(std::log10(high)), bottomDecade + 1, kHighestDecade);
  const Rooms room = RoomsFor(data.style);
  return {{room.left, room.top, width - 1 - room.right, height - 1 - room.bottom},
          {*data.samples.front().frequency, *data.samples.back().frequency, AxisScale::Logarithmic},
          {std::pow(10.0, bottomDecade), std::pow(10.0, topDecade), AxisScale::Logarithmic}};
}

void DrawFrequencyPlot(Canvas& canvas, const FrequencyPlotData& data, const PlotFrame& frame,
                       const TextLocale& locale) {
  const PictureStyle& style = data.style;
  const Rooms room = RoomsFor(style);
  canvas.setPenColor(kWhite);
  canvas.setBrushColor(kWhite);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.rectangle(0, 0, frame.area.right + room.right, frame.area.bottom + room.bottom);
  PlotAxes axes;
  axes.xTicks = LogTicks(frame.x.min, frame.x.max, AcrossRoom(frame, style));
  axes.yTicks = LogTicks(frame.y.min, frame.y.max,
                         {static_cast<double>(frame.area.bottom - frame.area.top),
                          LabelFlow::Stacked, style.textSize});
  axes.topTicks = RatioTicks(frame, data.marker, style);
  axes.xTitle = locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::FrequencyPlot", "f, Гц"));
  axes.yTitle = "R~/R=, ωLi/R=";
  axes.topTitle = "R/δ, h/δ";
  axes.style = style;
  DrawPlotAxes(canvas, frame, axes, locale);

  std::vector<LegendEntry> legend = {
      {SlabName(locale), {style.flat.color, style.curveWidth, PenStyle::Solid}},
      {WireName(locale), {style.wire.color, style.curveWidth, PenStyle::Solid}},
      {"R~/R=", {kBlack, style.curveWidth, kResistanceStyle}},
      {"ωLi/R=", {kBlack, style.curveWidth, kReactanceStyle}},
  };
  if (data.approximations) {
    legend.push_back(
        {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::FrequencyPlot", "приближения")),
         kApproximationPen});
  }
  DrawPlotLegend(canvas,
                 {frame.area.left + static_cast<double>(kInnerMargin),
                  frame.area.top + static_cast<double>(kInnerMargin)},
                 legend, PlotTextRow(style));

  DrawExactCurves(canvas, frame, data);
  if (data.approximations) DrawApproximations(canvas, frame, data);
  if (data.marked) DrawMarker(canvas, frame, data.marker, style, locale);
}

void DrawReadoutLine(Canvas& canvas, const PlotFrame& frame, double frequency) {
  const std::array<PointF, 2> line = {PointF{frequency, frame.y.max},
                                      PointF{frequency, frame.y.min}};
  DrawPlotCurve(canvas, frame, line, {kMarkerColor, 1, PenStyle::Dot});
}

std::string ReadoutNumber(double value, const TextLocale& locale) {
  const double magnitude = std::fabs(value);
  if (magnitude != 0 && (magnitude < kSmallestFixed || magnitude >= kLargestFixed)) {
    return locale.exponent(value, kReadoutDigits, 2);
  }
  const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
  return locale.fixed(value, std::max(kReadoutDigits, exponent + 1),
                      std::max(0, kReadoutDigits - 1 - exponent));
}

std::string ReadoutText(const ResponsePoint& point, const TextLocale& locale) {
  return PointValues(point, locale) + "; " + GeometryValues(SlabName(locale), point.flat, locale) +
         "; " + GeometryValues(WireName(locale), point.cylinder, locale);
}

}  // namespace skin
