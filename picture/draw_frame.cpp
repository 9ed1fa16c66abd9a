#include <optional>
#include <vector>

#include "model/compute_parameters.h"
#include "model/constants.h"
#include "model/number_text.h"
#include "picture/frame_views.h"
#include "picture/scene.h"

namespace skin {
namespace {

constexpr int kTicksPerUnit = 10;
// The legend: lines 14 pixels apart from a point inside the top-left corner,
// each geometry's line sample beside its name.
constexpr int kReadoutInset = 6;
constexpr int kReadoutLineHeight = 14;
constexpr int kSampleLength = 20;
constexpr int kSampleGap = 6;
constexpr int kTextMiddle = 7;  // from the top of a line of text to its middle
// The time readout's notation: four significant digits, two exponent digits.
constexpr int kTimeDigits = 4;
constexpr int kTimeExponentDigits = 2;
// A frame advances the phase by 360/48 = 7.5 degrees, 15 half degrees.
constexpr int kHalfDegreesPerFrame = 720 / kFramesPerPeriod;

void DrawLegend(Canvas& canvas, const SceneGeometry& g, const FrameContent& frame) {
  const int x = g.CenterX - g.HalfSpan + kReadoutInset;
  int y = g.TopMargin + kReadoutInset;
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(kWhite);
  canvas.setPenWidth(kCurvePenWidth);
  const auto entry = [&](Rgb color, const char* name) {
    canvas.setPenColor(color);
    canvas.moveTo(x, y + kTextMiddle);
    canvas.lineTo(x + kSampleLength, y + kTextMiddle);
    canvas.textOut(x + kSampleLength + kSampleGap, y, name);
    y += kReadoutLineHeight;
  };
  if (ShowsFlat(frame.geometryIndex)) entry(kPureRed, "плоский проводник");
  if (ShowsCylinder(frame.geometryIndex)) entry(kPureBlue, "цилиндрический проводник");
  canvas.textOut(x, y, TimeReadout(frame.params.ModelTime, frame.number));
}

// Four dashed polylines per curve: right and left of the vertical axis, below
// and above the horizontal one, at +-|E(r)|/|E(R)|.
void DrawEnvelope(Canvas& canvas, const SceneGeometry& g, const FrameContent& frame,
                  const RunProfile& profile) {
  const int horizontalScale = kTicksPerUnit * g.TickStepX;
  const int verticalScale = kTicksPerUnit * g.TickStepY;
  const std::vector<AmplitudeSample>& amplitudes = profile.Amplitudes();
  if (amplitudes.empty()) return;
  canvas.setPenWidth(1);
  canvas.setPenStyle(PenStyle::Dash);
  const auto envelope = [&](Rgb color, double AmplitudeSample::*amplitude) {
    canvas.setPenColor(color);
    for (const int side : {1, -1}) {
      for (const int half : {1, -1}) {
        bool first = true;
        for (const AmplitudeSample& at : amplitudes) {
          const int x = g.CenterX + side * RoundHalfEven(horizontalScale * (at.*amplitude));
          const int y = g.AxisY + half * RoundHalfEven(at.r / frame.params.Radius * verticalScale);
          if (first) {
            canvas.moveTo(x, y);
          } else {
            canvas.lineTo(x, y);
          }
          first = false;
        }
      }
    }
  };
  if (ShowsFlat(frame.geometryIndex)) envelope(kPureRed, &AmplitudeSample::plane);
  if (ShowsCylinder(frame.geometryIndex)) envelope(kPureBlue, &AmplitudeSample::cylinder);
  canvas.setPenStyle(PenStyle::Solid);
}

// Everything a frame draws stays inside the graph box, outline included, where
// the next frame's DrawAxes paints over it. A curve that reaches an edge of the
// box is wider than one pixel there and would spill past it, out of reach of
// that wipe, and pile up from frame to frame.
void ClipToGraphBox(Canvas& canvas, const SceneGeometry& geometry) {
  const PixelBox box = GraphBoxOf(geometry);
  canvas.setClipRect(box.left, box.top, box.right, box.bottom);
}

}  // namespace

void DrawFrame(Canvas& canvas, SceneGeometry& geometry, const ModelParams& params,
               int geometryIndex) {
  DrawFrame(canvas, geometry, FrameContent{params, geometryIndex, 0, nullptr, {}, true});
}

void DrawFrame(Canvas& canvas, SceneGeometry& geometry, const FrameContent& frame) {
  if (frame.wipeBox) DrawAxes(canvas, geometry);
  ClipToGraphBox(canvas, geometry);
  if (frame.views.legend) DrawLegend(canvas, geometry, frame);
  std::optional<RunProfile> ownProfile;
  const RunProfile* profile = frame.profile;
  if (!profile && frame.views.envelope)
    profile = &ownProfile.emplace(RunProfile::ForFrames(frame.params));
  if (frame.views.envelope) DrawEnvelope(canvas, geometry, frame, *profile);
  canvas.setPenWidth(kCurvePenWidth);
  if (profile) {
    DrawProfiles(canvas, geometry, profile->At(frame.params.ModelTime), frame.params.Radius,
                 frame.geometryIndex);
  } else {
    DrawProfiles(canvas, geometry, frame.params, frame.geometryIndex);
  }
  canvas.clearClip();
}

std::string ModelTimeText(double modelTime) {
  return "t = " + FormatExponent(modelTime, kTimeDigits, kTimeExponentDigits) + " с";
}

std::string PhaseText(int frame) {
  const int halfDegrees = kHalfDegreesPerFrame * (frame % kFramesPerPeriod);
  return "ωt = " + std::to_string(halfDegrees / 2) + kDecimalSeparator +
         (halfDegrees % 2 == 0 ? "0" : "5") + "°";
}

std::string FrameNumberText(int frame) { return "кадр " + std::to_string(frame); }

std::string TimeReadout(double modelTime, int frame) {
  return ModelTimeText(modelTime) + ",  " + PhaseText(frame) + ",  " + FrameNumberText(frame);
}

void DrawRunningPicture(Canvas& canvas, const SceneState& state, SceneGeometry& geometry,
                        const ModelParams& params, int geometryIndex) {
  DrawScene(canvas, state, geometry);
  DrawFrame(canvas, geometry, FrameContent{params, geometryIndex, 0, nullptr, {}, false});
}

}  // namespace skin
