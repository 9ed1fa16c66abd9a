#include "picture/scene.h"

namespace skin {
namespace {

constexpr int kWirePenWidth = 7;
constexpr int kGeneratorPenWidth = 3;
constexpr int kSinePenWidth = 2;
constexpr int kSwitchPenWidth = 7;
// Half lengths of the switch's bar and knob; their heights above the wire
// are multiples of the pen width.
constexpr int kBarHalfLength = 20;
constexpr int kKnobHalfLength = 10;

void LayOut(int width, int height, SceneGeometry& g) {
  g.CenterX = RoundHalfEven(width * 0.5);
  // CenterX * 0.9 as the exact decimal product: the quotient 9 CenterX / 10 is
  // rounded correctly, so a product ending in .5 stays a tie.
  g.HalfSpan = RoundHalfEven(9.0 * g.CenterX / 10.0);
  g.SideMargin = width / 40;
  g.GraphHalfHeight = height / 3;
  g.TopMargin = height / 40;
  g.AxisY = g.GraphHalfHeight + g.TopMargin;
  g.GeneratorRadius = 4 * g.TopMargin;
  g.WaveRadius = g.GeneratorRadius / 3;
  g.WireY = height - g.GeneratorRadius - g.TopMargin;
}

void HorizontalSegment(Canvas& canvas, int x1, int x2, int y) {
  canvas.moveTo(x1, y);
  canvas.lineTo(x2, y);
}

// From the graph box's left edge out to the left, down, along the bottom, up
// the right side and back in to the box's right edge.
void DrawWire(Canvas& canvas, int width, const SceneGeometry& g) {
  canvas.moveTo(g.CenterX - g.HalfSpan, g.AxisY);
  canvas.lineTo(g.SideMargin, g.AxisY);
  canvas.lineTo(g.SideMargin, g.WireY);
  canvas.lineTo(width - g.SideMargin, g.WireY);
  canvas.lineTo(width - g.SideMargin, g.AxisY);
  canvas.lineTo(g.CenterX + g.HalfSpan, g.AxisY);
}

// A circle filled with the background, hiding the wire inside it, and one
// period of a sine through its centre: the hump on the left, the trough on
// the right, each half a circle of radius WaveRadius.
void DrawGenerator(Canvas& canvas, Rgb background, const SceneGeometry& g) {
  const int x = g.CenterX;
  const int y = g.WireY;
  const int radius = g.GeneratorRadius;
  const int wave = g.WaveRadius;
  canvas.setPenWidth(kGeneratorPenWidth);
  canvas.setBrushColor(background);
  canvas.setBrushStyle(BrushStyle::Solid);
  canvas.ellipse(x + radius, y + radius, x - radius, y - radius);
  canvas.setPenWidth(kSinePenWidth);
  canvas.arc(x, y - wave, x + 2 * wave, y + wave, x, y, x + 2 * wave, y);
  canvas.arc(x, y - wave, x - 2 * wave, y + wave, x, y, x - 2 * wave, y);
}

// The push-button switch is two groups of bars, each drawn in black or in the
// background colour. The first holds the lower bar and the raised button, the
// second the lower bar and the pressed knob; whichever group is drawn last in
// black shows. Open: the second group erases the lower bar, leaving a gap in
// the wire under the raised button. Closed: the lower bar closes the wire and
// the knob sits on it.
void DrawSwitch(Canvas& canvas, const SceneState& state, const SceneGeometry& g) {
  const int x = g.CenterX + g.HalfSpan / 2;
  const int y = g.WireY;

  canvas.setPenColor(state.startDown ? state.background : kBlack);
  canvas.setPenWidth(kSwitchPenWidth);
  int pen = canvas.penWidth();
  HorizontalSegment(canvas, x - kBarHalfLength, x + kBarHalfLength, y);
  HorizontalSegment(canvas, x - kBarHalfLength, x + kBarHalfLength, y - 2 * pen);
  HorizontalSegment(canvas, x - kKnobHalfLength, x + kKnobHalfLength, y - 3 * pen);

  canvas.setPenColor(state.stopDown ? state.background : kBlack);
  canvas.setPenWidth(kSwitchPenWidth);
  pen = canvas.penWidth();
  HorizontalSegment(canvas, x - kBarHalfLength, x + kBarHalfLength, y);
  HorizontalSegment(canvas, x - kKnobHalfLength, x + kKnobHalfLength, y - pen);
}

}  // namespace

void DrawScene(Canvas& canvas, const SceneState& state, SceneGeometry& geometry) {
  LayOut(state.width, state.height, geometry);

  canvas.setPenColor(kBlack);
  canvas.setPenWidth(kWirePenWidth);
  canvas.setBrushStyle(BrushStyle::Solid);
  DrawWire(canvas, state.width, geometry);
  DrawGenerator(canvas, state.background, geometry);
  DrawSwitch(canvas, state, geometry);
  DrawAxes(canvas, geometry, state.style);
}

}  // namespace skin
