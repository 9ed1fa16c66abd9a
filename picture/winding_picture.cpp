/*
 * Draws the pictures of a layered winding: per-layer strips coloured by current density, the field
 * H across the row, a bar per layer of its loss ratio, and a log-log plot of the winding's
 * resistance ratio against Δ. LayOutWinding splits the canvas into one strip per layer over a
 * field band and a bar band. DrawWindingLayers samples each strip's columns once, takes the
 * density and field maxima from those samples, and passes both to DrawStrips, DrawField and
 * DrawBars before writing the caption. On the plot side, WindingPlotSpan picks the Δ range,
 * WindingPlotFrame builds log axes on it, WindingPlotRatios samples it, and DrawWindingPlot draws
 * curves for m = layers down to 1, the least-loss marker and the current point.
 */
#include "picture/winding_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "model/constants.h"
#include "model/translatable.h"
#include "model/winding.h"
#include "picture/color_scale.h"
#include "picture/frequency_plot.h"

namespace skin {
namespace {

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::WindingPicture";

// Room around the layers' picture at the normal text size: the caption above,
// the field's and the bars' labels on the left, the layers' numbers below.
constexpr int kCaptionGap = 8;
// Widened for the style by GrownLength in LayOutWinding and DrawWindingMessage, so larger text
// keeps room for the labels on the left.
constexpr int kLeftRoom = 48;
// Also the right margin of the Δ and m values when the labels are not measured.
constexpr int kRightRoom = 12;
constexpr int kBottomGap = 6;
constexpr int kBandGap = 10;  // between the strips, the field's band and the bars' band

// Shares of the height below the caption: strips, field, bars.
constexpr double kStripShare = 0.42;
// The bars take what is left, about 1 − 0.42 − 0.26 = 0.32, because the bar band runs on to the
// picture's bottom.
constexpr double kFieldShare = 0.26;

// Widths along the row, in layer widths: the insulation between two layers,
// and the room beyond the first and the last layer where H is 0 and m H1.
constexpr double kGapWidth = 0.25;
constexpr double kOuterWidth = 0.5;

// The bars reach this share of their band, leaving room for their values.
constexpr double kBarReach = 0.8;

constexpr Rgb kBarColor{178, 34, 34};
constexpr Rgb kFieldColor{0, 0, 160};
constexpr Rgb kZeroLineColor{160, 160, 160};
constexpr Rgb kOutlineColor{90, 90, 90};
constexpr Rgb kOtherCurveColor{150, 150, 150};
constexpr Rgb kOptimumColor{0, 128, 0};
// Grown with the style in DrawWindingPlot; the least-loss diamond is drawn one pixel larger than
// this.
constexpr int kMarkerRadius = 4;
constexpr int kMarkerGap = 6;

// The plot's room around its area, as the frequency plot leaves it.
constexpr int kPlotLeftRoom = 52;
// Added back when the plot's background is filled, so the fill covers the margin right of the
// area.
constexpr int kPlotRightRoom = 18;
constexpr int kPlotTitleGap = 10;

// The plot's span of Delta at least, and its samples.
constexpr double kSpanFrom = 0.05;
// WindingPlotSpan widens the span beyond these ends when the current Δ with its margin falls
// outside them.
constexpr double kSpanTo = 20;
// The Δ sample count, shared by every curve, so the DowellTerms computed once per sample serve all
// m.
constexpr int kPlotSamples = 300;

// The layers' numbers whose curves are named, besides the chosen one, when
// there are more curves than kAllCurvesNamedUpTo; up to that, all are named.
constexpr std::array kNamedCurves{1, 2, 3, 5, 10, 20};
// For example, with 10 layers only m = 10 (the chosen one) and m = 1, 2, 3, 5 are named; with 6 or
// fewer, every curve is.
constexpr int kAllCurvesNamedUpTo = 6;

// std::lround rounds halves away from zero, so 2.5 becomes 3 and −2.5 becomes −3.
int Round(double value) { return static_cast<int>(std::lround(value)); }

std::string Degrees(int frame, const TextLocale& locale) {
  // The frame wraps at kFramesPerPeriod before scaling, so the shown angle restarts every period.
  return locale.fixed(7.5L * (frame % kFramesPerPeriod), 4, 1) + "°";
}

// The phasors at the columns of one strip, s at each column's middle.
std::vector<LayerPhasors> StripPhasors(const WindingContent& content, int layer,
                                       const PixelBox& strip) {
  // One sample per pixel column at s = (c + 0.5)/columns; four columns give 0.125, 0.375, 0.625
  // and 0.875, so the samples never reach the faces s = 0 and s = 1.
  const int columns = strip.right - strip.left + 1;
  std::vector<LayerPhasors> phasors;
  phasors.reserve(columns);
  for (int c = 0; c < columns; ++c) {
    phasors.push_back(LayerPhasorsAt(content.ratio, layer, (c + 0.5) / columns));
  }
  return phasors;
}

// Instantaneous mode gives the signed value at content.phase; amplitude mode gives the
// non-negative magnitude. The choice drives the colour scale and the field band's lower limit.
double Shown(std::complex<double> phasor, const WindingContent& content) {
  return content.mode == WindingMode::Instantaneous ? AtPhase(phasor, content.phase)
                                                    : std::abs(phasor);
}

// Pen and brush take the same colour, so the outline does not differ from the fill; the brush is
// left solid.
void FillBox(Canvas& canvas, const PixelBox& box, Rgb color) {
  canvas.setPenColor(color);
  canvas.setBrushColor(color);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

// Two text rows and the title gap below the plot area; also used to size the background fill.
int PlotBottomRoom(const PictureStyle& style) { return 2 * PlotTextRow(style) + kPlotTitleGap; }

// The clear brush makes only the border appear, leaving whatever was drawn inside.
void OutlineBox(Canvas& canvas, const PixelBox& box) {
  canvas.setPenColor(kOutlineColor);
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

// Density varies only across a layer's thickness, along the strip's width, so one row of colours
// is computed per strip and repeated for its full height. phasors[k] must hold one entry per
// column of strips[k], which StripPhasors guarantees by using the same box.
void DrawStrips(Canvas& canvas, const WindingLayout& layout, const WindingContent& content,
                const std::vector<std::vector<LayerPhasors>>& phasors, double densityMax) {
  const ColorScale scale =
      content.mode == WindingMode::Instantaneous ? ColorScale::Diverging : ColorScale::Sequential;
  const ColorTable colors(scale);
  for (std::size_t k = 0; k < layout.strips.size(); ++k) {
    const PixelBox& strip = layout.strips[k];
    const int width = strip.right - strip.left + 1;
    const int height = strip.bottom - strip.top + 1;
    // A strip squeezed to zero width or height by a narrow or short canvas is skipped; its phasor
    // vector is still present, so the indices stay aligned.
    if (width < 1 || height < 1) continue;
    std::vector<Rgb> row(width);
    for (int c = 0; c < width; ++c)
      row[c] = colors(Shown(phasors[k][c].density, content) / densityMax);
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Rows are stacked one after another, so the buffer is row-major and width·height long, as
    // colorMap is given.
    for (int r = 0; r < height; ++r) pixels.insert(pixels.end(), row.begin(), row.end());
    canvas.colorMap(strip.left, strip.top, width, height, pixels);
    OutlineBox(canvas, strip);
  }
}

// H/H1 along the row: 0 before the first layer, k H1 in the gap after
// layer k, and the layer's own profile inside it.
void DrawField(Canvas& canvas, const WindingLayout& layout, const WindingContent& content,
               const std::vector<std::vector<LayerPhasors>>& phasors, double fieldMax,
               const TextLocale& locale) {
  const PixelBox& band = layout.fieldBand;
  FillBox(canvas, band, kWhite);
  const bool instantaneous = content.mode == WindingMode::Instantaneous;
  // Instantaneous values are signed, so the scale runs from −fieldMax to fieldMax with zero in the
  // middle; amplitudes run from 0, with zero on the band's bottom.
  const double low = instantaneous ? -fieldMax : 0;
  const auto yOf = [&](double value) {
    // Example: band top 100, bottom 200, fieldMax 3, instantaneous: value 0 maps to 200 − 3/6·100
    // = 150, and 3 maps to 100.
    return band.bottom - (value - low) / (fieldMax - low) * (band.bottom - band.top);
  };
  canvas.setPenColor(kZeroLineColor);
  const std::array<PointF, 2> zero{PointF{double(band.left), yOf(0)},
                                   PointF{double(band.right), yOf(0)}};
  canvas.polyline(zero);

  std::vector<PointF> line;
  // Between layers, H/H1 equals the number of layers already passed, a real value, so it goes
  // through Shown as a phasor with zero phase.
  const auto outside = [&](int layer) { return Shown(std::complex<double>(layer), content); };
  // The curve starts at 0 on the band's left, before the first layer.
  line.push_back({double(band.left), yOf(outside(0))});
  for (std::size_t k = 0; k < layout.strips.size(); ++k) {
    const PixelBox& strip = layout.strips[k];
    const int layer = static_cast<int>(k) + 1;
    // Points on each strip's two edges carry the exact gap values, because the column samples lie
    // half a pixel inside and never reach the faces.
    line.push_back({double(strip.left), yOf(outside(layer - 1))});
    const int width = strip.right - strip.left + 1;
    for (int c = 0; c < width; ++c) {
      line.push_back({strip.left + c + 0.5, yOf(Shown(phasors[k][c].field, content))});
    }
    line.push_back({strip.right + 1.0, yOf(outside(layer))});
  }
  // After the last layer the field stays at m·H1 up to the band's right edge.
  line.push_back({double(band.right), yOf(outside(content.layers))});
  canvas.setPenColor(kFieldColor);
  // The curve uses the thicker curve width; the line width is restored for the outline and what
  // follows.
  canvas.setPenWidth(content.style.curveWidth);
  canvas.polyline(line);
  canvas.setPenWidth(content.style.lineWidth);
  OutlineBox(canvas, band);

  // The scale's top, its bottom where the band has room for two rows, and
  // its zero between them where it has room for three.
  canvas.setPenColor(kBlack);
  const double left = band.left - 4.0;
  const int row = canvas.textHeight();
  // The number of text rows that fit in the band, which decides how many scale labels are written.
  const int rows = (band.bottom - band.top) / row;
  // In amplitude mode, zero is the band's bottom and is always labelled; in instantaneous mode it
  // sits mid-band, so it is labelled only when three rows fit.
  if (!instantaneous || rows >= 3)
    canvas.text({left, yOf(0)}, "0", {HorizontalAlign::Right, VerticalAlign::Middle});
  // When no column's field exceeded the outer value m, the top is written as the plain integer m.
  const std::string top =
      fieldMax == content.layers ? std::to_string(content.layers) : ReadoutNumber(fieldMax, locale);
  canvas.text({left, yOf(fieldMax)}, top, {HorizontalAlign::Right, VerticalAlign::Top});
  if (instantaneous && rows >= 2) {
    canvas.text({left, yOf(-fieldMax)}, "−" + top, {HorizontalAlign::Right, VerticalAlign::Bottom});
  }
  // The band's title on a patch of the band's white, over the curve.
  const std::string title = locale.text(
      kContext, instantaneous ? SKIN_TRANSLATE_NOOP("skin::WindingPicture", "H/H₁ в этот момент")
                              : SKIN_TRANSLATE_NOOP("skin::WindingPicture", "|H|/H₁, амплитуда"));
  // The white patch ends at the band's inner edge, even when the title is wider than the band.
  const int titleRight = std::min(band.right - 1, band.left + 5 + canvas.textWidth(title));
  FillBox(canvas,
          {band.left + 1, band.top + 1, titleRight, std::min(band.bottom - 1, band.top + row)},
          kWhite);
  canvas.setPenColor(kFieldColor);
  canvas.text({band.left + 4.0, band.top + 2.0}, title,
              {HorizontalAlign::Left, VerticalAlign::Top});
}

// F_k of each layer as a bar under the layer, with its value when it fits,
// and F_R, their mean, as a dashed line across.
void DrawBars(Canvas& canvas, const WindingLayout& layout, const WindingContent& content,
              const TextLocale& locale) {
  const PixelBox& band = layout.barBand;
  FillBox(canvas, band, kWhite);
  // Gives one factor per layer, matching layout.strips by index; the code needs at least one
  // layer, because the maximum below dereferences the first element.
  const std::vector<double> factors = LayerResistanceRatios(content.ratio, content.layers);
  const double factor = WindingResistanceRatio(content.ratio, content.layers);
  // The highest bar leaves the band's title and its own value a row each
  // above it.
  const double height = band.bottom - band.top;
  const int row = TextRow(canvas);
  // Example: a 100 px band with 14 px rows gives (100 − 28 − 4)/100 = 0.68; a 300 px band would
  // give 0.89, capped at 0.8; a very short band stops at 0.1.
  const double reach = std::clamp((height - 2.0 * row - 4) / height, 0.1, kBarReach);
  // The value at the band's top, chosen so that the largest factor reaches `reach` of the height.
  const double top = *std::max_element(factors.begin(), factors.end()) / reach;
  const auto yOf = [&](double value) { return band.bottom - value / top * height; };
  const double meanY = yOf(factor);
  for (std::size_t k = 0; k < factors.size(); ++k) {
    const PixelBox& strip = layout.strips[k];
    FillBox(canvas, {strip.left, Round(yOf(factors[k])), strip.right, band.bottom}, kBarColor);
    const std::string value = ReadoutNumber(factors[k], locale);
    const double middle = (strip.left + strip.right) / 2.0;
    canvas.setPenColor(kBlack);
    // A value is written only if it is at most 4 px wider than its bar, letting it overhang by 2
    // px on each side.
    if (content.valuesShown && canvas.textWidth(value) <= strip.right - strip.left + 4) {
      // A value the line of the mean would strike goes just above the line.
      double bottom = yOf(factors[k]) - 2;
      // The test catches a text span from bottom − row to bottom that touches the mean line within
      // a pixel; such a value is lifted to sit 2 px above the line.
      if (bottom - row <= meanY + 1 && bottom >= meanY - 1) bottom = meanY - 2;
      canvas.text({middle, bottom}, value, {HorizontalAlign::Center, VerticalAlign::Bottom});
    }
    // Layers are numbered from 1 below the band, under their own bars.
    canvas.text({middle, band.bottom + 3.0}, std::to_string(k + 1),
                {HorizontalAlign::Center, VerticalAlign::Top});
  }
  canvas.setPenColor(kBlack);
  if (content.valuesShown) {
    canvas.setPenStyle(PenStyle::Dash);
    const std::array<PointF, 2> mean{PointF{double(band.left), meanY},
                                     PointF{double(band.right), meanY}};
    canvas.polyline(mean);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.text({band.left - 4.0, meanY},
                locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::WindingPicture", "ср.")),
                {HorizontalAlign::Right, VerticalAlign::Middle});
  }
  OutlineBox(canvas, band);
  canvas.setPenColor(kBarColor);
  if (content.valuesShown) {
    canvas.text({band.left + 4.0, band.top + 2.0},
                FillTemplate(locale.text(kContext, SKIN_TRANSLATE_NOOP(
                                                       "skin::WindingPicture",
                                                       "потери слоя / потери при постоянном токе; "
                                                       "обмотка (среднее): R~/R= = %1")),
                             {ReadoutNumber(factor, locale)}),
                {HorizontalAlign::Left, VerticalAlign::Top});
  }
  canvas.setPenColor(kBlack);
  // Labels the row of layer numbers, set right-aligned left of the band on the same line.
  canvas.text({band.left - 4.0, band.bottom + 3.0},
              locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::WindingPicture", "слой")),
              {HorizontalAlign::Right, VerticalAlign::Top});
}

// Where F_R of `layers` layers crosses the plot at Delta.
PointF CurvePoint(const PlotFrame& frame, double ratio, int layers) {
  // The point is in canvas pixels; Inside then decides whether it lies within the plot area.
  return frame.toCanvas({ratio, WindingResistanceRatio(ratio, layers)});
}

// The area's edges count as inside.
bool Inside(const PlotFrame& frame, PointF at) {
  return at.x >= frame.area.left && at.x <= frame.area.right && at.y >= frame.area.top &&
         at.y <= frame.area.bottom;
}

}  // namespace

WindingLayout LayOutWinding(int width, int height, int layers, const PictureStyle& style) {
  WindingLayout layout;
  const int row = PlotTextRow(style);
  const int left = GrownLength(kLeftRoom, style);
  const int right = width - 1 - kRightRoom;
  // Measured labels put the Δ and m values on a second caption row, so the strips start one row
  // lower.
  const int top = (style.measuredLabels ? 2 : 1) * row + kCaptionGap;
  const int bottom = height - 1 - row - kBottomGap;
  // Example: height 400, row 16, unmeasured labels: top 24, bottom 377, rows 333; strips end at
  // 164, the field band runs 174 to 261, and the bars 271 to 377. The max with 0 keeps bands from
  // turning inside out on a tiny canvas.
  const double rows = std::max(0, bottom - top - 2 * kBandGap);
  const int stripBottom = top + Round(rows * kStripShare);
  const int fieldTop = stripBottom + kBandGap;
  const int fieldBottom = fieldTop + Round(rows * kFieldShare);
  layout.fieldBand = {left, fieldTop, right, fieldBottom};
  layout.barBand = {left, fieldBottom + kBandGap, right, bottom};
  // Example: 540 px across and 3 layers give 3 + 0.5 + 1 = 4.5 units of 120 px; the strips start
  // at 108, 258 and 408, each 120 px wide.
  const double unit = (right - left + 1) / (layers + (layers - 1) * kGapWidth + 2 * kOuterWidth);
  for (int k = 0; k < layers; ++k) {
    const double start = left + unit * (kOuterWidth + k * (1 + kGapWidth));
    // Each edge is rounded on its own from the exact start, so rounding errors do not build up
    // from layer to layer.
    layout.strips.push_back({Round(start), top, Round(start + unit) - 1, stripBottom});
  }
  return layout;
}

void DrawWindingLayers(Canvas& canvas, int width, int height, const WindingContent& content,
                       const TextLocale& locale) {
  const PictureStyle& style = content.style;
  // Text size, pen width and pen style are reset first, so earlier drawing on the canvas does not
  // carry into this picture.
  canvas.setTextSize(style.textSize);
  canvas.setPenWidth(1);
  canvas.setPenStyle(PenStyle::Solid);
  FillBox(canvas, {0, 0, width - 1, height - 1}, style.background);
  canvas.setPenWidth(style.lineWidth);
  const WindingLayout layout = LayOutWinding(width, height, content.layers, style);

  std::vector<std::vector<LayerPhasors>> phasors;
  double densityMax = 0;
  // Starts at m, the outer gap's field, so the scale always covers the field beyond the last
  // layer, even where the layers' profiles stay lower.
  double fieldMax = content.layers;
  for (std::size_t k = 0; k < layout.strips.size(); ++k) {
    const int layer = static_cast<int>(k) + 1;
    phasors.push_back(StripPhasors(content, layer, layout.strips[k]));
    // The column samples miss the faces, so density is also taken at depths 0 and 1; that keeps
    // the colour scale's end at the true extreme.
    for (const double depth : {0.0, 1.0}) {
      densityMax =
          std::max(densityMax, std::abs(LayerPhasorsAt(content.ratio, layer, depth).density));
    }
    for (const LayerPhasors& p : phasors.back()) {
      densityMax = std::max(densityMax, std::abs(p.density));
      fieldMax = std::max(fieldMax, std::abs(p.field));
    }
  }
  // The bands come first and the caption after, so the caption is drawn over them.
  DrawStrips(canvas, layout, content, phasors, densityMax);
  DrawField(canvas, layout, content, phasors, fieldMax, locale);
  DrawBars(canvas, layout, content, locale);

  canvas.setPenColor(kBlack);
  const std::string caption =
      content.mode == WindingMode::Instantaneous
          ? FillTemplate(locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::WindingPicture",
                                                                   "J/Jmax: ωt = %1, кадр %2")),
                         {Degrees(content.frame, locale), std::to_string(content.frame)})
          : locale.text(kContext,
                        SKIN_TRANSLATE_NOOP("skin::WindingPicture", "|J|/Jmax, амплитуда"));
  const double captionLeft = layout.fieldBand.left;
  canvas.text({captionLeft, 4.0}, caption, {HorizontalAlign::Left, VerticalAlign::Top});
  const std::string values =
      "Δ = " + ReadoutNumber(content.ratio, locale) + ", m = " + std::to_string(content.layers);
  // The same choice as LayOutWinding's top: a second row under the caption, or right-aligned on
  // the caption's own row.
  if (style.measuredLabels) {
    canvas.text({captionLeft, 4.0 + PlotTextRow(style)}, values,
                {HorizontalAlign::Left, VerticalAlign::Top});
  } else {
    canvas.text({double(width - 1 - kRightRoom), 4.0}, values,
                {HorizontalAlign::Right, VerticalAlign::Top});
  }
  canvas.setPenWidth(1);
}

// Uses the same background and left room as the layers' picture, so swapping one for the other
// keeps the text's place.
void DrawWindingMessage(Canvas& canvas, int width, int height, const std::string& message,
                        const PictureStyle& style) {
  canvas.setTextSize(style.textSize);
  canvas.setPenWidth(1);
  canvas.setPenStyle(PenStyle::Solid);
  FillBox(canvas, {0, 0, width - 1, height - 1}, style.background);
  canvas.setPenColor(kBlack);
  canvas.text({double(GrownLength(kLeftRoom, style)), 4.0}, message,
              {HorizontalAlign::Left, VerticalAlign::Top});
}

RatioSpan WindingPlotSpan(double ratio) {
  // The span covers at least kSpanFrom to kSpanTo and widens by kSpanMargin around the current Δ
  // when it lies near or past either end.
  return {std::min(kSpanFrom, ratio / kSpanMargin), std::max(kSpanTo, ratio * kSpanMargin)};
}

PlotFrame WindingPlotFrame(const WindingContent& content, int width, int height) {
  const RatioSpan span = WindingPlotSpan(content.ratio);
  // The y axis runs from 1 to the next whole decade above the ratio at the span's right end, and
  // at least 10: 350 gives 1000, and 5 gives 10.
  const double largest = WindingResistanceRatio(span.to, content.layers);
  const double topDecade = std::max(1.0, std::ceil(std::log10(largest)));
  const PictureStyle& style = content.style;
  return {{GrownLength(kPlotLeftRoom, style), PlotTextRow(style) + kPlotTitleGap,
           width - 1 - kPlotRightRoom, height - 1 - PlotBottomRoom(style)},
          {span.from, span.to, AxisScale::Logarithmic},
          {1, std::pow(10.0, topDecade), AxisScale::Logarithmic}};
}

std::vector<double> WindingPlotRatios(const PlotFrame& frame) {
  std::vector<double> ratios(kPlotSamples);
  for (int i = 0; i < kPlotSamples; ++i)
    ratios[i] = frame.x.valueAt(static_cast<double>(i) / (kPlotSamples - 1));
  return ratios;
}

void DrawWindingPlot(Canvas& canvas, const WindingContent& content, const PlotFrame& frame,
                     const TextLocale& locale) {
  const PictureStyle& style = content.style;
  const int row = PlotTextRow(style);
  canvas.setPenWidth(1);
  canvas.setPenStyle(PenStyle::Solid);
  // The white fill starts at the canvas origin and reaches through the right and bottom margins,
  // covering the labels' room as well.
  FillBox(canvas,
          {0, 0, frame.area.right + kPlotRightRoom, frame.area.bottom + PlotBottomRoom(style)},
          kWhite);
  PlotAxes axes;
  // The x labels sit side by side along the width; the y labels are stacked along the height.
  axes.xTicks =
      LogTicks(frame.x.min, frame.x.max,
               {double(frame.area.right - frame.area.left), LabelFlow::SideBySide, style.textSize});
  axes.yTicks =
      LogTicks(frame.y.min, frame.y.max,
               {double(frame.area.bottom - frame.area.top), LabelFlow::Stacked, style.textSize});
  axes.xTitle = "Δ = √η·d/δ";
  axes.yTitle = locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::WindingPicture", "R~/R= обмотки"));
  axes.style = style;
  DrawPlotAxes(canvas, frame, axes, locale);

  const std::vector<double> ratios = WindingPlotRatios(frame);
  std::vector<DowellTerms> terms(kPlotSamples);
  for (int i = 0; i < kPlotSamples; ++i) terms[i] = DowellTermsAt(ratios[i]);
  // Each name stands above the end of its curve, or, where the name of the
  // curve above it is in the way, just below that name.
  double lastLabelY = frame.area.top - 1.0;
  struct CurveName {
    std::string text;
    double bottom;
    bool chosen;
  };
  std::vector<CurveName> names;
  // Going from the chosen m downward, each later name is pushed at least a row below the previous
  // one by lastLabelY.
  for (int m = content.layers; m >= 1; --m) {
    // m = 1 gives 0 (the skin term alone), m = 2 gives 2, and m = 3 gives 16/3.
    const double weight = 2.0 * (double(m) * m - 1) / 3;
    std::vector<PointF> curve(kPlotSamples);
    for (int i = 0; i < kPlotSamples; ++i) {
      curve[i] = {ratios[i], terms[i].skin + weight * terms[i].proximity};
    }
    const bool chosen = m == content.layers;
    // The chosen curve is black and thick; the others are grey, in the style's comparison pen.
    DrawPlotCurve(canvas, frame, curve,
                  chosen ? PlotPen{kBlack, style.curveWidth, PenStyle::Solid}
                         : PlotPen{kOtherCurveColor, style.lineWidth, style.comparison});
    const bool named = chosen || content.layers <= kAllCurvesNamedUpTo ||
                       std::find(kNamedCurves.begin(), kNamedCurves.end(), m) != kNamedCurves.end();
    const PointF end = frame.toCanvas(curve.back());
    const double labelY = std::max(end.y - 1, lastLabelY + row);
    // A name is dropped when its curve ends outside the area, or when stacking would push it below
    // the area.
    if (named && Inside(frame, end) && labelY <= frame.area.bottom) {
      names.push_back({"m = " + std::to_string(m), labelY, chosen});
      lastLabelY = labelY;
    }
  }
  // The names over every curve, each on a patch of the plot's white.
  for (const CurveName& name : names) {
    const int right = frame.area.right - 1;
    FillBox(canvas,
            {right - 3 - canvas.textWidth(name.text), Round(name.bottom) - row + 1, right,
             Round(name.bottom)},
            kWhite);
    canvas.setPenColor(name.chosen ? kBlack : kOutlineColor);
    canvas.text({frame.area.right - 3.0, name.bottom}, name.text,
                {HorizontalAlign::Right, VerticalAlign::Bottom});
  }

  const int radius = GrownLength(kMarkerRadius, style);
  // The least-loss marker appears only where the optimum's point falls inside the plot.
  const double optimum = OptimumWindingRatio(content.layers);
  const PointF best = CurvePoint(frame, optimum, content.layers);
  // The name's box is kept so the current point's values can step around it below.
  std::optional<std::array<double, 4>> optimumName;  // left, top, right, bottom
  if (Inside(frame, best)) {
    canvas.setPenColor(kOptimumColor);
    canvas.setPenWidth(style.lineWidth);
    canvas.setPenStyle(PenStyle::Dot);
    const std::array<PointF, 2> line{PointF{best.x, double(frame.area.top)},
                                     PointF{best.x, double(frame.area.bottom)}};
    canvas.polyline(line);
    canvas.setPenStyle(PenStyle::Solid);
    // A diamond one pixel beyond the radius, closed by repeating its first point.
    const std::array<PointF, 5> diamond{
        PointF{best.x, best.y - radius - 1}, PointF{best.x + radius + 1, best.y},
        PointF{best.x, best.y + radius + 1}, PointF{best.x - radius - 1, best.y},
        PointF{best.x, best.y - radius - 1}};
    canvas.setPenWidth(style.curveWidth);
    canvas.polyline(diamond);
    canvas.setPenWidth(1);
    // The name goes left of the line where it would run past the plot's edge.
    const std::string name = FillTemplate(
        locale.text(kContext,
                    SKIN_TRANSLATE_NOOP("skin::WindingPicture", "наименьшее R~/Δ: Δ = %1")),
        {ReadoutNumber(optimum, locale)});
    // The name stays right of the line when it ends within the area; otherwise it goes to the
    // left.
    const bool fitsRight = best.x + kMarkerGap + canvas.textWidth(name) <= frame.area.right;
    const double nameLeft =
        fitsRight ? best.x + kMarkerGap : best.x - kMarkerGap - canvas.textWidth(name);
    optimumName = {nameLeft, frame.area.top + 4.0, nameLeft + canvas.textWidth(name),
                   frame.area.top + 4.0 + row};
    canvas.text({nameLeft, frame.area.top + 4.0}, name,
                {HorizontalAlign::Left, VerticalAlign::Top});
  }

  // The current Δ's point on the chosen curve, marked only when values are shown and the point
  // lies in the area.
  const PointF at = CurvePoint(frame, content.ratio, content.layers);
  if (content.valuesShown && Inside(frame, at)) {
    canvas.setPenColor(kBarColor);
    canvas.setBrushColor(kBarColor);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.ellipse(Round(at.x) - radius, Round(at.y) - radius, Round(at.x) + radius,
                   Round(at.y) + radius);
    // Above the point, clear of the axis below and of the curves, which
    // rise to the right: to its left where there is room, else to its right.
    const std::string values =
        "Δ = " + ReadoutNumber(content.ratio, locale) +
        ", R~/R= = " + ReadoutNumber(WindingResistanceRatio(content.ratio, content.layers), locale);
    const double leftEnd = at.x - kMarkerGap - radius;
    const bool leftward = leftEnd - canvas.textWidth(values) >= frame.area.left;
    const double width = canvas.textWidth(values);
    const double left = leftward ? leftEnd - width : at.x + kMarkerGap + radius;
    // Just above the dot, but never higher than one row below the area's top, so the text stays
    // inside the plot.
    double bottom = std::max(at.y - radius - 2.0, frame.area.top + 2.0 + row);
    // Below the point where the least-loss name is in the way above.
    if (optimumName && left < (*optimumName)[2] && (*optimumName)[0] < left + width &&
        bottom - row < (*optimumName)[3])
      bottom = at.y + radius + 2.0 + row;
    canvas.text({left, bottom}, values, {HorizontalAlign::Left, VerticalAlign::Bottom});
  }
}

}  // namespace skin
