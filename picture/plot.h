#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_locale.h"
#include "picture/canvas.h"
#include "picture/picture_style.h"

// Plots with linear or logarithmic axes, drawn through the canvas: a frame
// that maps data to pixels, the axes with their ticks and labels, curves cut
// to the plotting area, and a legend.

namespace skin {

enum class AxisScale { Linear, Logarithmic };

// The range of data along one side of a plot. On a logarithmic axis equal
// ratios take equal lengths (min > 0).
struct PlotAxis {
  double min = 0;
  double max = 1;
  AxisScale scale = AxisScale::Linear;

  // How far `value` lies from min towards max: 0 at min, 1 at max, outside
  // [0, 1] beyond them; NaN for a value a logarithmic axis cannot show (<= 0).
  double fraction(double value) const;
  // The value at a fraction of the way from min to max.
  double valueAt(double fraction) const;
};

// The plotting area and the axes mapped onto it: x from its left to its
// right edge, y from its bottom to its top edge.
struct PlotFrame {
  PixelBox area;
  PlotAxis x;
  PlotAxis y;

  PointF toCanvas(PointF data) const;
  // The x value shown at a column of the canvas.
  double xAt(double canvasX) const;
};

struct PlotTick {
  double value;
  std::string label;  // empty for a tick without a label
};

// The powers of ten from min to max (min > 0), labelled "0,01" to "1000"
// and outside that as 10 with a superscript exponent ("10⁻³", "10⁵").
std::vector<PlotTick> DecadeTicks(double min, double max);
// Unlabelled ticks at 2 to 9 times each power of ten between min and max.
std::vector<PlotTick> LogMinorTicks(double min, double max);
// Both: the labelled decades, then the unlabelled ticks between them.
std::vector<PlotTick> LogTicks(double min, double max);
// Ticks at multiples of 1, 2 or 5 times a power of ten, at least four of
// them between min and max, labelled with the decimal comma.
std::vector<PlotTick> LinearTicks(double min, double max);
// Every tick function returns no ticks for a range it cannot show: an end
// that is a NaN or an infinity, min >= max, or (logarithmic) min <= 0. The
// count of ticks is bounded by the range of a double: a few thousand at most.

// How the labels of an axis stand: side by side below or above the area,
// each taking its width, or one above another beside it, each taking a row.
enum class LabelFlow { SideBySide, Stacked };

// The room an axis gives its labels: its length in pixels and their flow.
struct LabelRoom {
  double length;
  LabelFlow flow;
  int textSize = kCanvasTextSize;  // of the labels, which grow with it
};

// The decades from min to max as DecadeTicks gives them, thinned to fit the
// room: every k-th power of ten labelled (k = 1, 2, 5, 10, 20, 50, ...,
// the smallest that keeps neighbouring labels apart), and between them
// unlabelled ticks at the finest such step dividing k that keeps ticks a
// few pixels apart.
std::vector<PlotTick> DecadeTicks(double min, double max, LabelRoom room);
// Those decades, then, only while every decade is labelled, the unlabelled
// ticks between them; a wide axis would be a smear of minor ticks.
std::vector<PlotTick> LogTicks(double min, double max, LabelRoom room);

// No glyph of a plot's labels (digits, the comma, the minus sign and the
// superscripts of the program's font) is wider than this, in pixels.
inline constexpr int kPlotGlyphWidth = 7;
// The least space between two labels side by side, in pixels.
inline constexpr int kPlotLabelGap = 8;
// An upper bound of the width of a label in pixels, from its characters.
double PlotLabelWidth(std::string_view label);

struct PlotPen {
  Rgb color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
};

// A curve of a conductor in its look, at the style's width of curves.
inline PlotPen CurvePen(const CurveLook& look, const PictureStyle& style) {
  return {look.color, style.curveWidth, look.pen};
}

inline constexpr Rgb kGridColor{215, 215, 215};

// What the axes show besides the plotted data.
struct PlotAxes {
  std::vector<PlotTick> xTicks;       // below the area, grid lines where labelled
  std::vector<PlotTick> yTicks;       // left of the area, grid lines where labelled
  std::vector<PlotTick> topTicks;     // above the area, at x values of the x axis
  std::string xTitle;                 // below the x labels, at the right end
  std::string yTitle;                 // above the area, at the left end
  std::string topTitle;               // above the top labels, at the right end
  PictureStyle style = kNormalStyle;  // the text size and the box's and ticks' line width
};

// The white area with its grid, the box around it, and the ticks, labels
// and titles outside it, in black, the labels' decimal comma written as the
// locale's separator. Leaves the pen solid, black, 1 pixel, and the canvas's
// text in the style's size.
void DrawPlotAxes(Canvas& canvas, const PlotFrame& frame, const PlotAxes& axes,
                  const TextLocale& locale = {});

// The line through the data points in order, cut where it leaves the area
// and where a point cannot be shown (a value <= 0 on a logarithmic axis, a
// NaN or an infinity); each piece inside the area is one polyline.
void DrawPlotCurve(Canvas& canvas, const PlotFrame& frame, std::span<const PointF> data,
                   const PlotPen& pen);

struct LegendEntry {
  std::string label;
  PlotPen pen;
};

// Height of one row of text in the canvas font, in pixels, with its spacing.
inline constexpr int kPlotTextRow = 14;
// The row in a style's text size: kPlotTextRow grown in proportion.
inline int PlotTextRow(const PictureStyle& style) {
  return kPlotTextRow * style.textSize / kCanvasTextSize;
}

// One row per entry from `topLeft` down, `row` pixels apart: a short line in
// the entry's pen, then its label.
void DrawPlotLegend(Canvas& canvas, PointF topLeft, std::span<const LegendEntry> entries,
                    int row = kPlotTextRow);
// How far that legend reaches right of its left edge, by the canvas's
// measure of its labels.
double PlotLegendWidth(const Canvas& canvas, std::span<const LegendEntry> entries,
                       int row = kPlotTextRow);

}  // namespace skin
