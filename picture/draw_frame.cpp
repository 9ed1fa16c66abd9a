#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/compute_parameters.h"
#include "model/constants.h"
#include "model/translatable.h"
#include "picture/frame_views.h"
#include "picture/scene.h"

namespace skin {
namespace {

constexpr int kTicksPerUnit = 10;
// The legend: on a panel a little inside a corner of the box, lines 14 pixels
// apart, each geometry's line sample beside its name, then the time.
constexpr int kPanelInset = 2;
constexpr int kPanelPadding = 4;
constexpr double kPanelOpacity = 0.8;
constexpr double kAlikeSweep = 0.5;  // pixels
constexpr int kReadoutLineHeight = 14;
constexpr int kSampleLength = 20;
constexpr int kSampleGap = 6;
constexpr int kTextMiddle = 7;  // from the top of a line of text to its middle
// The time readout's notation: four significant digits, two exponent digits.
constexpr int kTimeDigits = 4;
constexpr int kTimeExponentDigits = 2;
// A frame advances the phase by 360/48 = 7.5 degrees, 15 half degrees.
constexpr int kHalfDegreesPerFrame = 720 / kFramesPerPeriod;

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::Picture";

struct LegendLine {
  CurveLook look;
  std::string name;
};

std::vector<LegendLine> LegendLines(Geometry conductor, const PictureStyle& style,
                                    const TextLocale& locale) {
  std::vector<LegendLine> entries;
  if (ShowsFlat(conductor)) {
    entries.push_back(
        {style.flat,
         locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "плоский проводник"))});
  }
  if (ShowsCylinder(conductor)) {
    entries.push_back(
        {style.wire,
         locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "цилиндрический проводник"))});
  }
  return entries;
}

// The legend's line step and the middle of a line below its top: the
// normal style's tuned to its font, the others measured.
int ReadoutLineHeight(const Canvas& canvas, const PictureStyle& style) {
  return style.measuredLabels ? TextRow(canvas) : kReadoutLineHeight;
}
int TextMiddle(const Canvas& canvas, const PictureStyle& style) {
  return style.measuredLabels ? canvas.textHeight() / 2 : kTextMiddle;
}
int SampleLength(const PictureStyle& style) {
  return kSampleLength * style.textSize / kCanvasTextSize;
}

// The corners in the order they are preferred when the envelope crosses
// several of them alike.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
constexpr Corner kCorners[] = {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft,
                               Corner::BottomRight};

PixelBox PanelAt(const SceneGeometry& g, Corner corner, int width, int height) {
  const PixelBox box = GraphBoxOf(g);
  const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  const int x = left ? box.left + kPanelInset : box.right - kPanelInset - (width - 1);
  const int y = top ? box.top + kPanelInset : box.bottom - kPanelInset - (height - 1);
  return {x, y, x + width - 1, y + height - 1};
}

// The largest |E(r)|/EzMax of the curves shown, between the samples that
// bracket r (sorted from the centre out).
double EnvelopeAt(const std::vector<AmplitudeSample>& amplitudes, double r, Geometry conductor) {
  const auto after =
      std::lower_bound(amplitudes.begin(), amplitudes.end(), r,
                       [](const AmplitudeSample& sample, double at) { return sample.r < at; });
  const auto value = [conductor](const AmplitudeSample& sample) {
    double largest = 0;
    if (ShowsFlat(conductor)) largest = std::max(largest, sample.plane);
    if (ShowsCylinder(conductor)) largest = std::max(largest, sample.cylinder);
    return largest;
  };
  if (after == amplitudes.begin()) return value(*after);
  if (after == amplitudes.end()) return value(amplitudes.back());
  const AmplitudeSample& before = *(after - 1);
  const double share = (r - before.r) / (after->r - before.r);
  return value(before) + share * (value(*after) - value(before));
}

// How much of the panel the curves sweep through during the run: row by row,
// the length of the band between the envelope's two sides inside the panel,
// the band centred on the middle of the axis's column of pixels.
double SweptPixels(const SceneGeometry& g, const PixelBox& panel,
                   const std::vector<AmplitudeSample>& amplitudes, Geometry conductor) {
  const double horizontalScale = kTicksPerUnit * g.TickStepX;
  const double verticalScale = kTicksPerUnit * g.TickStepY;
  const double radius = amplitudes.back().r;
  double swept = 0;
  for (int y = panel.top; y <= panel.bottom; ++y) {
    const double depth = std::abs(y - g.AxisY) / verticalScale;  // r/R of the row
    if (depth > 1) continue;
    const double halfWidth = horizontalScale * EnvelopeAt(amplitudes, depth * radius, conductor);
    const double middle = g.CenterX + 0.5;
    const double from = std::max<double>(panel.left, middle - halfWidth);
    const double to = std::min(panel.right + 1.0, middle + halfWidth);
    swept += std::max(0.0, to - from);
  }
  return swept;
}

// The corner where the run's curves would cross a panel of that size least;
// sweeps that differ by less than half a pixel count as alike.
Corner LegendCorner(const SceneGeometry& g, const std::vector<AmplitudeSample>& amplitudes,
                    Geometry conductor, int width, int height) {
  Corner best = Corner::TopLeft;
  if (amplitudes.empty() || !(amplitudes.back().r > 0)) return best;
  double least = std::numeric_limits<double>::infinity();
  for (const Corner corner : kCorners) {
    const double swept = SweptPixels(g, PanelAt(g, corner, width, height), amplitudes, conductor);
    if (swept < least - kAlikeSweep) {
      least = swept;
      best = corner;
    }
  }
  return best;
}

// The panel's corner is chosen for the names, which stay through a run, so
// that it keeps its corner while the readout's width changes from frame to
// frame.
void DrawLegend(Canvas& canvas, const SceneGeometry& g, const FrameContent& frame,
                const std::vector<AmplitudeSample>& amplitudes, const TextLocale& locale) {
  const PictureStyle& style = frame.style;
  const std::vector<LegendLine> entries = LegendLines(frame.conductor, style, locale);
  const int sampleLength = SampleLength(style);
  const int lineHeight = ReadoutLineHeight(canvas, style);
  int namesWidth = 0;
  for (const LegendLine& entry : entries) {
    namesWidth = std::max(namesWidth, sampleLength + kSampleGap + canvas.textWidth(entry.name));
  }
  const std::string readout = TimeReadout(frame.params.ModelTime, frame.number, locale);
  const int height = 2 * kPanelPadding + lineHeight * static_cast<int>(entries.size() + 1);
  const Corner corner =
      LegendCorner(g, amplitudes, frame.conductor, 2 * kPanelPadding + namesWidth, height);
  const PixelBox panel = PanelAt(
      g, corner, 2 * kPanelPadding + std::max(namesWidth, canvas.textWidth(readout)), height);
  canvas.translucentFill(panel.left, panel.top, panel.right, panel.bottom, kWhite, kPanelOpacity);

  const int x = panel.left + kPanelPadding;
  int y = panel.top + kPanelPadding;
  const int middle = TextMiddle(canvas, style);
  canvas.setPenWidth(style.curveWidth);
  for (const LegendLine& entry : entries) {
    canvas.setPenColor(entry.look.color);
    if (entry.look.pen != PenStyle::Solid) canvas.setPenStyle(entry.look.pen);
    canvas.moveTo(x, y + middle);
    canvas.lineTo(x + sampleLength, y + middle);
    if (entry.look.pen != PenStyle::Solid) canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenColor(kBlack);
    canvas.text({static_cast<double>(x + sampleLength + kSampleGap), static_cast<double>(y)},
                entry.name, {});
    y += lineHeight;
  }
  canvas.setPenColor(kBlack);
  canvas.text({static_cast<double>(x), static_cast<double>(y)}, readout, {});
}

// Four dashed polylines per curve: right and left of the vertical axis, below
// and above the horizontal one, at +-|E(r)|/|E(R)|.
void DrawEnvelope(Canvas& canvas, const SceneGeometry& g, const FrameContent& frame,
                  const RunProfile& profile) {
  const int horizontalScale = kTicksPerUnit * g.TickStepX;
  const int verticalScale = kTicksPerUnit * g.TickStepY;
  const std::vector<AmplitudeSample>& amplitudes = profile.Amplitudes();
  if (amplitudes.empty()) return;
  canvas.setPenWidth(frame.style.lineWidth);
  canvas.setPenStyle(frame.style.envelope);
  const auto envelope = [&](Rgb color, double AmplitudeSample::*amplitude) {
    canvas.setPenColor(color);
    for (const int side : {1, -1}) {
      for (const int half : {1, -1}) {
        if (frame.fineCurves) {
          std::vector<PointF> points;
          for (const AmplitudeSample& at : amplitudes) {
            points.push_back({g.CenterX + side * horizontalScale * (at.*amplitude),
                              g.AxisY + half * at.r / frame.params.Radius * verticalScale});
          }
          canvas.polyline(points);
          continue;
        }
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
  if (ShowsFlat(frame.conductor)) envelope(frame.style.flat.color, &AmplitudeSample::plane);
  if (ShowsCylinder(frame.conductor)) envelope(frame.style.wire.color, &AmplitudeSample::cylinder);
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
               Geometry conductor) {
  DrawFrame(canvas, geometry, FrameContent{params, conductor, 0, nullptr, {}, true});
}

void DrawFrame(Canvas& canvas, SceneGeometry& geometry, const FrameContent& frame,
               const TextLocale& locale) {
  if (frame.wipeBox) DrawAxes(canvas, geometry, frame.style);
  ClipToGraphBox(canvas, geometry);
  const bool dashed =
      frame.style.flat.pen != PenStyle::Solid || frame.style.wire.pen != PenStyle::Solid;
  const bool fine = frame.fineCurves || dashed;
  std::optional<RunProfile> ownProfile;
  const RunProfile* profile = frame.profile;
  if (!profile && (frame.views.envelope || frame.views.legend || fine))
    profile = &ownProfile.emplace(RunProfile::ForFrames(frame.params));
  if (frame.views.envelope) DrawEnvelope(canvas, geometry, frame, *profile);
  canvas.setPenWidth(frame.style.curveWidth);
  if (fine) {
    DrawFineProfiles(canvas, geometry, profile->At(frame.params.ModelTime), frame.params.Radius,
                     frame.conductor, frame.style);
  } else if (profile) {
    DrawProfiles(canvas, geometry, profile->At(frame.params.ModelTime), frame.params.Radius,
                 frame.conductor);
  } else {
    DrawProfiles(canvas, geometry, frame.params, frame.conductor);
  }
  if (frame.views.legend) DrawLegend(canvas, geometry, frame, profile->Amplitudes(), locale);
  canvas.clearClip();
}

std::string ModelTimeText(double modelTime, const TextLocale& locale) {
  return FillTemplate(locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "t = %1 с")),
                      {locale.exponent(modelTime, kTimeDigits, kTimeExponentDigits)});
}

std::string PhaseText(int frame, const TextLocale& locale) {
  const int halfDegrees = kHalfDegreesPerFrame * (frame % kFramesPerPeriod);
  return "ωt = " + std::to_string(halfDegrees / 2) + locale.decimalSeparator +
         (halfDegrees % 2 == 0 ? "0" : "5") + "°";
}

std::string FrameNumberText(int frame, const TextLocale& locale) {
  return FillTemplate(locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Picture", "кадр %1")),
                      {std::to_string(frame)});
}

std::string TimeReadout(double modelTime, int frame, const TextLocale& locale) {
  return ModelTimeText(modelTime, locale) + ",  " + PhaseText(frame, locale) + ",  " +
         FrameNumberText(frame, locale);
}

void DrawRunningPicture(Canvas& canvas, const SceneState& state, SceneGeometry& geometry,
                        const ModelParams& params, Geometry conductor) {
  DrawScene(canvas, state, geometry);
  DrawFrame(canvas, geometry, FrameContent{params, conductor, 0, nullptr, {}, false});
}

}  // namespace skin
