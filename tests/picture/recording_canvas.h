#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "canvas.h"
#include "rgb_printer.h"

namespace skin::test {

enum class Op { SetPenColor, SetPenWidth, SetBrushColor, SetBrushStyle, MoveTo, LineTo,
                Rectangle, Ellipse, Arc, TextOut };

struct PenBrush {
  Rgb penColor = kBlack;
  int penWidth = 1;
  Rgb brushColor = kWhite;
  BrushStyle brushStyle = BrushStyle::Solid;
  friend bool operator==(const PenBrush&, const PenBrush&) = default;
};

// One canvas call with its arguments and the pen and brush in force after it.
struct Call {
  Op op;
  std::vector<int> args;  // coordinates, or the width for SetPenWidth
  Rgb color{};            // for SetPenColor and SetBrushColor
  BrushStyle style{};     // for SetBrushStyle
  std::string text;       // for TextOut
  PenBrush state;
};

// A drawn line: the pen position before a LineTo, its end point, and the pen.
struct Segment {
  int x1, y1, x2, y2;
  Rgb color;
  int width;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Text {
  int x, y;
  std::string text;
  friend bool operator==(const Text&, const Text&) = default;
};

// Keeps every call, starting from the canvas defaults: black pen 1 pixel wide,
// solid white brush, pen position (0, 0).
class RecordingCanvas final : public Canvas {
 public:
  void SetPenColor(Rgb color) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return state_.penWidth; }
  void SetBrushColor(Rgb color) override;
  void SetBrushStyle(BrushStyle style) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, std::string_view text) override;

  const std::vector<Call>& calls() const { return calls_; }
  const PenBrush& state() const { return state_; }
  // Every LineTo as a segment, in drawing order.
  std::vector<Segment> Segments() const;
  std::vector<Text> Texts() const;
  std::vector<const Call*> CallsOf(Op op) const;

 private:
  Call& Record(Op op, std::vector<int> args);

  std::vector<Call> calls_;
  PenBrush state_;
  int x_ = 0;
  int y_ = 0;
};

void PrintTo(const Segment& segment, std::ostream* out);
void PrintTo(const Text& text, std::ostream* out);

}  // namespace skin::test
