#pragma once

#include <vector>

#include "picture/canvas.h"
#include "picture/plot.h"

// The current switched on, as the window «Включение тока» shows it, side by
// side: on the left J/J= across the slab and the wire (in their looks) at one
// instant, the diffusion length from the surface marked, and on request the
// steady AC envelope of the frequency whose skin depth equals that length
// (dashed, scaled to meet each curve at the surface); on the right E/E= at
// the surface against t/tau on log axes, the instant marked.

namespace skin {

// The instants the window runs over, in t/tau: four decades up to tau.
inline constexpr double kFirstSwitchOnTime = 1e-4;
inline constexpr double kLastSwitchOnTime = 1;

// The surface field of both conductors over the window's time axis: worked
// out once, for it does not depend on the conductor's inputs.
struct SwitchOnSurfaceCurves {
  std::vector<PointF> slab;  // (t/tau, E/E=)
  std::vector<PointF> wire;
};
SwitchOnSurfaceCurves ComputeSwitchOnSurfaceCurves();

// One instant's profiles.
struct SwitchOnProfiles {
  double time = kFirstSwitchOnTime;  // t/tau
  std::vector<PointF> slab;          // (u, J/J=)
  std::vector<PointF> wire;
  std::vector<PointF> slabEnvelope;  // empty when not asked for
  std::vector<PointF> wireEnvelope;
};
SwitchOnProfiles ComputeSwitchOnProfiles(double time, bool envelope);

// The two plotting frames of a canvas of width x height pixels: the profiles'
// on the left, the surface field's on the right.
// Their room for the labels grows with the style's text, and the picture is
// drawn in that style.
struct SwitchOnFrames {
  PlotFrame profiles;
  PlotFrame surface;
  PictureStyle style = kNormalStyle;
};
SwitchOnFrames SwitchOnPlotFrames(const SwitchOnProfiles& profiles, int width, int height,
                                  const PictureStyle& style = kNormalStyle);

// The picture in two parts: the still part (the background and the surface
// field's axes and curves, which no instant changes) and the instant's part
// over it (the profiles' panel and the instant marked on the surface field), each with its texts in
// the locale's language and notation.
void DrawSwitchOnStill(Canvas& canvas, const SwitchOnSurfaceCurves& surface,
                       const SwitchOnFrames& frames, const TextLocale& locale = {});
void DrawSwitchOnInstant(Canvas& canvas, const SwitchOnProfiles& profiles,
                         const SwitchOnFrames& frames, const TextLocale& locale = {});

// Draws the whole picture, both parts.
void DrawSwitchOnPlot(Canvas& canvas, const SwitchOnProfiles& profiles,
                      const SwitchOnSurfaceCurves& surface, const SwitchOnFrames& frames,
                      const TextLocale& locale = {});

}  // namespace skin
