#pragma once

#include <string>
#include <vector>

#include "picture/canvas.h"
#include "picture/picture_style.h"
#include "picture/plot.h"

// The pictures of the window «Обмотка (эффект близости)»: the winding's
// layers side by side with the current density in each, the field H across
// them as a staircase and the loss of each layer as bars; and Dowell's factor
// F_R against Delta on log-log axes.

namespace skin {

// What the layers' map shows:
//   Instantaneous  J/Jmax at the frame's instant on the diverging scale, and H/H1 at that instant;
//   Amplitude      |J|/Jmax on the sequential scale, and |H|/H1.
// Jmax is the largest amplitude of the density in the whole winding.
enum class WindingMode { Instantaneous, Amplitude };

struct WindingContent {
  double ratio = 1;  // Delta of each layer
  int layers = 1;    // m
  WindingMode mode = WindingMode::Instantaneous;
  double phase = 0;                   // omega t of the instant, rad
  int frame = 0;                      // of the main run; its instant is 7.5 degrees x frame
  PictureStyle style = kNormalStyle;  // the text, the lines and the background
  bool valuesShown = true;            // the loss factors' values and the current point
};

// Where the parts of the layers' picture lie in a picture of the given size:
// the layers' strips left to right from the zero-field side (layer 1) with
// a gap of insulation between neighbours, the band of the field below them,
// and the band of the bars below that. Each layer's bar stands under it.
struct WindingLayout {
  std::vector<PixelBox> strips;  // one per layer, left to right
  PixelBox fieldBand;            // H/H1 across the whole row of layers
  PixelBox barBand;              // the bars of F_k
};

// The rooms for the texts grow with the style's; in a style with measured
// labels the caption takes two rows.
WindingLayout LayOutWinding(int width, int height, int layers,
                            const PictureStyle& style = kNormalStyle);

// The whole layers' picture: background, caption (the instant, or that the
// amplitude is shown), strips with their maps and numbers, the staircase of
// H, the bars of F_k with their values and the line of their mean F_R; the
// texts in the locale's language and notation, as in the plot.
void DrawWindingLayers(Canvas& canvas, int width, int height, const WindingContent& content,
                       const TextLocale& locale = {});

// In place of the layers' picture when the inputs give no skin depth: the
// style's background and `message`, which says why.
void DrawWindingMessage(Canvas& canvas, int width, int height, const std::string& message,
                        const PictureStyle& style = kNormalStyle);

// The range of Delta the plot spans: 0,05 to 20, widened to a factor of two
// beyond the current Delta on either side.
struct RatioSpan {
  double from;
  double to;
};
RatioSpan WindingPlotSpan(double ratio);

// The plot's frame in a canvas of `width` x `height` pixels: Delta across the
// span, F_R up from 1 to the whole decade above the largest value drawn.
PlotFrame WindingPlotFrame(const WindingContent& content, int width, int height);

// The values of Delta the plot samples its curves at, evenly on its
// logarithmic axis from end to end.
std::vector<double> WindingPlotRatios(const PlotFrame& frame);

// F_R against Delta for m = 1 .. content.layers (the chosen m thick and black,
// the others thin and grey in the style's pattern for comparison, each named at its right end), the
// current point marked on the chosen m's curve with its values, and the Delta of least F_R/Delta
// for that m marked by a dotted line and a diamond.
void DrawWindingPlot(Canvas& canvas, const WindingContent& content, const PlotFrame& frame,
                     const TextLocale& locale = {});

}  // namespace skin
