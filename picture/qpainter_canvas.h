#pragma once

#include <optional>

#include <QColor>

#include "picture/canvas.h"

class QPainter;
class QPointF;
class QString;
class QRectF;

namespace skin {

// The Qt colour of a picture colour.
QColor ToQColor(Rgb color);

// The canvas on any Qt paint device. The only code that knows Qt's painting
// conventions.
//
// Pixel conventions: a point (x, y) is the pixel (x, y). A line covers both
// of its end pixels; a pen w pixels wide covers, across a horizontal or
// vertical line at y, the pixels y - w/2 to y + (w-1)/2 (integer division),
// and its square ends reach as far beyond the end points, so the wire's
// corners close like mitred joints. A rectangle's outline runs along the
// pixels of both corners, right and bottom ones included; an ellipse or an
// arc runs inside the box of its two corners taken the same way.
//
// Lines wider than 2 pixels are drawn without antialiasing, so that drawing a
// segment again in another colour covers exactly the same pixels: the switch
// is erased that way. The rectangle is drawn without antialiasing as well;
// curves, arcs, ellipses and thin lines are antialiased.
//
// A dashed pen draws dashes and gaps of four pixels each (times the pen's
// width); the pattern runs on along a polyline of successive lineTo calls and
// starts afresh at every moveTo.
//
// A colour map is copied pixel for pixel, without smoothing.
//
// A polyline's points are pixels as above, shifted the same way, and lie
// between pixels where they are not whole. Dashed styles end their dashes
// flat, so that a dash is as long as its pattern says.
//
// Text is in "MS Sans Serif" with a character height of 11 pixels (or the
// size setTextSize gives), or the platform's sans-serif font of that size
// where that font is missing: black
// from textOut, in the pen colour from text. On an SVG paint device each text
// goes to the engine as a marker (picture/svg_text.h) that WritePictureFile
// replaces with the whole text.
// The painter keeps whatever this canvas sets on it, but for the clip, which
// narrows the painter's own clip and gives it back at clearClip or when the
// canvas goes; nothing else may change its pen while the canvas draws on it.
class QPainterCanvas final : public Canvas {
 public:
  explicit QPainterCanvas(QPainter& painter);
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  void setPenColor(Rgb color) override;
  void setPenWidth(int width) override;
  int penWidth() const override;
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
  void translucentFill(int x1, int y1, int x2, int y2, Rgb color, double opacity) override;
  int textWidth(std::string_view text) const override;
  void setTextSize(int pixels) override;
  int textHeight() const override;

 private:
  void usePen(bool antialiased);
  void useBrush();
  // At the left end of its baseline; whole, as one marker, into an SVG file.
  void drawString(QPointF baseline, const QString& string);
  int effectiveWidth() const;
  QPointF at(int x, int y) const;
  QRectF box(int x1, int y1, int x2, int y2) const;

  QPainter& painter_;
  Rgb penColor_ = kBlack;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  Rgb brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  int x_ = 0;  // pen position
  int y_ = 0;
  double dashDistance_ = 0;  // pixels drawn along the polyline since the last moveTo
  bool clipped_ = false;     // the painter's state before the clip is saved

  struct PainterPen {
    Rgb color;
    int width;
    PenStyle style;
    double dashOffset;
  };
  std::optional<PainterPen> painterPen_;  // the line pen last set on the painter
};

}  // namespace skin
