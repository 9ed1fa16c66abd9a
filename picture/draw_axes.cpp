#include <algorithm>
#include <vector>

#include "picture/scene.h"

namespace skin {
namespace {

constexpr int kTicksPerHalfAxis = 10;  // one tick per 0.1
constexpr int kShortTick = 5;
constexpr int kLongTick = 10;  // at 0.5 and 1.0, which carry labels
// Arrow heads: the two strokes go back 15 and 16 pixels along the axis and
// spread 4 (horizontal axis) or 3 (vertical axis) pixels to either side.
constexpr int kArrowBack = 15;
constexpr int kHorizontalArrowSpread = 4;
constexpr int kVerticalArrowSpread = 3;
// The height of a label's line in the program's font: two labels of the
// vertical axis whose tops are closer than this would overlap.
constexpr int kLabelHeight = 13;

// Which labels of the vertical axis have room: in a low picture the labels
// at 0.5 and -0.5 are left out where they would overlap 1.0 and -1.0, and
// -1.0 where it would overlap 1.0. The horizontal axis keeps all four.
struct VerticalLabels {
  bool halves = true;
  bool lowerWhole = true;
};

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

// The tops of the vertical axis's labels below, as DrawTicks places them.
int UpperHalfTop(const SceneGeometry& g) {
  return g.AxisY - kTicksPerHalfAxis / 2 * g.TickStepY - 5;
}
int UpperWholeTop(const SceneGeometry& g) { return g.AxisY - kTicksPerHalfAxis * g.TickStepY; }
int LowerHalfTop(const SceneGeometry& g) {
  return g.GraphHalfHeight + kTicksPerHalfAxis / 2 * g.TickStepY + 5;
}
int LowerWholeTop(const SceneGeometry& g) {
  return g.GraphHalfHeight + kTicksPerHalfAxis * g.TickStepY;
}

VerticalLabels LabelsWithRoom(const SceneGeometry& g) {
  VerticalLabels labels;
  labels.halves = UpperHalfTop(g) - UpperWholeTop(g) >= kLabelHeight &&
                  LowerWholeTop(g) - LowerHalfTop(g) >= kLabelHeight;
  labels.lowerWhole = LowerWholeTop(g) - UpperWholeTop(g) >= kLabelHeight;
  return labels;
}

// Tick i of each half-axis, right, left, upper and lower, each followed by its
// label at 0.5 and 1.0 where it has room, when `labelled`. Label points are the texts' top-left
// corners, placed so that the horizontal labels sit under their ticks and the
// vertical ones left of theirs. The lower labels are placed from
// GraphHalfHeight, not from AxisY.
void DrawTicks(Canvas& canvas, const SceneGeometry& g, int i, VerticalLabels room, bool labelled) {
  const int cx = g.CenterX;
  const int ay = g.AxisY;
  const int length = i % 5 == 0 ? kLongTick : kShortTick;
  const int dx = i * g.TickStepX;
  const int dy = i * g.TickStepY;
  const bool half = labelled && i == 5;
  const bool whole = labelled && i == kTicksPerHalfAxis;

  Line(canvas, cx + dx, ay, cx + dx, ay + length);
  if (half) canvas.textOut(cx + dx - 6, ay + 10, "0.5");
  if (whole) canvas.textOut(cx + dx - 15, ay + 10, "1.0");

  Line(canvas, cx - dx, ay, cx - dx, ay + length);
  if (half) canvas.textOut(cx - dx - 9, ay + 10, "-0.5");
  if (whole) canvas.textOut(cx - dx - 1, ay + 10, "-1.0");

  Line(canvas, cx, ay - dy, cx - length, ay - dy);
  if (half && room.halves) canvas.textOut(cx - length - 16, UpperHalfTop(g), "0.5");
  if (whole) canvas.textOut(cx - length - 16, UpperWholeTop(g), "1.0");

  Line(canvas, cx, ay + dy, cx - length, ay + dy);
  if (half && room.halves) canvas.textOut(cx - length - 19, LowerHalfTop(g), "-0.5");
  if (whole && room.lowerWhole) canvas.textOut(cx - length - 19, LowerWholeTop(g), "-1.0");
}

// A label placed by the canvas's measure of its text: the point of its box
// that `align` names lies at `at`.
struct MeasuredLabel {
  const char* text;
  PointF at;
  TextAlign align;
};

struct TextBounds {
  double left, top, right, bottom;
};

TextBounds BoundsOf(const Canvas& canvas, const MeasuredLabel& label) {
  const double width = canvas.textWidth(label.text);
  const double height = canvas.textHeight();
  double left = label.at.x;
  double top = label.at.y;
  if (label.align.horizontal == HorizontalAlign::Center) left -= width / 2;
  if (label.align.horizontal == HorizontalAlign::Right) left -= width;
  if (label.align.vertical == VerticalAlign::Middle) top -= height / 2;
  if (label.align.vertical == VerticalAlign::Bottom) top -= height;
  return {left, top, left + width, top + height};
}

bool Overlap(const TextBounds& a, const TextBounds& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The axes' titles, the labels at 1.0 and then those at 0.5, each drawn only
// where it overlaps none drawn before it: the ones at the box's edges stay
// inside it, those under the horizontal axis below the long ticks, those of
// the vertical axis left of them.
void DrawMeasuredLabels(Canvas& canvas, const SceneGeometry& g, int lineWidth) {
  const auto [left, top, right, bottom] = GraphBoxOf(g);
  const double gap = kShortTick;
  const double cx = g.CenterX;
  const double ay = g.AxisY;
  const double below = ay + kLongTick + lineWidth;
  const double beside = cx - kLongTick - gap;
  const double whole = kTicksPerHalfAxis * g.TickStepX;
  const double half = whole / 2;
  const double high = kTicksPerHalfAxis * g.TickStepY;
  constexpr TextAlign kLeftTop{HorizontalAlign::Left, VerticalAlign::Top};
  constexpr TextAlign kRightTop{HorizontalAlign::Right, VerticalAlign::Top};
  constexpr TextAlign kCenterTop{HorizontalAlign::Center, VerticalAlign::Top};
  constexpr TextAlign kRightMiddle{HorizontalAlign::Right, VerticalAlign::Middle};
  constexpr TextAlign kRightBottom{HorizontalAlign::Right, VerticalAlign::Bottom};
  const MeasuredLabel labels[] = {
      {"r/R", {cx + kVerticalArrowSpread + gap, top + lineWidth + 1.0}, kLeftTop},
      {"Ez/EzMax", {right - gap, below + canvas.textHeight()}, kRightTop},
      {"1.0", {cx + whole, below}, kRightTop},
      {"-1.0", {cx - whole, below}, kLeftTop},
      {"1.0", {beside, ay - high}, kRightTop},
      {"-1.0", {beside, ay + high}, kRightBottom},
      {"0.5", {cx + half, below}, kCenterTop},
      {"-0.5", {cx - half, below}, kCenterTop},
      {"0.5", {beside, ay - high / 2}, kRightMiddle},
      {"-0.5", {beside, ay + high / 2}, kRightMiddle}};
  std::vector<TextBounds> placed;
  for (const MeasuredLabel& label : labels) {
    const TextBounds bounds = BoundsOf(canvas, label);
    const bool free = bounds.top >= top && bounds.bottom <= bottom + 1 &&
                      std::none_of(placed.begin(), placed.end(),
                                   [&](const TextBounds& other) { return Overlap(bounds, other); });
    if (!free) continue;
    placed.push_back(bounds);
    canvas.text(label.at, label.text, label.align);
  }
}

}  // namespace

PixelBox GraphBoxOf(const SceneGeometry& g) {
  return {g.CenterX - g.HalfSpan, g.TopMargin, g.CenterX + g.HalfSpan,
          g.TopMargin + 2 * g.GraphHalfHeight};
}

void DrawAxes(Canvas& canvas, SceneGeometry& g, const PictureStyle& style) {
  const int cx = g.CenterX;
  const int ay = g.AxisY;
  const auto [left, top, right, bottom] = GraphBoxOf(g);

  canvas.setTextSize(style.textSize);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.setPenColor(kBlack);
  canvas.setPenWidth(style.lineWidth);
  canvas.setBrushColor(kWhite);
  canvas.rectangle(left, top, right, bottom);
  canvas.setPenWidth(style.lineWidth);
  canvas.setPenColor(kBlack);

  Line(canvas, left, ay, right, ay);
  Line(canvas, cx, top, cx, ay + g.GraphHalfHeight);

  canvas.moveTo(right - kArrowBack, ay - kHorizontalArrowSpread);
  canvas.lineTo(right, ay);
  canvas.lineTo(right - kArrowBack - 1, ay + kHorizontalArrowSpread);
  if (!style.measuredLabels) canvas.textOut(right - 52, ay + 20, "Ez/EzMax");

  canvas.moveTo(cx - kVerticalArrowSpread, top + kArrowBack);
  canvas.lineTo(cx, top);
  canvas.lineTo(cx + kVerticalArrowSpread, top + kArrowBack + 1);
  if (!style.measuredLabels) canvas.textOut(cx + 7, top + 3, "r/R");

  g.TickStepX = g.HalfSpan / kTicksPerHalfAxis;
  g.TickStepY = g.GraphHalfHeight / kTicksPerHalfAxis;
  if (style.measuredLabels) {
    for (int i = 1; i <= kTicksPerHalfAxis; ++i) DrawTicks(canvas, g, i, {false, false}, false);
    DrawMeasuredLabels(canvas, g, style.lineWidth);
    return;
  }
  const VerticalLabels room = LabelsWithRoom(g);
  for (int i = 1; i <= kTicksPerHalfAxis; ++i) DrawTicks(canvas, g, i, room, true);
}

}  // namespace skin
