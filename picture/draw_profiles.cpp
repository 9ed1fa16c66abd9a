/*
 * Draws a frame's field profiles as curves mirrored about the horizontal axis. Each sample's
 * field, in units of its maximum, sets the horizontal offset from CenterX, and its r/R sets the
 * vertical offset from AxisY, drawn once below the axis and once above it. The params overload
 * forms samples with FrameSamples and hands them to the sample overload, which joins whole-pixel
 * points segment by segment in fixed red and blue. DrawFineProfiles instead draws polylines
 * through unrounded points in the style's colours and pens. Each entry point returns without
 * drawing for a zero, infinite or NaN radius.
 */
#include <cmath>

#include "model/field_profile.h"
#include "picture/scene.h"

namespace skin {
namespace {

// Ten tick steps make one unit: of field across, of r/R upwards.
constexpr int kTicksPerUnit = 10;

// Pixel offsets from (CenterX, AxisY), before DrawPair mirrors them.
struct Point {
  int x;
  int y;
};

// One segment below the axis, then its mirror image above it.
void DrawPair(Canvas& canvas, const SceneGeometry& g, Point previous, Point current) {
  canvas.moveTo(g.CenterX + previous.x, g.AxisY + previous.y);
  canvas.lineTo(g.CenterX + current.x, g.AxisY + current.y);
  canvas.moveTo(g.CenterX + previous.x, g.AxisY - previous.y);
  canvas.lineTo(g.CenterX + current.x, g.AxisY - current.y);
}

// Only a radius that the computation accepted has points on the conductor; a
// zero, infinite or NaN one, which it refuses, draws nothing.
bool HasPointsOnTheConductor(double radius) { return std::isfinite(radius) && radius != 0; }

}  // namespace

void DrawProfiles(Canvas& canvas, const SceneGeometry& geometry, const ModelParams& params,
                  Geometry conductor) {
  if (!HasPointsOnTheConductor(params.Radius)) return;
  DrawProfiles(canvas, geometry, FrameSamples(params), params.Radius, conductor);
}

void DrawProfiles(Canvas& canvas, const SceneGeometry& geometry,
                  const std::vector<ProfileSample>& samples, double radius, Geometry conductor) {
  if (!HasPointsOnTheConductor(radius)) return;
  const int horizontalScale = kTicksPerUnit * geometry.TickStepX;  // pixels per unit of Ez/EzMax
  const int verticalScale = kTicksPerUnit * geometry.TickStepY;    // pixels per Radius
  const bool drawFlat = ShowsFlat(conductor);
  const bool drawCylinder = ShowsCylinder(conductor);

  Point previousFlat{};
  Point previousCylinder{};
  bool first = true;
  for (const ProfileSample& sample : samples) {
    // For example, TickStepY 20 gives verticalScale 200, so r/R = 0.5 lies 100 pixels from the
    // axis.
    const int y = RoundHalfEven(sample.r / radius * verticalScale);
    const Point flat{RoundHalfEven(horizontalScale * sample.plane), y};
    const Point cylinder{RoundHalfEven(horizontalScale * sample.cylinder), y};
    // The first sample only seeds the previous points, so n samples give n-1 mirrored segment
    // pairs per curve.
    if (!first) {
      if (drawFlat) {
        // These colours are fixed here and ignore any PictureStyle.
        canvas.setPenColor(kPureRed);
        DrawPair(canvas, geometry, previousFlat, flat);
      }
      if (drawCylinder) {
        canvas.setPenColor(kPureBlue);
        DrawPair(canvas, geometry, previousCylinder, cylinder);
      }
    }
    previousFlat = flat;
    previousCylinder = cylinder;
    first = false;
  }
}

void DrawFineProfiles(Canvas& canvas, const SceneGeometry& geometry,
                      const std::vector<ProfileSample>& samples, double radius, Geometry conductor,
                      const PictureStyle& style) {
  if (!HasPointsOnTheConductor(radius)) return;
  const double horizontalScale = kTicksPerUnit * geometry.TickStepX;
  const double verticalScale = kTicksPerUnit * geometry.TickStepY;
  const auto curve = [&](const CurveLook& look, double ProfileSample::*field) {
    canvas.setPenColor(look.color);
    canvas.setPenStyle(look.pen);
    for (const int half : {1, -1}) {
      // One polyline per half keeps a dashed pen's pattern running along the whole curve.
      std::vector<PointF> points;
      points.reserve(samples.size());
      for (const ProfileSample& sample : samples) {
        points.push_back({geometry.CenterX + horizontalScale * (sample.*field),
                          geometry.AxisY + half * verticalScale * sample.r / radius});
      }
      canvas.polyline(points);
    }
  };
  if (ShowsFlat(conductor)) curve(style.flat, &ProfileSample::plane);
  if (ShowsCylinder(conductor)) curve(style.wire, &ProfileSample::cylinder);
  // The pen goes back to solid so later drawing on the canvas is not dashed.
  canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace skin
