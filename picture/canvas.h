#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace skin {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPureRed{255, 0, 0};   // the flat conductor's curve
inline constexpr Rgb kPureBlue{0, 0, 255};  // the wire's curve
// The light edge of 3-D elements: the panels' colour and the picture's background.
inline constexpr Rgb kLight3D{227, 227, 227};

// The character height of the canvas's text, in pixels, until setTextSize.
inline constexpr int kCanvasTextSize = 11;

enum class BrushStyle { Solid, Clear };

// How a line is drawn: in full, or in dashes, dashes and dots, or dots whose
// lengths grow with the pen's width.
enum class PenStyle { Solid, Dash, DashDot, Dot };

// A point between pixels; integer values are the pixels themselves.
struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

// A box of pixels, its edges included, as Canvas::rectangle draws them.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Which point of a text's box lies at the position the text is drawn at.
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

// The drawing operations the picture is made of. Coordinates are pixels of
// the paint area, origin top-left, y downwards.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setPenColor(Rgb color) = 0;
  virtual void setPenWidth(int width) = 0;
  virtual int penWidth() const = 0;
  virtual void setBrushColor(Rgb color) = 0;
  virtual void setBrushStyle(BrushStyle style) = 0;
  // Applies to every line drawn after it; a new canvas draws solid lines.
  virtual void setPenStyle(PenStyle style) = 0;

  virtual void moveTo(int x, int y) = 0;
  // A line from the pen position to (x, y), which becomes the pen position.
  virtual void lineTo(int x, int y) = 0;
  // Filled with the brush, outlined with the pen; two opposite corners.
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inside the box of two opposite corners, filled and outlined.
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  // The part of the ellipse inside box (x1, y1)-(x2, y2) that runs
  // counterclockwise on the screen from the ray towards (x3, y3) to the ray
  // towards (x4, y4), drawn with the pen.
  virtual void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // UTF-8 text with its top-left corner at (x, y), on an opaque background in
  // the brush colour.
  virtual void textOut(int x, int y, std::string_view text) = 0;
  // A block of width x height pixels with its top-left pixel at (x, y), the
  // colours given row by row from the top; pixels.size() == width * height.
  virtual void colorMap(int x, int y, int width, int height, std::span<const Rgb> pixels) = 0;

  // Lines through the points in order with the pen, as one line for its
  // dashes; the pen position is neither used nor changed.
  virtual void polyline(std::span<const PointF> points) = 0;
  // UTF-8 text in the pen colour, without a background, placed so that the
  // point of its box that `align` names lies at (x, y).
  virtual void text(PointF at, std::string_view text, TextAlign align) = 0;
  // Until clearClip, drawing reaches only the pixels from (x1, y1) to (x2, y2),
  // both corners included, as a rectangle's outline runs. The coordinates
  // handed to the other operations stay as they are.
  virtual void setClipRect(int x1, int y1, int x2, int y2) = 0;
  virtual void clearClip() = 0;
  // The pixels from (x1, y1) to (x2, y2), both corners included, covered by
  // `color` at `opacity` (0 to 1), so that what is drawn there shows through.
  virtual void translucentFill(int x1, int y1, int x2, int y2, Rgb color, double opacity) = 0;
  // How far a text drawn by text() or textOut reaches to the right, in pixels.
  virtual int textWidth(std::string_view text) const = 0;
  // The character height in pixels of the text drawn after it; a new canvas
  // writes kCanvasTextSize pixels high.
  virtual void setTextSize(int pixels) = 0;
  // How far a line of text reaches down from its top, in pixels.
  virtual int textHeight() const = 0;
};

}  // namespace skin
