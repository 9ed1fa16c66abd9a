#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/translatable.h"
#include "picture/scene.h"
#include "picture/section.h"

namespace skin {
namespace {

constexpr int kLeft = 40;
constexpr int kRight = 44;  // from the picture's right edge
constexpr int kTop = 22;
constexpr int kBottom = 30;  // from the picture's bottom edge
constexpr int kTickLength = 4;
constexpr int kHalfTextHeight = 6;
constexpr int kSampleLength = 20;
constexpr int kLegendGap = 130;    // from the first entry of the legend to the second
constexpr int kMessageMargin = 6;  // from the box's corner to a message in it

struct Box {
  int left;
  int top;
  int right;
  int bottom;
  int x(double share) const { return left + RoundHalfEven(share * (right - left)); }
  int y(double share) const { return bottom - RoundHalfEven(share * (bottom - top)); }
};

// A value of a scale in the program's notation: whole numbers in full,
// others to three significant digits, with the locale's decimal separator.
std::string ScaleText(double value, const TextLocale& locale) {
  char text[32];
  std::snprintf(text, sizeof text, value == std::round(value) ? "%.0f" : "%.3g", value);
  std::string result(text);
  std::replace(result.begin(), result.end(), '.', locale.decimalSeparator);
  return result;
}

// The lag scale's step and top: a step of 1, 2 or 5 times a power of ten
// giving at most five steps, and the first multiple of it at or above the
// largest lag.
struct LagScale {
  double step;
  double top;
};

LagScale LagScaleFor(double largest) {
  const double wanted = std::max(largest, 1.0) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  double step = 10 * power;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= wanted) {
      step = factor * power;
      break;
    }
  }
  return {step, std::max(step, std::ceil(largest / step) * step)};
}

// The curve through every sample as one polyline, so that a dash pattern runs
// on along it, at the samples' own positions rather than whole pixels.
void Curve(Canvas& canvas, const Box& box, const std::vector<AmplitudeSample>& samples,
           double radius, auto value) {
  std::vector<PointF> points;
  points.reserve(samples.size());
  for (const AmplitudeSample& at : samples) {
    points.push_back({box.left + at.r / radius * (box.right - box.left),
                      box.bottom - value(at) * (box.bottom - box.top)});
  }
  canvas.polyline(points);
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

}  // namespace

void DrawAmplitudePlot(Canvas& canvas, int width, int height, const RunProfile* profile,
                       Geometry conductor, const TextLocale& locale, const PictureStyle& style,
                       const std::string& message) {
  canvas.setTextSize(style.textSize);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setBrushColor(style.background);
  canvas.setPenColor(style.background);
  canvas.setPenWidth(1);
  canvas.rectangle(0, 0, width - 1, height - 1);
  // Measured, the legend's row and half a label of the scales above the box.
  const int top = style.measuredLabels ? 2 * TextRow(canvas) : kTop;
  const Box box{GrownLength(kLeft, style), top, width - GrownLength(kRight, style),
                height - GrownLength(kBottom, style)};
  if (box.right <= box.left || box.bottom <= box.top) return;

  const std::vector<AmplitudeSample> samples =
      profile ? profile->Amplitudes() : std::vector<AmplitudeSample>{};
  const bool flat = ShowsFlat(conductor);
  const bool cylinder = ShowsCylinder(conductor);
  double largestLag = 0;
  for (const AmplitudeSample& at : samples) {
    if (flat) largestLag = std::max(largestLag, at.planeLagDegrees);
    if (cylinder) largestLag = std::max(largestLag, at.cylinderLagDegrees);
  }
  const LagScale lag = LagScaleFor(largestLag);

  canvas.setPenColor(kBlack);
  canvas.setBrushColor(kWhite);
  canvas.setPenWidth(style.lineWidth);
  canvas.rectangle(box.left, box.top, box.right, box.bottom);
  canvas.setBrushColor(kLight3D);
  constexpr TextAlign kUnder{HorizontalAlign::Center, VerticalAlign::Top};
  constexpr TextAlign kLeftOf{HorizontalAlign::Right, VerticalAlign::Middle};
  constexpr TextAlign kRightOf{HorizontalAlign::Left, VerticalAlign::Middle};
  const int under = box.bottom + kTickLength + 1;
  for (const double share : {0.0, 0.5, 1.0}) {
    const std::string text = ScaleText(share, locale);
    const int x = box.x(share);
    const int y = box.y(share);
    Line(canvas, x, box.bottom, x, box.bottom + kTickLength);
    DrawLabel(canvas, style, x - 4, under, {double(x), double(under)}, kUnder, text);
    Line(canvas, box.left - kTickLength, y, box.left, y);
    const int beside = box.left - kTickLength - 2;
    DrawLabel(canvas, style, beside - 20, y - kHalfTextHeight, {double(beside), double(y)}, kLeftOf,
              text);
  }
  for (int k = 0; k * lag.step <= lag.top * (1 + 1e-9); ++k) {
    const int y = box.y(k * lag.step / lag.top);
    const int beside = box.right + kTickLength + 2;
    Line(canvas, box.right, y, box.right + kTickLength, y);
    DrawLabel(canvas, style, beside, y - kHalfTextHeight, {double(beside), double(y)}, kRightOf,
              ScaleText(k * lag.step, locale));
  }
  DrawLabel(canvas, style, box.x(0.75), under, {double(box.x(0.75)), double(under)},
            {HorizontalAlign::Left, VerticalAlign::Top}, "r/R");

  // The legend above the box: the amplitude solid, the lag dashed; in a
  // measured style the second entry follows the first one's text.
  const int legendY = box.top / 2 - 1;
  const int sample = GrownLength(kSampleLength, style);
  const int firstText = box.left + sample + 4;
  const int second = style.measuredLabels ? firstText + canvas.textWidth("|E|/|E(R)|") + sample
                                          : box.left + kLegendGap;
  canvas.setPenWidth(style.curveWidth);
  Line(canvas, box.left, legendY, box.left + sample, legendY);
  DrawLabel(canvas, style, firstText, legendY - kHalfTextHeight,
            {double(firstText), double(legendY)}, kRightOf, "|E|/|E(R)|");
  canvas.setPenWidth(style.lineWidth);
  canvas.setPenStyle(PenStyle::Dash);
  Line(canvas, second, legendY, second + sample, legendY);
  canvas.setPenStyle(PenStyle::Solid);
  DrawLabel(
      canvas, style, second + sample + 4, legendY - kHalfTextHeight,
      {double(second + sample + 4), double(legendY)}, kRightOf,
      locale.text("skin::Picture", SKIN_TRANSLATE_NOOP("skin::Picture", "отставание фазы, °")));

  if (samples.size() < 2) {
    canvas.setPenColor(kBlack);
    canvas.text({double(box.left + kMessageMargin), double(box.top + kMessageMargin)}, message,
                {HorizontalAlign::Left, VerticalAlign::Top});
    return;
  }
  const double radius = samples.back().r;
  const auto curves = [&](Rgb color, double AmplitudeSample::*amplitude,
                          double AmplitudeSample::*lagDegrees) {
    canvas.setPenColor(color);
    canvas.setPenWidth(style.curveWidth);
    Curve(canvas, box, samples, radius, [&](const AmplitudeSample& at) { return at.*amplitude; });
    canvas.setPenWidth(style.lineWidth);
    canvas.setPenStyle(PenStyle::Dash);
    Curve(canvas, box, samples, radius,
          [&](const AmplitudeSample& at) { return at.*lagDegrees / lag.top; });
    canvas.setPenStyle(PenStyle::Solid);
  };
  if (flat) curves(style.flat.color, &AmplitudeSample::plane, &AmplitudeSample::planeLagDegrees);
  if (cylinder) {
    curves(style.wire.color, &AmplitudeSample::cylinder, &AmplitudeSample::cylinderLagDegrees);
  }
}

}  // namespace skin
