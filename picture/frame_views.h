#pragma once

#include <string>

#include "model/field_profile.h"
#include "model/geometry.h"
#include "model/model_params.h"
#include "model/text_locale.h"
#include "picture/canvas.h"
#include "picture/picture_style.h"
#include "picture/scene_geometry.h"

namespace skin {

// What an animation frame shows besides its curves. With both off a frame is
// drawn exactly as before they existed.
struct FrameViews {
  bool envelope = false;  // +-|Ez|/EzMax of each curve shown, dashed
  bool legend = false;    // which curve is which, and the time of the frame
};

// One animation frame and what is shown with it.
struct FrameContent {
  const ModelParams& params;  // ModelTime is the frame's instant
  Geometry conductor;
  int number;  // of the frame: ModelTime = number x TimeStep
  // The run's profile at the frame radii, or nullptr to form the frame from
  // params alone.
  const RunProfile* profile = nullptr;
  FrameViews views;
  // DrawAxes first, wiping the previous frame; frame 0 of a run goes into the
  // box that the start has just drawn.
  bool wipeBox = true;
  // The curves and the envelope as polylines through their exact points,
  // for a painter that draws finer than the picture's pixels (a larger
  // export, a printer), rather than through whole pixels.
  bool fineCurves = false;
  PictureStyle style = kNormalStyle;
};

// The frame in its style: the box wiped when asked, then the envelope, the
// curves with a pen the style's curve width wide (as polylines where the
// style dashes them, so that the dashes run along each curve), and last the
// legend and the time on a translucent white panel, so that no curve strikes
// them through, in the corner of the box that the run's envelope crosses
// least (the top-left one where several tie), which stays the same through a
// run; all of them clipped to the graph box with its outline, so that nothing
// is left outside it that the next frame's wipe would miss. Leaves the canvas
// unclipped. The legend's texts are in the locale's language.
void DrawFrame(Canvas& canvas, SceneGeometry& geometry, const FrameContent& frame,
               const TextLocale& locale = {});

// The time readout of frame n: "t = 4,167E-07 с" in the program's exponent
// notation, "ωt = 45,0°" (7.5 degrees a frame, 0,0° to 352,5°) and "кадр 12",
// in the locale's language and notation.
std::string ModelTimeText(double modelTime, const TextLocale& locale = {});
std::string PhaseText(int frame, const TextLocale& locale = {});
std::string FrameNumberText(int frame, const TextLocale& locale = {});
// The three on one line, as the legend and the cross-section show them.
std::string TimeReadout(double modelTime, int frame, const TextLocale& locale = {});

}  // namespace skin
