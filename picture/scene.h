#pragma once

#include <vector>

#include "model/field_profile.h"
#include "model/geometry.h"
#include "model/model_params.h"
#include "picture/canvas.h"
#include "picture/picture_style.h"
#include "picture/scene_geometry.h"

namespace skin {

// What the static picture depends on besides its size.
struct SceneState {
  int width = 0;  // of the paint area
  int height = 0;
  Rgb background = kLight3D;
  bool startDown = false;             // the start button is down: the switch is closed
  bool stopDown = true;               // the stop button is down: the switch is open
  PictureStyle style = kNormalStyle;  // of the graph box; `background` stays the caller's
};

// The pen width of the profile curves in the normal style, which the
// animation tick sets before it draws them.
inline constexpr int kCurvePenWidth = kNormalStyle.curveWidth;

// Nearest integer, ties to the even one: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Values beyond the int range give the nearest int limit and NaN gives 0, so
// that no input makes the conversion undefined.
int RoundHalfEven(double value);

// Lays out the scene for the paint area, draws the circuit with its generator
// and switch, and ends with DrawAxes.
void DrawScene(Canvas& canvas, const SceneState& state, SceneGeometry& geometry);

// The graph box, its outline included: the pixels DrawAxes paints anew, and
// so the only ones a frame may draw on.
PixelBox GraphBoxOf(const SceneGeometry& geometry);

// Draws the empty graph box with axes, ticks and labels in the style's text
// size and line width and sets the two tick steps. Leaves the pen black, the
// style's line width, and the brush solid white.
void DrawAxes(Canvas& canvas, SceneGeometry& geometry, const PictureStyle& style = kNormalStyle);

// Draws the curves of the instant params.ModelTime, mirrored about the
// horizontal axis, for the given geometry index. Sets only the pen colour.
// A zero, infinite or NaN Radius, which ComputeParameters refuses, draws
// nothing.
void DrawProfiles(Canvas& canvas, const SceneGeometry& geometry, const ModelParams& params,
                  Geometry conductor);
// The same curves through samples already formed for the instant, r from 0
// to `radius`.
void DrawProfiles(Canvas& canvas, const SceneGeometry& geometry,
                  const std::vector<ProfileSample>& samples, double radius, Geometry conductor);

// The same curves as polylines through the samples' exact points, each half
// of a curve one polyline, in the style's colours and patterns, for a painter
// that draws finer than the picture's pixels or a curve drawn in dashes.
// Sets the pen's colour and style, and leaves it solid.
void DrawFineProfiles(Canvas& canvas, const SceneGeometry& geometry,
                      const std::vector<ProfileSample>& samples, double radius, Geometry conductor,
                      const PictureStyle& style = kNormalStyle);

// The whole picture of a run at the instant params.ModelTime, as the window
// shows it once that frame is drawn: the scene for the state (DrawScene, with
// the empty graph box), then the curves with a pen kCurvePenWidth wide,
// clipped to the box as a frame is. The caller fills the paint area with
// state.background first.
void DrawRunningPicture(Canvas& canvas, const SceneState& state, SceneGeometry& geometry,
                        const ModelParams& params, Geometry conductor);

// One animation frame after the first, as the tick draws it: DrawAxes, which
// wipes the previous frame's curves, then a pen kCurvePenWidth wide and
// DrawProfiles, clipped to the graph box (see DrawFrame in
// picture/frame_views.h, which draws a frame with more in it).
void DrawFrame(Canvas& canvas, SceneGeometry& geometry, const ModelParams& params,
               Geometry conductor);

}  // namespace skin
