#include "docs/tool/field_figures.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "docs/tool/canvas_figure.h"
#include "docs/tool/decimal_text.h"
#include "docs/tool/model_values.h"
#include "model/field_profile.h"
#include "picture/plot.h"

namespace skin::docs {
namespace {

constexpr int kSamples = 200;
const double kProfileRatios[] = {0.5, 2, 5};
const double kProfilePhasesDeg[] = {0, 45, 90, 135};
const double kEnvelopeRatios[] = {0.5, 1, 2, 5, 10};

// Room around each plotting area for the tick labels and the titles, and the
// row of the legend below the panels.
constexpr int kLeftMargin = 40;
constexpr int kTopMargin = 22;
constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 36;
constexpr int kLegendRow = 18;
constexpr int kCurveWidth = 2;
const PlotPen kEnvelopePen{kBlack, 1, PenStyle::Dash};

// Field at the relative position s (-1 to 1; the field is even in s) and the
// phase omega t of the model parameters.
double FieldAt(FieldFunction field, const ModelParams& params, double s) {
  return field(std::fabs(s) * params.Radius, params);
}

// |F| at the relative position s.
double Amplitude(FieldFunction field, const ModelParams& params, double s) {
  return FieldAmplitude(field, params, std::fabs(s) * params.Radius);
}

std::string RatioValue(double ratio) { return FixedText(ratio, ratio < 10 ? 1 : 2).toStdString(); }

struct Geometry {
  FieldFunction field;
  const char* position;  // the axis across the conductor
  const char* symbol;    // its half-size
  const char* title;
  Rgb color;
};

const Geometry kSlab{PlaneFieldRatio, "x/h", "h", "пластина", kPureRed};
const Geometry kWire{CylinderFieldRatio, "r/R", "R", "провод", kPureBlue};

// Curve `index` of `count` (at most five) of one geometry: its colour from
// 40 % darker (the first) to 45 % lighter (the last), and a dash pattern of
// its own, so that the curves are told apart also in grey print. The fifth
// is dashed in a thinner pen, whose dashes are shorter.
PlotPen SeriesPen(Rgb color, int index, int count) {
  struct Line {
    PenStyle style;
    int width;
  };
  static constexpr Line kLines[] = {{PenStyle::Solid, kCurveWidth},
                                    {PenStyle::Dash, kCurveWidth},
                                    {PenStyle::Dot, kCurveWidth},
                                    {PenStyle::DashDot, kCurveWidth},
                                    {PenStyle::Dash, kCurveWidth - 1}};
  const double t = count > 1 ? -0.4 + 0.85 * index / (count - 1) : 0;
  const auto mix = [t](std::uint8_t c) {
    return static_cast<std::uint8_t>(std::lround(t < 0 ? c * (1 + t) : c + (255 - c) * t));
  };
  const Line& line = kLines[index];
  return {{mix(color.r), mix(color.g), mix(color.b)}, line.width, line.style};
}

// The phases in the geometry's colour, each in a dash pattern of its own; the
// envelope is black and dashed.
PlotPen PhasePen(const Geometry& geometry, int phase) {
  static constexpr PenStyle kDashes[] = {PenStyle::Solid, PenStyle::DashDot, PenStyle::Dot,
                                         PenStyle::Dash};
  PlotPen pen = SeriesPen(geometry.color, phase, static_cast<int>(std::size(kProfilePhasesDeg)));
  pen.style = kDashes[phase];
  return pen;
}

PlotFrame PanelFrame(int left, int width, int height, int legendRows = 1) {
  return {{left + kLeftMargin, kTopMargin, left + width - 1 - kRightMargin,
           height - 1 - legendRows * kLegendRow - kBottomMargin},
          {-1, 1, AxisScale::Linear},
          {-1, 1, AxisScale::Linear}};
}

// A legend in one row across the canvas, `height` its bottom: the entries
// side by side, each in an equal share of the width.
void DrawLegendRow(Canvas& canvas, int width, int height, const std::vector<LegendEntry>& entries) {
  const double share = static_cast<double>(width) / static_cast<double>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::array<LegendEntry, 1> entry = {entries[i]};
    DrawPlotLegend(canvas,
                   {kLeftMargin / 2.0 + share * static_cast<double>(i),
                    static_cast<double>(height - kLegendRow)},
                   entry);
  }
}

void DrawProfilePanels(QPainter& painter, const QRectF& rect, double pt, const Geometry& geometry) {
  DrawOnCanvas(painter, rect, pt, [&geometry](Canvas& canvas, int width, int height) {
    const int phases = static_cast<int>(std::size(kProfilePhasesDeg));
    const int panels = static_cast<int>(std::size(kProfileRatios));
    const int panelWidth = width / panels;
    for (int panel = 0; panel < panels; ++panel) {
      const PlotFrame frame = PanelFrame(panel * panelWidth, panelWidth, height);
      PlotAxes axes;
      axes.xTicks = LinearTicks(-1, 1);
      axes.yTicks = LinearTicks(-1, 1);
      axes.xTitle = geometry.position;
      if (panel == 0) axes.yTitle = std::string("Ez(t) / |Ėп|");
      const double ratio = kProfileRatios[panel];
      axes.topTitle = std::string(geometry.symbol) + "/δ = " + RatioValue(ratio);
      DrawPlotAxes(canvas, frame, axes);
      const ModelParams params = ParamsForRatio(ratio, 0);
      for (int i = 0; i < phases; ++i) {
        const ModelParams atPhase = AtPhase(params, kProfilePhasesDeg[i] * kDegree);
        std::vector<PointF> curve;
        for (double s : Steps(-1, 1, kSamples))
          curve.push_back({s, FieldAt(geometry.field, atPhase, s)});
        DrawPlotCurve(canvas, frame, curve, PhasePen(geometry, i));
      }
      for (double sign : {1.0, -1.0}) {
        std::vector<PointF> envelope;
        for (double s : Steps(-1, 1, kSamples))
          envelope.push_back({s, sign * Amplitude(geometry.field, params, s)});
        DrawPlotCurve(canvas, frame, envelope, kEnvelopePen);
      }
    }
    std::vector<LegendEntry> legend;
    for (int i = 0; i < phases; ++i) {
      legend.push_back({"ωt = " + std::to_string(static_cast<int>(kProfilePhasesDeg[i])) + "°",
                        PhasePen(geometry, i)});
    }
    legend.push_back({"±|Ė|/|Ėп|", kEnvelopePen});
    DrawLegendRow(canvas, width, height, legend);
  });
}

// The amplitude from the centre to the surface for each ratio, in panels side
// by side, with the ratios' legend below them: a row for each geometry, in
// its colour.
void DrawEnvelopePanels(QPainter& painter, const QRectF& rect, double pt,
                        const std::vector<Geometry>& geometries, const char* quantity) {
  DrawOnCanvas(painter, rect, pt, [&](Canvas& canvas, int width, int height) {
    const int count = static_cast<int>(std::size(kEnvelopeRatios));
    const int panels = static_cast<int>(geometries.size());
    const int panelWidth = width / panels;
    for (int panel = 0; panel < panels; ++panel) {
      const Geometry& geometry = geometries[static_cast<std::size_t>(panel)];
      PlotFrame frame = PanelFrame(panel * panelWidth, panelWidth, height, panels);
      frame.x.min = 0;
      frame.y.min = 0;
      PlotAxes axes;
      axes.xTicks = LinearTicks(0, 1);
      axes.yTicks = LinearTicks(0, 1);
      axes.xTitle = geometry.position;
      axes.yTitle = std::string("|Ė| / |Ėп|");
      if (geometries.size() > 1) axes.topTitle = geometry.title;
      DrawPlotAxes(canvas, frame, axes);
      for (int i = 0; i < count; ++i) {
        const ModelParams params = ParamsForRatio(kEnvelopeRatios[i], 0);
        std::vector<PointF> curve;
        for (double s : Steps(0, 1, kSamples))
          curve.push_back({s, Amplitude(geometry.field, params, s)});
        DrawPlotCurve(canvas, frame, curve, SeriesPen(geometry.color, i, count));
      }
    }
    for (int panel = 0; panel < panels; ++panel) {
      std::vector<LegendEntry> legend;
      for (int i = 0; i < count; ++i) {
        legend.push_back({std::string(quantity) + " = " + RatioValue(kEnvelopeRatios[i]),
                          SeriesPen(geometries[static_cast<std::size_t>(panel)].color, i, count)});
      }
      DrawLegendRow(canvas, width, height - (panels - 1 - panel) * kLegendRow, legend);
    }
  });
}

}  // namespace

void DrawSlabProfiles(QPainter& painter, const QRectF& rect, double pt) {
  DrawProfilePanels(painter, rect, pt, kSlab);
}

void DrawWireProfiles(QPainter& painter, const QRectF& rect, double pt) {
  DrawProfilePanels(painter, rect, pt, kWire);
}

void DrawSlabEnvelopes(QPainter& painter, const QRectF& rect, double pt) {
  DrawEnvelopePanels(painter, rect, pt, {kSlab}, "h/δ");
}

void DrawEnvelopes(QPainter& painter, const QRectF& rect, double pt) {
  DrawEnvelopePanels(painter, rect, pt, {kSlab, kWire}, "q");
}

}  // namespace skin::docs
