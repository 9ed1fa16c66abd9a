#pragma once

#include <string>

#include "model/field_profile.h"
#include "model/geometry.h"
#include "model/text_locale.h"
#include "picture/canvas.h"
#include "picture/color_scale.h"
#include "picture/picture_style.h"

namespace skin {

// What the cross-section of the conductor shows, as a colour map:
//   Instantaneous  Jz/Jmax at the frame's instant, on the diverging scale;
//   Amplitude      |J|/|J(R)|, on the sequential scale;
//   Loss           the loss density |J|^2/|J(R)|^2, on the sequential scale.
// J is sigma E, so each ratio is the field's.
enum class SectionMode { Instantaneous, Amplitude, Loss };

// The radii of the profile a cross-section is drawn from: 1001, enough for
// any picture a screen holds and for the lag of every R/delta admitted.
inline constexpr int kSectionRadii = 1001;

// A block of pixels: top-left corner and size.
struct PixelBlock {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// Where the parts of the cross-section lie in a picture of the given size.
// The slab is a strip across its thickness 2h, running the map's full
// height; the wire a disc of diameter 2R, round at any aspect ratio. Strip
// width and disc diameter are equal, as h and R are the same input. In
// comparison (or with a typed geometry) the strip stands left of the disc.
struct SectionLayout {
  PixelBlock strip;  // empty when the slab is not shown
  PixelBlock disc;   // empty when the wire is not shown
  PixelBlock bar;    // the colour bar
};

// The caption's, the names' and the bar labels' room grows with the style's text.
SectionLayout LayOutSection(int width, int height, Geometry conductor,
                            const PictureStyle& style = kNormalStyle);

struct SectionContent {
  SectionMode mode = SectionMode::Instantaneous;
  Geometry conductor = Geometry::Flat;
  // At kSectionRadii radii; nullptr, or no radii, leaves the shapes empty
  // and shows `message` in their place.
  const RunProfile* profile = nullptr;
  double modelTime = 0;  // the frame's, for the instantaneous map
  int frame = 0;
  std::string message;
  PictureStyle style = kNormalStyle;
};

// The whole picture: background, the caption (the frame's time for the
// instantaneous map), the shapes with their maps and names, and the
// labelled colour bar, its texts in the locale's language.
void DrawSection(Canvas& canvas, int width, int height, const SectionContent& content,
                 const TextLocale& locale = {});

// The scale a mode's map is drawn on: diverging for the instant, sequential
// for the amplitude and the loss.
ColorScale ColorScaleOf(SectionMode mode);

// The scale's colour table, built once for all frames.
const ColorTable& ColorTableOf(ColorScale scale);

// The colour bar of the scale in `bar`, outlined, with its labels to the
// right (as many as fit without overlapping).
void DrawColorBar(Canvas& canvas, const PixelBlock& bar, ColorScale scale,
                  const TextLocale& locale = {}, const PictureStyle& style = kNormalStyle);

// The small plot beside the maps: against r/R, the amplitude |E|/|E(R)|
// (solid, scale on the left, 0 to 1) and the phase lag in degrees (dashed,
// scale on the right, from 0 to a round number above the largest lag) of
// each shown geometry in its colour. Without a profile, `message` says why
// inside the empty box.
void DrawAmplitudePlot(Canvas& canvas, int width, int height, const RunProfile* profile,
                       Geometry conductor, const TextLocale& locale = {},
                       const PictureStyle& style = kNormalStyle, const std::string& message = {});

}  // namespace skin
