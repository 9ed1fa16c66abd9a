/*
 * Draws a tube, a conductor hollow from r/R = bore to 1, from a complex profile given at
 * kTubeRadii evenly spaced radii. The section is a colour-mapped ring with a colour bar; the
 * profile plot shows the instantaneous field and its ±|E| envelope against r/R; the response plot
 * shows R~ divided by the solid wire's R= against frequency for the solid wire, the isolated tube
 * and, when every sample has one, the coaxial outer conductor. FramePhase turns a frame number
 * into the phase that both the ring and the profile plot use. A profile with fewer than two values
 * makes both pictures show the frame's message instead.
 */
#include "picture/tube_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "model/constants.h"
#include "model/translatable.h"
#include "picture/color_scale.h"
#include "picture/frame_views.h"
#include "picture/plot.h"
#include "picture/scene.h"

namespace skin {
namespace {

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::TubePicture";

// Margin from the picture's edge for the caption and the legend's top.
constexpr int kMargin = 8;
// Room around the plots' areas at the normal text size; the labels' rows
// and widths grow with the style's text.
constexpr int kLeftRoom = 44;
constexpr int kRightRoom = 14;
constexpr int kTitleGap = 10;
constexpr int kBottomGap = 8;
constexpr int kInnerMargin = 6;
// The profile's legend stands above its area, right-aligned; in the normal
// style at the width tuned to its font, in a measured one at its texts'.
constexpr double kLegendWidth = 110;

constexpr Rgb kMarkerColor{90, 90, 90};

// Pen and brush share the colour, so the rectangle's edge is filled like its inside; the pen width
// is reset to 1 for it.
void Clear(Canvas& canvas, int width, int height, Rgb color) {
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(color);
  canvas.setPenColor(color);
  canvas.setPenWidth(1);
  canvas.rectangle(0, 0, width - 1, height - 1);
}

// One value per radius, in the frame's mode; std::norm gives the squared magnitude, so the loss is
// |value|^2.
std::vector<double> MapValues(const TubeFrame& frame) {
  std::vector<double> values;
  values.reserve(frame.profile.size());
  const double phase = FramePhase(frame.frame);
  for (const std::complex<double>& value : frame.profile) {
    switch (frame.mode) {
      case SectionMode::Instantaneous:
        values.push_back(InstantaneousField(value, phase));
        break;
      case SectionMode::Amplitude:
        values.push_back(std::abs(value));
        break;
      case SectionMode::Loss:
        values.push_back(std::norm(value));
        break;
    }
  }
  return values;
}

std::string Caption(const TubeFrame& frame, const TextLocale& locale) {
  // The caption names R when the return path is outside the tube, otherwise a.
  const std::string surface = frame.path == TubeReturn::Outside ? "R" : "a";
  switch (frame.mode) {
    case SectionMode::Instantaneous:
      return "J/|J(" + surface + ")|:  " + TimeReadout(frame.modelTime, frame.frame, locale);
    case SectionMode::Amplitude:
      return FillTemplate(
          locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture",
                                                    "|J|/|J(%1)|: амплитуда плотности тока")),
          {surface});
    case SectionMode::Loss:
      return FillTemplate(
          locale.text(kContext,
                      SKIN_TRANSLATE_NOOP("skin::TubePicture", "|J|²/|J(%1)|²: плотность потерь")),
          {surface});
  }
  // Reached only by a value outside the three modes.
  return {};
}

// Every pixel whose centre lies in the ring takes the value at its radius,
// between the two nearest radii of the profile.
void DrawRing(Canvas& canvas, const PixelBlock& box, double bore, const std::vector<double>& values,
              const ColorTable& colors, const PictureStyle& style) {
  // The box is treated as square, of side width; its inscribed circle is r/R = 1.
  const int side = box.width;
  const double half = side / 2.0;
  const double last = static_cast<double>(values.size() - 1);
  std::vector<Rgb> pixels(static_cast<std::size_t>(side) * side, style.background);
  for (int y = 0; y < side; ++y) {
    // Pixel centres scaled to -1..1; with side 200, pixel 0 gives (0.5 - 100) / 100 = -0.995.
    const double dy = (y + 0.5 - half) / half;
    for (int x = 0; x < side; ++x) {
      const double dx = (x + 0.5 - half) / half;
      const double rho = std::sqrt(dx * dx + dy * dy);
      // Pixels outside the tube or inside its bore keep the background colour.
      if (rho > 1 || rho < bore) continue;
      // Maps rho from bore..1 onto profile indices 0..last; with bore 0.5 and last 1000, rho 0.75
      // gives 500. A bore of 1 or more would divide by zero, so such a tube maps to index 0.
      const double position = bore < 1 ? (rho - bore) / (1 - bore) * last : 0;
      // Clamped to size - 2 so that below + 1 stays in range at rho = 1, where position equals
      // last; values must hold at least two entries, which DrawTubeSection checks.
      const std::size_t below = std::min(static_cast<std::size_t>(position), values.size() - 2);
      // Linear interpolation weight; at rho = 1 it is 1 with below = last - 1, giving the last
      // value exactly.
      const double share = position - static_cast<double>(below);
      pixels[static_cast<std::size_t>(y) * side + x] =
          colors(values[below] + (values[below + 1] - values[below]) * share);
    }
  }
  canvas.colorMap(box.x, box.y, box.width, box.height, pixels);
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(style.lineWidth);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.ellipse(box.x, box.y, box.x + side - 1, box.y + side - 1);
  // Inner circle's inset in pixels; with side 200 and bore 0.3 it is 70, giving a box from 70 to
  // 129.
  const int inset = static_cast<int>(std::lround(half * (1 - bore)));
  // The bore is outlined only when there is one and it spans more than one pixel.
  if (bore > 0 && side - 2 * inset > 1) {
    canvas.ellipse(box.x + inset, box.y + inset, box.x + side - 1 - inset,
                   box.y + side - 1 - inset);
  }
  // Pen width and brush style put back for the colour bar drawn afterwards.
  canvas.setPenWidth(1);
  canvas.setBrushStyle(BrushStyle::Solid);
}

PlotFrame AreaFrame(int width, int height, int topRoom, PlotAxis x, PlotAxis y,
                    const PictureStyle& style) {
  // Two text rows and a gap below the area for tick labels and the axis title.
  const int bottomRoom = 2 * PlotTextRow(style) + kBottomGap;
  return {{GrownLength(kLeftRoom, style), topRoom, width - 1 - GrownLength(kRightRoom, style),
           height - 1 - bottomRoom},
          x,
          y};
}

// Pairs by index; ys must have at least as many entries as xs.
std::vector<PointF> Points(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<PointF> points;
  points.reserve(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) points.push_back({xs[i], ys[i]});
  return points;
}

}  // namespace

std::vector<double> TubeRadii(double bore) {
  std::vector<double> radii(kTubeRadii);
  // Evenly spaced from the bore to the outer surface, matching the indices MapValues and DrawRing
  // use.
  for (int k = 0; k < kTubeRadii; ++k) radii[k] = bore + (1 - bore) * k / (kTubeRadii - 1);
  // Set exactly, as the division can leave the last radius a rounding away from 1.
  radii.back() = 1;
  return radii;
}

double FramePhase(int frame) {
  // Frames repeat every period: frame kFramesPerPeriod + 3 has the same phase as frame 3.
  const int step = frame % kFramesPerPeriod;
  return 2 * std::numbers::pi * step / kFramesPerPeriod;
}

void DrawTubeSection(Canvas& canvas, int width, int height, const TubeFrame& frame,
                     const TextLocale& locale) {
  const PictureStyle& style = frame.style;
  canvas.setTextSize(style.textSize);
  Clear(canvas, width, height, style.background);
  // The cylinder layout, so only the disc and the bar are placed.
  const SectionLayout layout = LayOutSection(width, height, Geometry::Cylinder, style);
  const ColorScale scale = ColorScaleOf(frame.mode);
  canvas.setPenColor(kBlack);
  // With fewer than two values there is no caption or ring, only the message, on the bar's top
  // row; the bar is drawn either way.
  if (frame.profile.size() < 2) {
    canvas.textOut(kMargin, layout.bar.y, frame.message);
  } else {
    canvas.textOut(kMargin, kMargin / 2, Caption(frame, locale));
    // A disc of one pixel or less is not drawn.
    if (layout.disc.width > 1) {
      DrawRing(canvas, layout.disc, frame.bore, MapValues(frame), ColorTableOf(scale), style);
    }
  }
  DrawColorBar(canvas, layout.bar, scale, locale, style);
}

void DrawTubeProfile(Canvas& canvas, int width, int height, const TubeFrame& frame,
                     const TextLocale& locale) {
  const PictureStyle& style = frame.style;
  const int row = PlotTextRow(style);
  Clear(canvas, width, height, kWhite);
  const PlotFrame plot = AreaFrame(width, height, 2 * row + kMargin,
                                   {std::min(frame.bore, 0.99), 1.0}, {-1, 1}, style);
  PlotAxes axes;
  axes.xTicks = LinearTicks(plot.x.min, plot.x.max);
  axes.yTicks = LinearTicks(plot.y.min, plot.y.max);
  axes.xTitle = "r/R";
  axes.yTitle = frame.path == TubeReturn::Outside ? "E/|E(R)|" : "E/|E(a)|";
  axes.style = style;
  DrawPlotAxes(canvas, plot, axes, locale);
  // The axes are drawn even without a profile, with the message inside the empty area.
  if (frame.profile.size() < 2) {
    canvas.textOut(plot.area.left + kInnerMargin, plot.area.top + kInnerMargin, frame.message);
    return;
  }
  // Points reads one profile value per radius, so the profile must hold kTubeRadii values.
  const std::vector<double> radii = TubeRadii(frame.bore);
  std::vector<double> envelope;
  std::vector<double> instant;
  const double phase = FramePhase(frame.frame);
  for (const std::complex<double>& value : frame.profile) {
    envelope.push_back(std::abs(value));
    instant.push_back(InstantaneousField(value, phase));
  }
  std::vector<double> below(envelope.size());
  // The envelope mirrored below the axis as the lower bound of the field.
  std::transform(envelope.begin(), envelope.end(), below.begin(), [](double v) { return -v; });
  const PlotPen envelopePen{style.wire.color, style.lineWidth, style.envelope};
  const PlotPen instantPen = CurvePen(style.wire, style);
  // Envelope first, the instantaneous curve over it.
  DrawPlotCurve(canvas, plot, Points(radii, envelope), envelopePen);
  DrawPlotCurve(canvas, plot, Points(radii, below), envelopePen);
  DrawPlotCurve(canvas, plot, Points(radii, instant), instantPen);
  const std::array<LegendEntry, 2> legend = {
      {{locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture", "E в момент t")),
        instantPen},
       {"±|E|", envelopePen}}};
  // With measured labels the legend is as wide as its texts; otherwise the fixed width.
  const double legendWidth =
      style.measuredLabels ? PlotLegendWidth(canvas, legend, row) : kLegendWidth;
  // Right-aligned at the area's right edge, above the area.
  DrawPlotLegend(canvas, {plot.area.right - legendWidth, static_cast<double>(kMargin / 2)}, legend,
                 row);
}

void DrawTubeResponse(Canvas& canvas, int width, int height, const TubeResponseData& data,
                      const TextLocale& locale) {
  const PictureStyle& style = data.style;
  const int row = PlotTextRow(style);
  Clear(canvas, width, height, kWhite);
  // Fewer than two frequencies leaves the picture blank.
  if (data.samples.size() < 2) return;
  std::vector<double> frequencies;
  std::vector<double> wire;
  std::vector<double> outside;
  std::vector<double> inside;
  for (const TubeComparison& s : data.samples) {
    frequencies.push_back(s.frequency);
    wire.push_back(s.wire.resistance);
    outside.push_back(OverWireResistance(s.outside.resistance, data.bore));
    // Only samples that have a coaxial result add to this curve.
    if (s.inside) inside.push_back(OverWireResistance(s.inside->resistance, data.bore));
  }
  double low = std::numeric_limits<double>::infinity();
  double high = 0;
  for (const std::vector<double>* curve : {&wire, &outside, &inside}) {
    for (const double value : *curve) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  // The axis spans whole decades around the values: low 0.8 and high 37 give 10^-1 to 10^2.
  const double bottom = std::floor(std::log10(low));
  // At least one decade, so equal values such as low = high = 1 still give 10^0 to 10^1.
  const double top = std::max(std::ceil(std::log10(high)), bottom + 1);
  const PlotFrame plot =
      AreaFrame(width, height, row + kTitleGap,
                {frequencies.front(), frequencies.back(), AxisScale::Logarithmic},
                {std::pow(10.0, bottom), std::pow(10.0, top), AxisScale::Logarithmic}, style);
  PlotAxes axes;
  axes.xTicks = LogTicks(plot.x.min, plot.x.max,
                         {static_cast<double>(plot.area.right - plot.area.left),
                          LabelFlow::SideBySide, style.textSize});
  axes.yTicks = LogTicks(
      plot.y.min, plot.y.max,
      {static_cast<double>(plot.area.bottom - plot.area.top), LabelFlow::Stacked, style.textSize});
  axes.xTitle = locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture", "f, Гц"));
  axes.yTitle =
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture", "R~ / R= сплошного провода"));
  axes.style = style;
  DrawPlotAxes(canvas, plot, axes, locale);
  const std::array<PointF, 2> marker = {PointF{data.markerFrequency, plot.y.max},
                                        PointF{data.markerFrequency, plot.y.min}};
  // The marker line is drawn only when the data asks for it.
  if (data.marked)
    DrawPlotCurve(canvas, plot, marker, {kMarkerColor, style.lineWidth, PenStyle::Dot});
  std::vector<LegendEntry> legend = {
      {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture", "сплошной провод")),
       CurvePen(style.wire, style)},
      {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture", "одиночная труба")),
       CurvePen(style.isolatedTube, style)}};
  // Solid wire and isolated tube take the legend's pens, so each curve matches its entry.
  DrawPlotCurve(canvas, plot, Points(frequencies, wire), legend[0].pen);
  DrawPlotCurve(canvas, plot, Points(frequencies, outside), legend[1].pen);
  // The coaxial curve and its legend entry appear only when every sample had a coaxial result, so
  // its points line up with the frequencies.
  if (inside.size() == frequencies.size()) {
    legend.push_back(
        {locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::TubePicture",
                                                   "внешний проводник коаксиальной линии")),
         CurvePen(style.coaxialOuter, style)});
    DrawPlotCurve(canvas, plot, Points(frequencies, inside), legend.back().pen);
  }
  DrawPlotLegend(canvas,
                 {plot.area.left + static_cast<double>(kInnerMargin),
                  plot.area.top + static_cast<double>(kInnerMargin)},
                 legend, row);
}

}  // namespace skin
