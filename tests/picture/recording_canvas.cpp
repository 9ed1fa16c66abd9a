#include "tests/picture/recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace skin::test {

Call& RecordingCanvas::record(Op op, std::vector<int> args) {
  calls_.push_back(Call{op, std::move(args), {}, {}, {}, {}, {}, {}, state_, clip_});
  return calls_.back();
}

void RecordingCanvas::setPenColor(Rgb color) {
  state_.penColor = color;
  record(Op::SetPenColor, {}).color = color;
}

void RecordingCanvas::setPenWidth(int width) {
  state_.penWidth = width;
  record(Op::SetPenWidth, {width});
}

void RecordingCanvas::setPenStyle(PenStyle style) {
  state_.penStyle = style;
  record(Op::SetPenStyle, {});
}

void RecordingCanvas::setBrushColor(Rgb color) {
  state_.brushColor = color;
  record(Op::SetBrushColor, {}).color = color;
}

void RecordingCanvas::setBrushStyle(BrushStyle style) {
  state_.brushStyle = style;
  record(Op::SetBrushStyle, {}).style = style;
}

void RecordingCanvas::moveTo(int x, int y) {
  record(Op::MoveTo, {x, y});
  x_ = x;
  y_ = y;
}

void RecordingCanvas::lineTo(int x, int y) {
  record(Op::LineTo, {x_, y_, x, y});
  x_ = x;
  y_ = y;
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
  record(Op::Rectangle, {x1, y1, x2, y2});
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
  record(Op::Ellipse, {x1, y1, x2, y2});
}

void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  record(Op::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::textOut(int x, int y, std::string_view text) {
  record(Op::TextOut, {x, y}).text = std::string(text);
}

void RecordingCanvas::colorMap(int x, int y, int width, int height, std::span<const Rgb> pixels) {
  record(Op::ColorMap, {x, y, width, height}).pixels.assign(pixels.begin(), pixels.end());
}

void RecordingCanvas::polyline(std::span<const PointF> points) {
  record(Op::Polyline, {}).points.assign(points.begin(), points.end());
}

void RecordingCanvas::text(PointF at, std::string_view text, TextAlign align) {
  Call& call = record(Op::Text, {});
  call.points = {at};
  call.text = std::string(text);
  call.align = align;
}

void RecordingCanvas::setClipRect(int x1, int y1, int x2, int y2) {
  clip_ = ClipRect{x1, y1, x2, y2};
  record(Op::SetClipRect, {x1, y1, x2, y2});
}

void RecordingCanvas::clearClip() {
  clip_.reset();
  record(Op::ClearClip, {});
}

void RecordingCanvas::translucentFill(int x1, int y1, int x2, int y2, Rgb color, double opacity) {
  record(Op::TranslucentFill, {x1, y1, x2, y2, static_cast<int>(std::lround(opacity * 100))})
      .color = color;
}

namespace {

int WidthIn(std::string_view text, int size) {
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a UTF-8 continuation byte
  });
  return RecordingCanvas::kCharacterWidth * static_cast<int>(characters) * size / kCanvasTextSize;
}

}  // namespace

int RecordingCanvas::textWidth(std::string_view text) const {
  return WidthIn(text, state_.textSize);
}

std::vector<Segment> RecordingCanvas::segments() const {
  std::vector<Segment> segments;
  for (const Call& call : calls_) {
    if (call.op != Op::LineTo) continue;
    segments.push_back({call.args[0], call.args[1], call.args[2], call.args[3], call.state.penColor,
                        call.state.penWidth, call.state.penStyle});
  }
  return segments;
}

std::vector<Text> RecordingCanvas::texts() const {
  std::vector<Text> texts;
  for (const Call& call : calls_) {
    if (call.op == Op::TextOut) texts.push_back({call.args[0], call.args[1], call.text});
  }
  return texts;
}

std::vector<Polyline> RecordingCanvas::polylines() const {
  std::vector<Polyline> lines;
  for (const Call& call : calls_) {
    if (call.op == Op::Polyline) {
      lines.push_back({call.points, call.state.penColor, call.state.penWidth, call.state.penStyle});
    }
  }
  return lines;
}

std::vector<PlacedText> RecordingCanvas::placedTexts() const {
  std::vector<PlacedText> texts;
  for (const Call& call : calls_) {
    if (call.op == Op::Text)
      texts.push_back({call.points[0], call.text, call.align, call.state.penColor});
  }
  return texts;
}

std::vector<TextBox> RecordingCanvas::textBoxes() const {
  std::vector<TextBox> boxes;
  for (const Call& call : calls_) {
    if (call.op != Op::TextOut && call.op != Op::Text) continue;
    const double width = WidthIn(call.text, call.state.textSize);
    const double height = call.state.textSize + 2;
    double left = call.op == Op::Text ? call.points[0].x : call.args[0];
    double top = call.op == Op::Text ? call.points[0].y : call.args[1];
    if (call.align.horizontal == HorizontalAlign::Center) left -= width / 2;
    if (call.align.horizontal == HorizontalAlign::Right) left -= width;
    if (call.align.vertical == VerticalAlign::Middle) top -= height / 2;
    if (call.align.vertical == VerticalAlign::Bottom) top -= height;
    boxes.push_back(
        {call.text, left, top, left + width - 1, top + height - 1, call.state.textSize});
  }
  return boxes;
}

std::vector<const Call*> RecordingCanvas::callsOf(Op op) const {
  std::vector<const Call*> found;
  for (const Call& call : calls_) {
    if (call.op == op) found.push_back(&call);
  }
  return found;
}

void PrintTo(const Segment& s, std::ostream* out) {
  *out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") width " << s.width
       << " ";
  PrintTo(s.color, out);
}

void PrintTo(const Text& t, std::ostream* out) {
  *out << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
}

}  // namespace skin::test
