#pragma once

#include <complex>
#include <string>
#include <vector>

#include "model/tube.h"
#include "model/tube_response.h"
#include "picture/canvas.h"
#include "picture/picture_style.h"
#include "picture/section.h"

// The pictures of the window «Полый проводник»: the ring's cross-section as a
// colour map, the field across the wall, and Rac against frequency beside
// the solid wire. The texts in the locale's language and notation.

namespace skin {

// The radii the tube's pictures are drawn from, evenly from a/R to 1.
inline constexpr int kTubeRadii = 401;
std::vector<double> TubeRadii(double bore);

// The phase omega t of animation frame n: 7.5 degrees a frame, in radians.
double FramePhase(int frame);

struct TubeFrame {
  double bore = 0;
  TubeReturn path = TubeReturn::Outside;
  // E(r)/E(r_s) at TubeRadii(bore); empty: `message` is shown instead.
  std::vector<std::complex<double>> profile;
  SectionMode mode = SectionMode::Instantaneous;
  double modelTime = 0;
  int frame = 0;
  std::string message;
  PictureStyle style = kNormalStyle;  // the text, the lines, the background and the wire's look
};

// The ring a <= r <= R as a colour map in the mode's scale, the bore in the
// style's background colour, both circles outlined; the caption above (the frame's
// time for the instantaneous map) and the colour bar on the right.
void DrawTubeSection(Canvas& canvas, int width, int height, const TubeFrame& frame,
                     const TextLocale& locale = {});

// Against r/R from a/R to 1: the instantaneous field E/E(r_s) in the wire's
// look and its envelope +-|E|/|E(r_s)| in the style's envelope pattern, in
// the wire's colour.
void DrawTubeProfile(Canvas& canvas, int width, int height, const TubeFrame& frame,
                     const TextLocale& locale = {});

struct TubeResponseData {
  std::vector<TubeComparison> samples;  // frequencies rising
  double bore = 0;
  double markerFrequency = 0;         // Hz, the current frequency
  PictureStyle style = kNormalStyle;  // the text, the lines and the three conductors' looks
  bool marked = true;                 // the current frequency's marker drawn
};

// On log-log axes against frequency, Rac over the solid wire's Rdc of the
// solid wire, the isolated tube and the coaxial line's outer conductor (when
// the bore allows it), each in the style's look, with a vertical marker at
// the current frequency. Needs at least two samples.
void DrawTubeResponse(Canvas& canvas, int width, int height, const TubeResponseData& data,
                      const TextLocale& locale = {});

}  // namespace skin
