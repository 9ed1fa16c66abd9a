#pragma once

#include <string>
#include <vector>

#include "model/frequency_response.h"
#include "picture/canvas.h"
#include "picture/plot.h"

// The frequency response as the window «Частотные характеристики» shows it:
// on log-log axes against frequency, Rac/Rdc (solid) and omega Li/Rdc
// (dash-dot) of the slab (red) and of the wire (blue), R/delta on a second
// scale above, a vertical marker at the operating point with its four values,
// and on request the approximations of low and high frequencies, thin,
// dotted and black.

namespace skin {

struct FrequencyPlotData {
  std::vector<ResponsePoint> samples;  // frequencies rising, each with its ratio
  ResponsePoint marker;                // the operating point, with its frequency
  bool approximations = false;
  PictureStyle style = kNormalStyle;  // its text and lines, and the conductors' colours
  bool marked = true;                 // the marker and its values drawn
};

// Whether the data can be plotted: at least two samples with frequencies
// rising from a positive, finite first to a finite last, a marker with its
// frequency, and some value that a logarithmic axis can show.
bool CanPlotResponse(const FrequencyPlotData& data);

// The frame of the plot in a canvas of `width` x `height` pixels: the
// frequencies of the samples across, whole decades up the side holding every
// exact value of the samples and of the marker, within the decades of the
// normal doubles (1e-307 to 1e308; smaller values are cut off at the bottom
// of the area). Needs data that CanPlotResponse accepts.
PlotFrame FrequencyPlotFrame(const FrequencyPlotData& data, int width, int height);

// Draws the whole picture, background included, into the canvas, its texts
// in the locale's language and notation.
void DrawFrequencyPlot(Canvas& canvas, const FrequencyPlotData& data, const PlotFrame& frame,
                       const TextLocale& locale = {});

// A thin dotted vertical line across the area at `frequency`, where the
// window's readout stands.
void DrawReadoutLine(Canvas& canvas, const PlotFrame& frame, double frequency);

// A number of a readout: four significant digits with the decimal comma,
// fixed from 0,001 to below a million ("3,397", "50000"), else in the
// program's exponent notation ("1,235E+07"); the locale's separator for the
// comma.
std::string ReadoutNumber(double value, const TextLocale& locale = {});

// The values of a point as one line:
// "f = 50000 Гц, R/δ = 3,387; пластина: R~/R= 3,397, ωLi/R= 3,390; провод: ...".
// In the locale's language and notation.
std::string ReadoutText(const ResponsePoint& point, const TextLocale& locale = {});

// The ratios below which the low-frequency approximations are drawn and
// above which the high-frequency ones are.
inline constexpr double kLowApproximationsUpTo = 2;
inline constexpr double kHighApproximationsFrom = 0.7;

}  // namespace skin
