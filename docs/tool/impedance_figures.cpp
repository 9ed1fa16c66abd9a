#include "docs/tool/impedance_figures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "docs/tool/canvas_figure.h"
#include "docs/tool/model_values.h"
#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/materials.h"
#include "model/number_text.h"
#include "picture/frequency_plot.h"
#include "picture/plot.h"

namespace skin::docs {
namespace {

constexpr int kSamples = 240;
constexpr double kMinRatio = 0.1;
constexpr double kMaxRatio = 100;

// Room around the plotting area for the tick labels and the axis titles.
constexpr int kLeftMargin = 46;
constexpr int kTopMargin = 22;
constexpr int kRightMargin = 12;
constexpr int kBottomMargin = 38;
// The legend's distance from the area's edges.
constexpr int kLegendInset = 8;

constexpr int kExactWidth = 2;
// The wire's low-frequency series, 1 + q^4/48, holds a little further than
// the slab's; its figure draws it up to here.
constexpr double kWireLowApproximationUpTo = 2.5;
const PlotPen kLowLimitPen{kBlack, 1, PenStyle::Dash};
const PlotPen kHighLimitPen{kBlack, 1, PenStyle::Dot};

// Colours of the curves that belong to no geometry (the materials, the Kelvin
// functions), told apart also in grey print: blue, vermilion, bluish green,
// reddish purple, orange.
constexpr Rgb kSeriesColors[] = {
    {0, 114, 178}, {213, 94, 0}, {0, 158, 115}, {204, 121, 167}, {230, 159, 0}};

struct Line {
  std::vector<PointF> points;  // in data coordinates
  PlotPen pen;
  std::string legend;  // no legend entry when empty
};

enum class LegendCorner { TopLeft, BottomLeft, BottomRight };

struct Graph {
  PlotAxis x;
  PlotAxis y;
  PlotAxes axes;
  std::vector<Line> lines;
  LegendCorner legend = LegendCorner::TopLeft;
  int legendWidth = 0;  // pixels the widest entry takes, for a legend on the right
};

Graph NewGraph(PlotAxis x, PlotAxis y) {
  Graph graph;
  graph.x = x;
  graph.y = y;
  return graph;
}

template <typename Formula>
std::vector<PointF> Sampled(Formula formula, const std::vector<double>& at) {
  std::vector<PointF> points;
  for (double q : at) points.push_back({q, formula(q)});
  return points;
}

template <typename Formula>
std::vector<PointF> SampledLog(Formula formula, double from, double to) {
  return Sampled(formula, LogSpaced(from, to, kSamples + 1));
}

PlotAxes LogAxes(const PlotAxis& x, const PlotAxis& y) {
  PlotAxes axes;
  axes.xTicks = LogTicks(x.min, x.max);
  axes.yTicks = DecadeTicks(y.min, y.max);
  return axes;
}

void Draw(QPainter& painter, const QRectF& rect, double pt, const Graph& graph) {
  DrawOnCanvas(painter, rect, pt, [&graph](Canvas& canvas, int width, int height) {
    const PlotFrame frame{
        {kLeftMargin, kTopMargin, width - 1 - kRightMargin, height - 1 - kBottomMargin},
        graph.x,
        graph.y};
    DrawPlotAxes(canvas, frame, graph.axes);
    std::vector<LegendEntry> legend;
    for (const Line& line : graph.lines) {
      DrawPlotCurve(canvas, frame, line.points, line.pen);
      if (!line.legend.empty()) legend.push_back({line.legend, line.pen});
    }
    const PixelBox& area = frame.area;
    const double legendHeight = static_cast<double>(legend.size()) * kPlotTextRow;
    PointF corner{static_cast<double>(area.left + kLegendInset),
                  static_cast<double>(area.top + kLegendInset)};
    if (graph.legend != LegendCorner::TopLeft) corner.y = area.bottom - kLegendInset - legendHeight;
    if (graph.legend == LegendCorner::BottomRight) {
      corner.x = area.right - kLegendInset - graph.legendWidth;
    }
    DrawPlotLegend(canvas, corner, legend);
  });
}

Graph ImpedanceGraph(const char* ratioTitle) {
  Graph graph =
      NewGraph({kMinRatio, kMaxRatio, AxisScale::Logarithmic}, {1e-3, 200, AxisScale::Logarithmic});
  graph.axes = LogAxes(graph.x, graph.y);
  graph.axes.xTitle = ratioTitle;
  graph.axes.yTitle = std::string("R~/R₀, ωLi/R₀");
  graph.legend = LegendCorner::BottomRight;
  graph.legendWidth = 210;
  return graph;
}

// The exact curves of one geometry and its approximations: the low-frequency
// ones up to `lowUpTo`, the high-frequency ones from where the frequency
// window draws them on.
void AddImpedance(Graph& graph, RelativeImpedance (*exact)(double),
                  RelativeImpedance (*low)(double), RelativeImpedance (*high)(double),
                  double lowUpTo, Rgb color, const char* lowLegend, const char* highLegend) {
  const auto part = [](RelativeImpedance (*f)(double), double RelativeImpedance::*member) {
    return [f, member](double q) { return f(q).*member; };
  };
  graph.lines.push_back(
      {SampledLog(part(exact, &RelativeImpedance::resistance), kMinRatio, kMaxRatio),
       {color, kExactWidth, PenStyle::Solid},
       "R~/R₀"});
  graph.lines.push_back(
      {SampledLog(part(exact, &RelativeImpedance::reactance), kMinRatio, kMaxRatio),
       {color, kExactWidth, PenStyle::DashDot},
       "ωLi/R₀"});
  graph.lines.push_back({SampledLog(part(low, &RelativeImpedance::resistance), kMinRatio, lowUpTo),
                         kLowLimitPen, lowLegend});
  graph.lines.push_back(
      {SampledLog(part(low, &RelativeImpedance::reactance), kMinRatio, lowUpTo), kLowLimitPen, ""});
  graph.lines.push_back(
      {SampledLog(part(high, &RelativeImpedance::resistance), kHighApproximationsFrom, kMaxRatio),
       kHighLimitPen, highLegend});
  graph.lines.push_back(
      {SampledLog(part(high, &RelativeImpedance::reactance), kHighApproximationsFrom, kMaxRatio),
       kHighLimitPen, ""});
}

}  // namespace

void DrawSlabImpedance(QPainter& painter, const QRectF& rect, double pt) {
  Graph graph = ImpedanceGraph("q = h/δ");
  AddImpedance(graph, SlabImpedance, SlabImpedanceLowFrequency, SlabImpedanceHighFrequency,
               kLowApproximationsUpTo, kPureRed, "1 + 4q⁴/45,  2q²/3", "q");
  Draw(painter, rect, pt, graph);
}

void DrawWireImpedance(QPainter& painter, const QRectF& rect, double pt) {
  Graph graph = ImpedanceGraph("q = R/δ");
  AddImpedance(graph, WireImpedance, WireImpedanceLowFrequency, WireImpedanceHighFrequency,
               kWireLowApproximationUpTo, kPureBlue, "1 + q⁴/48,  q²/4",
               "q/2 + 1/4 + 3/(32q),  q/2 − 3/(32q)");
  Draw(painter, rect, pt, graph);
}

void DrawImpedanceComparison(QPainter& painter, const QRectF& rect, double pt) {
  Graph graph =
      NewGraph({kMinRatio, kMaxRatio, AxisScale::Logarithmic}, {0.8, 200, AxisScale::Logarithmic});
  graph.axes = LogAxes(graph.x, graph.y);
  graph.axes.yTicks = {{1, "1"}, {10, "10"}, {100, "100"}};
  graph.axes.xTitle = std::string("q = h/δ (пластина),  q = R/δ (провод)");
  graph.axes.yTitle = std::string("R~/R₀");
  graph.lines.push_back(
      {SampledLog([](double q) { return SlabImpedance(q).resistance; }, kMinRatio, kMaxRatio),
       {kPureRed, kExactWidth, PenStyle::Solid},
       "пластина толщиной 2h"});
  graph.lines.push_back(
      {SampledLog([](double q) { return WireImpedance(q).resistance; }, kMinRatio, kMaxRatio),
       {kPureBlue, kExactWidth, PenStyle::Solid},
       "провод радиусом R"});
  Draw(painter, rect, pt, graph);
}

void DrawKelvinFunctions(QPainter& painter, const QRectF& rect, double pt) {
  constexpr double kMaxArgument = 6;
  Graph graph = NewGraph({0, kMaxArgument, AxisScale::Linear}, {-10, 15, AxisScale::Linear});
  graph.axes.xTicks = LinearTicks(graph.x.min, graph.x.max);
  graph.axes.yTicks = LinearTicks(graph.y.min, graph.y.max);
  // A string, not a literal, is assigned to the titles: g++ 12 at -O3 warns
  // falsely (-Wrestrict) when a short literal is assigned to a string.
  graph.axes.xTitle = std::string("x");
  graph.axes.yTitle = std::string("ber x,  bei x");
  const std::vector<double> at = Steps(0, kMaxArgument, kSamples);
  graph.lines.push_back({Sampled([](double x) { return KelvinBer(x); }, at),
                         {kSeriesColors[0], kExactWidth, PenStyle::Solid},
                         "ber x"});
  graph.lines.push_back({Sampled([](double x) { return KelvinBei(x); }, at),
                         {kSeriesColors[1], kExactWidth, PenStyle::Solid},
                         "bei x"});
  graph.lines.push_back(
      {Sampled([](double x) { return std::hypot(KelvinBer(x), KelvinBei(x)); }, at), kLowLimitPen,
       "|ber x + j bei x|"});
  Draw(painter, rect, pt, graph);
}

void DrawSkinDepthChart(QPainter& painter, const QRectF& rect, double pt) {
  Graph graph = NewGraph({1, 1e9, AxisScale::Logarithmic}, {1e-4, 1e3, AxisScale::Logarithmic});
  graph.axes.xTicks = DecadeTicks(graph.x.min, graph.x.max);
  graph.axes.yTicks = DecadeTicks(graph.y.min, graph.y.max);
  graph.axes.xTitle = std::string("частота f, Гц");
  graph.axes.yTitle = std::string("глубина скин-слоя δ, мм");
  graph.legend = LegendCorner::BottomLeft;
  const PenStyle dashes[] = {PenStyle::Solid, PenStyle::Dash};
  std::size_t index = 0;
  for (const Material& material : Materials()) {
    const double conductivity = static_cast<double>(ReadNumber(material.conductivity));
    const double permeability = static_cast<double>(ReadNumber(material.permeability));
    graph.lines.push_back(
        {SampledLog([&](double f) { return SkinDepth(f, conductivity, permeability) * 1e3; }, 1,
                    std::min(graph.x.max, material.constantPermeabilityUpTo)),
         {kSeriesColors[index % std::size(kSeriesColors)], kExactWidth,
          dashes[index / std::size(kSeriesColors)]},
         std::string(material.name)});
    ++index;
  }
  Draw(painter, rect, pt, graph);
}

}  // namespace skin::docs
