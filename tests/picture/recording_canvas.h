#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "picture/canvas.h"
#include "tests/picture/rgb_printer.h"

namespace skin::test {

enum class Op {
  SetPenColor,
  SetPenWidth,
  SetPenStyle,
  SetBrushColor,
  SetBrushStyle,
  MoveTo,
  LineTo,
  Rectangle,
  Ellipse,
  Arc,
  TextOut,
  ColorMap,
  Polyline,
  Text,
  SetClipRect,
  ClearClip,
  TranslucentFill
};

struct PenBrush {
  Rgb penColor = kBlack;
  int penWidth = 1;
  Rgb brushColor = kWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
  PenStyle penStyle = PenStyle::Solid;
  int textSize = kCanvasTextSize;  // set by setTextSize, which records no call
  friend bool operator==(const PenBrush&, const PenBrush&) = default;
};

// The corners of a clip rectangle, both included: x1, y1, x2, y2.
using ClipRect = std::array<int, 4>;

// One canvas call with its arguments and the pen, brush and clip in force
// after it.
struct Call {
  Op op;
  std::vector<int> args;       // coordinates, or the width for setPenWidth
  Rgb color{};                 // for setPenColor and setBrushColor
  BrushStyle style{};          // for setBrushStyle
  std::string text;            // for textOut and text
  std::vector<Rgb> pixels;     // for colorMap, whose args are x, y, width, height
  std::vector<PointF> points;  // for polyline; the position for text
  TextAlign align{};           // for text
  PenBrush state;
  std::optional<ClipRect> clip;
};

// A drawn line: the pen position before a lineTo, its end point, and the pen.
struct Segment {
  int x1, y1, x2, y2;
  Rgb color;
  int width;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Text {
  int x, y;
  std::string text;
  friend bool operator==(const Text&, const Text&) = default;
};

// A polyline with the pen it was drawn with.
struct Polyline {
  std::vector<PointF> points;
  Rgb color;
  int width;
  PenStyle style;
};

// A text drawn by text(), with where and how it was placed and its colour.
struct PlacedText {
  PointF at;
  std::string text;
  TextAlign align;
  Rgb color;
};

// The box a text covers, as the recording canvas measures it: both edges
// included, like a PixelBox, but between pixels.
struct TextBox {
  std::string text;
  double left, top, right, bottom;
  int size;  // the character height it was written in
};

// Keeps every call, starting from the canvas defaults: black solid pen 1 pixel
// wide, solid white brush, pen position (0, 0), no clip.
class RecordingCanvas final : public Canvas {
 public:
  void setPenColor(Rgb color) override;
  void setPenWidth(int width) override;
  int penWidth() const override { return state_.penWidth; }
  void setPenStyle(PenStyle style) override;
  void setBrushColor(Rgb color) override;
  void setBrushStyle(BrushStyle style) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void textOut(int x, int y, std::string_view text) override;
  void colorMap(int x, int y, int width, int height, std::span<const Rgb> pixels) override;
  void polyline(std::span<const PointF> points) override;
  void text(PointF at, std::string_view text, TextAlign align) override;
  void setClipRect(int x1, int y1, int x2, int y2) override;
  void clearClip() override;
  // Recorded with the corners as args, the colour, and the opacity in
  // hundredths as the last arg.
  void translucentFill(int x1, int y1, int x2, int y2, Rgb color, double opacity) override;
  // Six pixels a character, as a narrow font of 11 pixels gives about, in
  // proportion to the text size.
  int textWidth(std::string_view text) const override;
  static constexpr int kCharacterWidth = 6;
  void setTextSize(int pixels) override { state_.textSize = pixels; }
  // Two pixels more than the character height: 13 at 11 pixels.
  int textHeight() const override { return state_.textSize + 2; }

  const std::vector<Call>& calls() const { return calls_; }
  const PenBrush& state() const { return state_; }
  // Every lineTo as a segment, in drawing order.
  std::vector<Segment> segments() const;
  std::vector<Text> texts() const;
  std::vector<Polyline> polylines() const;
  std::vector<PlacedText> placedTexts() const;
  // The boxes of every text drawn, by textOut or text, in drawing order.
  std::vector<TextBox> textBoxes() const;
  std::vector<const Call*> callsOf(Op op) const;

 private:
  Call& record(Op op, std::vector<int> args);

  std::vector<Call> calls_;
  PenBrush state_;
  std::optional<ClipRect> clip_;
  int x_ = 0;
  int y_ = 0;
};

void PrintTo(const Segment& segment, std::ostream* out);
void PrintTo(const Text& text, std::ostream* out);

}  // namespace skin::test
