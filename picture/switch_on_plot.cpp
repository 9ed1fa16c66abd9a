/*
 * Works out and draws the switched-on current in two panels. For one instant t/tau it builds J/J=
 * across the slab and the wire, sampled evenly and again densely near the surface, with optional
 * steady AC envelopes; for the whole window it builds E/E= at the surface against log-spaced
 * instants. SwitchOnPlotFrames places both panels and takes the profiles' value axis from the
 * instant's highest value, so the frames depend on the instant. The still part is drawn first and
 * the instant's part over it; the instant's part paints no background of its own, so it needs a
 * freshly drawn still part beneath.
 */
#include "picture/switch_on_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/frequency_response.h"
#include "model/switch_on.h"
#include "model/translatable.h"

namespace skin {
namespace {

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::SwitchOnPlot";

// Room around the plotting areas at the normal text size; the labels' rows
// and widths grow with the style's text.
constexpr int kLeftRoom = 52;
constexpr int kRightRoom = 18;
constexpr int kTitleGap = 10;
// Gap in pixels between the profiles' panel and the surface field's panel.
constexpr int kPanelGap = 24;
constexpr int kInnerMargin = 6;

// Points per sampling pass: one pass across the whole conductor and one within the surface layer,
// so a profile holds up to twice this many.
constexpr int kProfileSamples = 101;
// The layer pass covers this many diffusion lengths sqrt(t/tau) in from the surface, measured in
// units of h or R.
constexpr double kLayerWidths = 6;
// Log-spaced instants on the surface field's curves.
constexpr int kSurfaceSamples = 161;

constexpr Rgb kMarkerColor{90, 90, 90};
constexpr int kDotRadius = 4;

// The surface field's axis: the wire's value at the first instant, 28,5, and
// the uniform current's 1 fit between these.
constexpr double kLowestField = 0.5;
constexpr double kHighestField = 100;

// Room above the highest value of the profiles.
constexpr double kHeadroom = 1.08;

// J/J= evenly across, and as densely again within six diffusion lengths of
// the surface, where the early profiles rise.
std::vector<PointF> Profile(Conductor conductor, double time) {
  // Start of the dense pass. At t/tau = 1e-4, sqrt is 0.01 and from = 1 - 0.06 = 0.94; from t/tau
  // = 1/36 on, 6 sqrt(t) reaches 1 and from is 0, so both passes sample the same grid.
  const double from = 1 - std::min(1.0, kLayerWidths * std::sqrt(time));
  const std::vector<double> across = SwitchOnProfile(conductor, kProfileSamples, time);
  const std::vector<double> layer = SwitchOnProfile(conductor, kProfileSamples, time, from);
  std::vector<PointF> points;
  points.reserve(across.size() + layer.size());
  // The two passes are interleaved here and put in order of position below.
  for (int i = 0; i < kProfileSamples; ++i) {
    points.push_back({GridPosition(i, kProfileSamples, 0), across[i]});
    points.push_back({GridPosition(i, kProfileSamples, from), layer[i]});
  }
  // Sorted by position so the curve runs from the centre to the surface.
  std::sort(points.begin(), points.end(),
            [](const PointF& a, const PointF& b) { return a.x < b.x; });
  // Points at the same position are merged, keeping only one of them; when from is 0 every point
  // of the two passes coincides.
  points.erase(std::unique(points.begin(), points.end(),
                           [](const PointF& a, const PointF& b) { return a.x == b.x; }),
               points.end());
  return points;
}

// The envelope at R/delta = 1/sqrt(t/tau), scaled to the transient's surface value.
std::vector<PointF> Envelope(Conductor conductor, const std::vector<PointF>& profile, double time) {
  // Example: t/tau = 0.01 gives R/delta = 10.
  const double ratio = 1 / std::sqrt(time);
  // After Profile's sort the last point is the one nearest the surface, so the profile must not be
  // empty.
  const double surface = profile.back().y;
  std::vector<PointF> points;
  points.reserve(profile.size());
  for (const PointF& p : profile)
    points.push_back({p.x, surface * SteadyAmplitudeRatio(conductor, p.x, ratio)});
  return points;
}

// The top of the profiles' value axis: a step of LinearTicks' kind above the
// highest value, so that the axis changes by steps, not at every instant.
double ProfileTop(const SwitchOnProfiles& profiles) {
  // Starting at 1 keeps the uniform line J/J= = 1 on the axis even when every profile stays below
  // it.
  double highest = 1;
  for (const auto* curve : {&profiles.slab, &profiles.wire}) {
    for (const PointF& p : *curve) highest = std::max(highest, p.y);
  }
  highest *= kHeadroom;
  // Example: a highest value of 3.2 becomes 3.456 with the headroom, its decade is 1, and the
  // first multiple at or above it gives a top of 5.
  const double decade = std::pow(10.0, std::floor(std::log10(highest)));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    if (multiple * decade >= highest) return multiple * decade;
  }
  return 10 * decade;
}

// Room below each area: two text rows plus the title gap.
int BottomRoom(const PictureStyle& style) { return 2 * PlotTextRow(style) + kTitleGap; }

void DrawBackground(Canvas& canvas, const SwitchOnFrames& frames) {
  canvas.setPenColor(kWhite);
  canvas.setBrushColor(kWhite);
  canvas.setBrushStyle(BrushStyle::Solid);
  // SwitchOnPlotFrames puts the surface area's right edge at width - 1 - kRightRoom and its bottom
  // at height - 1 - BottomRoom, so this rectangle reaches the canvas's last pixel in both
  // directions.
  canvas.rectangle(0, 0, frames.surface.area.right + kRightRoom,
                   frames.surface.area.bottom + BottomRoom(frames.style));
}

void DrawLegend(Canvas& canvas, const PlotFrame& frame, bool envelope, const PictureStyle& style,
                const TextLocale& locale) {
  std::vector<LegendEntry> legend = {
      {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::SwitchOnPlot", "пластина")),
       CurvePen(style.flat, style)},
      {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::SwitchOnPlot", "провод")),
       CurvePen(style.wire, style)},
  };
  // The third entry exists only when envelopes were computed; DrawProfiles counts the legend's
  // rows the same way.
  if (envelope) {
    legend.push_back(
        {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::SwitchOnPlot",
                                                   "амплитуда переменного тока при δ = √(t/μ₀μσ)")),
         {kBlack, style.lineWidth, style.envelope}});
  }
  DrawPlotLegend(canvas,
                 {frame.area.left + static_cast<double>(kInnerMargin),
                  frame.area.top + static_cast<double>(kInnerMargin)},
                 legend, PlotTextRow(style));
}

// The diffusion length sqrt(t/(mu0 mu sigma)) = R sqrt(t/tau) from the surface.
// Its name stands beside the line below the legend's `legendRows` rows, on
// the side towards the middle, where the curves are low.
void DrawDiffusionLength(Canvas& canvas, const PlotFrame& frame, double time, int legendRows,
                         const PictureStyle& style) {
  // The front's depth from the surface, in units of h or R.
  const double depth = std::sqrt(time);
  // No line once the front reaches the centre (t/tau of 1 or more); the negated test also skips a
  // NaN.
  if (!(depth < 1)) return;
  const std::array<PointF, 2> line = {PointF{1 - depth, frame.y.min},
                                      PointF{1 - depth, frame.y.max}};
  DrawPlotCurve(canvas, frame, line, {kMarkerColor, style.lineWidth, PenStyle::Dot});
  const double x = frame.toCanvas({1 - depth, frame.y.max}).x;
  // Below the legend's rows, so the name does not run into the legend.
  const double y = frame.area.top + 2.0 * kInnerMargin + legendRows * PlotTextRow(style);
  canvas.setPenColor(kMarkerColor);
  // Right-aligned half a margin left of the line, on the side nearer the centre.
  canvas.text({x - kInnerMargin / 2.0, y}, "√(t/μ₀μσ)",
              {HorizontalAlign::Right, VerticalAlign::Top});
  // Later texts are drawn in black.
  canvas.setPenColor(kBlack);
}

void DrawProfiles(Canvas& canvas, const SwitchOnProfiles& profiles, const PlotFrame& frame,
                  const PictureStyle& style, const TextLocale& locale) {
  PlotAxes axes;
  axes.xTicks = LinearTicks(frame.x.min, frame.x.max);
  axes.yTicks = LinearTicks(frame.y.min, frame.y.max);
  axes.xTitle = "x/h, r/R";
  axes.yTitle = "J/J₌";
  axes.style = style;
  DrawPlotAxes(canvas, frame, axes, locale);
  // The uniform density of the steady direct current, dashed as a reference.
  const std::array<PointF, 2> uniform = {PointF{0, 1}, PointF{1, 1}};
  DrawPlotCurve(canvas, frame, uniform, {kGridColor, style.lineWidth, PenStyle::Dash});
  const bool envelope = !profiles.slabEnvelope.empty();
  // Three legend rows with the envelope entry, two without it.
  DrawDiffusionLength(canvas, frame, profiles.time, envelope ? 3 : 2, style);
  // Envelopes go first so the solid transient curves lie over them.
  DrawPlotCurve(canvas, frame, profiles.slabEnvelope,
                {style.flat.color, style.lineWidth, style.envelope});
  DrawPlotCurve(canvas, frame, profiles.wireEnvelope,
                {style.wire.color, style.lineWidth, style.envelope});
  DrawPlotCurve(canvas, frame, profiles.slab, CurvePen(style.flat, style));
  DrawPlotCurve(canvas, frame, profiles.wire, CurvePen(style.wire, style));
  // Legend last, so no curve covers it.
  DrawLegend(canvas, frame, envelope, style, locale);
}

void DrawDot(Canvas& canvas, const PlotFrame& frame, PointF at, Rgb color, int radius) {
  const PointF c = frame.toCanvas(at);
  canvas.setPenColor(color);
  canvas.setBrushColor(color);
  canvas.setBrushStyle(BrushStyle::Solid);
  // Centre rounded to the nearest whole pixel before the circle's bounding box is formed.
  const int x = static_cast<int>(std::lround(c.x));
  const int y = static_cast<int>(std::lround(c.y));
  canvas.ellipse(x - radius, y - radius, x + radius, y + radius);
}

// The axes and the curves of the surface field, which do not change with the instant.
void DrawSurfaceCurves(Canvas& canvas, const SwitchOnSurfaceCurves& surface, const PlotFrame& frame,
                       const PictureStyle& style, const TextLocale& locale) {
  const double height = frame.area.bottom - frame.area.top;
  const double width = frame.area.right - frame.area.left;
  PlotAxes axes;
  // The ticks get the area's length in pixels, the way their labels are laid out and the text
  // size.
  axes.xTicks = LogTicks(frame.x.min, frame.x.max, {width, LabelFlow::SideBySide, style.textSize});
  axes.yTicks = LogTicks(frame.y.min, frame.y.max, {height, LabelFlow::Stacked, style.textSize});
  axes.xTitle = "t/τ";
  axes.yTitle =
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::SwitchOnPlot", "E/E₌ на поверхности"));
  axes.style = style;
  DrawPlotAxes(canvas, frame, axes, locale);
  DrawPlotCurve(canvas, frame, surface.slab, CurvePen(style.flat, style));
  DrawPlotCurve(canvas, frame, surface.wire, CurvePen(style.wire, style));
}

// The instant on the surface field's curves.
void DrawSurfaceInstant(Canvas& canvas, const SwitchOnProfiles& profiles, const PlotFrame& frame,
                        const PictureStyle& style) {
  // A dotted vertical line across the whole value range at the instant's t/tau.
  const std::array<PointF, 2> line = {PointF{profiles.time, frame.y.min},
                                      PointF{profiles.time, frame.y.max}};
  DrawPlotCurve(canvas, frame, line, {kMarkerColor, style.lineWidth, PenStyle::Dot});
  const int radius = GrownLength(kDotRadius, style);
  // The profile's last point is its surface value; since J is sigma E, J/J= there equals the E/E=
  // plotted, so each dot sits on its curve.
  DrawDot(canvas, frame, {profiles.time, profiles.slab.back().y}, style.flat.color, radius);
  DrawDot(canvas, frame, {profiles.time, profiles.wire.back().y}, style.wire.color, radius);
  // Pen and brush are put back for whatever is drawn next.
  canvas.setPenColor(kBlack);
  canvas.setBrushColor(kWhite);
}

}  // namespace

SwitchOnSurfaceCurves ComputeSwitchOnSurfaceCurves() {
  SwitchOnSurfaceCurves curves;
  // The same log-spaced instants for both conductors, from the window's first instant to its last.
  for (const double time : LogSpaced(kFirstSwitchOnTime, kLastSwitchOnTime, kSurfaceSamples)) {
    curves.slab.push_back({time, SwitchOnSurfaceFieldRatio(Conductor::Slab, time)});
    curves.wire.push_back({time, SwitchOnSurfaceFieldRatio(Conductor::Wire, time)});
  }
  return curves;
}

SwitchOnProfiles ComputeSwitchOnProfiles(double time, bool envelope) {
  // The envelopes stay empty unless asked for, and DrawProfiles reads an empty slab envelope as
  // "not asked for".
  SwitchOnProfiles profiles{
      time, Profile(Conductor::Slab, time), Profile(Conductor::Wire, time), {}, {}};
  if (envelope) {
    profiles.slabEnvelope = Envelope(Conductor::Slab, profiles.slab, time);
    profiles.wireEnvelope = Envelope(Conductor::Wire, profiles.wire, time);
  }
  return profiles;
}

SwitchOnFrames SwitchOnPlotFrames(const SwitchOnProfiles& profiles, int width, int height,
                                  const PictureStyle& style) {
  // Example: width 800 gives half = 388; the left area ends at 370, and the right one starts at
  // 388 + 24 + left and ends at 781.
  const int half = (width - kPanelGap) / 2;
  const int left = GrownLength(kLeftRoom, style);
  // One text row and a gap above each area.
  const int top = PlotTextRow(style) + kTitleGap;
  const int bottom = height - 1 - BottomRoom(style);
  // The profiles' axis runs from the centre (0) to the surface (1), and up to a round top taken
  // from this instant's values.
  return {{{left, top, half - kRightRoom, bottom},
           {0, 1, AxisScale::Linear},
           {0, ProfileTop(profiles), AxisScale::Linear}},
          {{half + kPanelGap + left, top, width - 1 - kRightRoom, bottom},
           {kFirstSwitchOnTime, kLastSwitchOnTime, AxisScale::Logarithmic},
           {kLowestField, kHighestField, AxisScale::Logarithmic}},
          style};
}

void DrawSwitchOnStill(Canvas& canvas, const SwitchOnSurfaceCurves& surface,
                       const SwitchOnFrames& frames, const TextLocale& locale) {
  // The text size is set before any label is measured or drawn.
  canvas.setTextSize(frames.style.textSize);
  DrawBackground(canvas, frames);
  DrawSurfaceCurves(canvas, surface, frames.surface, frames.style, locale);
}

void DrawSwitchOnInstant(Canvas& canvas, const SwitchOnProfiles& profiles,
                         const SwitchOnFrames& frames, const TextLocale& locale) {
  canvas.setTextSize(frames.style.textSize);
  DrawProfiles(canvas, profiles, frames.profiles, frames.style, locale);
  DrawSurfaceInstant(canvas, profiles, frames.surface, frames.style);
}

void DrawSwitchOnPlot(Canvas& canvas, const SwitchOnProfiles& profiles,
                      const SwitchOnSurfaceCurves& surface, const SwitchOnFrames& frames,
                      const TextLocale& locale) {
  // Still part first, since its background would cover anything drawn before it.
  DrawSwitchOnStill(canvas, surface, frames, locale);
  DrawSwitchOnInstant(canvas, profiles, frames, locale);
}

}  // namespace skin
