#include "picture/qpainter_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "picture/program_font.h"
#include "picture/svg_text.h"

namespace skin {
namespace {

constexpr int kWidestAntialiasedLine = 2;
constexpr Rgb kTextColor = kBlack;  // the system's window-text colour
constexpr double kDashLength = 4;   // in pen widths

Qt::PenStyle ToQtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

}  // namespace

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setFont(ProgramFont(kCanvasTextSize));
}

QPainterCanvas::~QPainterCanvas() { clearClip(); }

void QPainterCanvas::setPenColor(Rgb color) { penColor_ = color; }
void QPainterCanvas::setPenWidth(int width) { penWidth_ = width; }
int QPainterCanvas::penWidth() const { return penWidth_; }
void QPainterCanvas::setPenStyle(PenStyle style) { penStyle_ = style; }
void QPainterCanvas::setBrushColor(Rgb color) { brushColor_ = color; }
void QPainterCanvas::setBrushStyle(BrushStyle style) { brushStyle_ = style; }

void QPainterCanvas::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
  dashDistance_ = 0;
}

void QPainterCanvas::lineTo(int x, int y) {
  usePen(effectiveWidth() <= kWidestAntialiasedLine);
  painter_.drawLine(at(x_, y_), at(x, y));
  if (penStyle_ == PenStyle::Dash) dashDistance_ += std::hypot(x - x_, y - y_);
  x_ = x;
  y_ = y;
}

void QPainterCanvas::rectangle(int x1, int y1, int x2, int y2) {
  usePen(false);
  useBrush();
  painter_.drawRect(box(x1, y1, x2, y2));
}

void QPainterCanvas::ellipse(int x1, int y1, int x2, int y2) {
  usePen(true);
  useBrush();
  painter_.drawEllipse(box(x1, y1, x2, y2));
}

void QPainterCanvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x1 == x2 || y1 == y2) return;  // no ellipse fits an empty box
  const QRectF bounds = box(x1, y1, x2, y2);
  // Qt measures the angles of an ellipse's points by their parameter t in
  // (a cos t, b sin t), counterclockwise on the screen from the 3 o'clock
  // direction; the point on the ray towards (px, py) has t = atan2(-dy/b, dx/a).
  const double centreX = (x1 + x2) / 2.0;
  const double centreY = (y1 + y2) / 2.0;
  const double a = bounds.width() / 2;
  const double b = bounds.height() / 2;
  auto degrees = [&](int px, int py) {
    return std::atan2(-(py - centreY) / b, (px - centreX) / a) * 180 / std::numbers::pi;
  };
  const double start = degrees(x3, y3);
  double span = degrees(x4, y4) - start;
  if (span <= 0) span += 360;  // counterclockwise; equal rays give the whole ellipse

  QPainterPath path;
  path.arcMoveTo(bounds, start);
  path.arcTo(bounds, start, span);
  usePen(true);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
}

void QPainterCanvas::textOut(int x, int y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics = painter_.fontMetrics();
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                      ToQColor(brushColor_));
  }
  painter_.setPen(ToQColor(kTextColor));
  painterPen_.reset();
  drawString(QPointF(x, y + metrics.ascent()), string);
}

void QPainterCanvas::colorMap(int x, int y, int width, int height, std::span<const Rgb> pixels) {
  if (width <= 0 || height <= 0) return;
  QImage image(width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    const std::span<const Rgb> colors =
        pixels.subspan(static_cast<std::size_t>(row) * width, width);
    for (int column = 0; column < width; ++column) {
      line[column] = qRgb(colors[column].r, colors[column].g, colors[column].b);
    }
  }
  painter_.drawImage(QPoint(x, y), image);
}

void QPainterCanvas::polyline(std::span<const PointF> points) {
  if (points.size() < 2) return;
  usePen(effectiveWidth() <= kWidestAntialiasedLine);
  const QPointF shift = at(0, 0);
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(points.size()));
  for (const PointF& p : points) line.append(QPointF(p.x, p.y) + shift);
  painter_.drawPolyline(line);
}

void QPainterCanvas::text(PointF at, std::string_view text, TextAlign align) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF metrics(painter_.font());
  const double width = metrics.horizontalAdvance(string);
  double left = at.x;
  if (align.horizontal == HorizontalAlign::Center) left -= width / 2;
  if (align.horizontal == HorizontalAlign::Right) left -= width;
  double top = at.y;
  if (align.vertical == VerticalAlign::Middle) top -= metrics.height() / 2;
  if (align.vertical == VerticalAlign::Bottom) top -= metrics.height();
  painter_.setPen(ToQColor(penColor_));
  painterPen_.reset();
  drawString(QPointF(left, top + metrics.ascent()), string);
}

void QPainterCanvas::drawString(QPointF baseline, const QString& string) {
  const QPaintEngine* engine = painter_.paintEngine();
  const bool svg = engine && engine->type() == QPaintEngine::SVG;
  painter_.drawText(baseline, svg ? SvgTextMarker(string) : string);
}

void QPainterCanvas::setClipRect(int x1, int y1, int x2, int y2) {
  clearClip();
  painter_.save();
  clipped_ = true;
  painter_.setClipRect(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
      Qt::IntersectClip);
}

// Restoring the painter gives back its pen of before the clip as well.
void QPainterCanvas::clearClip() {
  if (!clipped_) return;
  painter_.restore();
  clipped_ = false;
  painterPen_.reset();
}

void QPainterCanvas::translucentFill(int x1, int y1, int x2, int y2, Rgb color, double opacity) {
  QColor fill = ToQColor(color);
  fill.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  painter_.fillRect(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
      fill);
}

int QPainterCanvas::textWidth(std::string_view text) const {
  return static_cast<int>(std::ceil(
      QFontMetricsF(painter_.font())
          .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))));
}

void QPainterCanvas::setTextSize(int pixels) { painter_.setFont(ProgramFont(pixels)); }

int QPainterCanvas::textHeight() const { return QFontMetrics(painter_.font()).height(); }

// Setting a pen on the painter costs more than many a short line, so the pen
// is set again only when it has changed.
void QPainterCanvas::usePen(bool antialiased) {
  const int width = effectiveWidth();
  const bool dashed = penStyle_ == PenStyle::Dash;
  const double dashOffset = dashed ? dashDistance_ / width : 0;
  if (!painterPen_ || painterPen_->color != penColor_ || painterPen_->width != width ||
      painterPen_->style != penStyle_ || painterPen_->dashOffset != dashOffset) {
    const Qt::PenCapStyle cap = penStyle_ == PenStyle::Solid ? Qt::SquareCap : Qt::FlatCap;
    QPen pen(ToQColor(penColor_), width, dashed ? Qt::CustomDashLine : ToQtPenStyle(penStyle_),
             cap);
    if (dashed) {
      pen.setDashPattern({kDashLength, kDashLength});
      pen.setDashOffset(dashOffset);
    }
    painter_.setPen(pen);
    painterPen_ = PainterPen{penColor_, width, penStyle_, dashOffset};
  }
  if (painter_.testRenderHint(QPainter::Antialiasing) != antialiased) {
    painter_.setRenderHint(QPainter::Antialiasing, antialiased);
  }
}

void QPainterCanvas::useBrush() {
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.setBrush(ToQColor(brushColor_));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

int QPainterCanvas::effectiveWidth() const { return std::max(penWidth_, 1); }

// The centre of pixel (x, y) for pens of odd width, its top-left corner for
// even ones: either way the pen covers whole pixels across a straight line.
QPointF QPainterCanvas::at(int x, int y) const {
  const double shift = effectiveWidth() % 2 == 1 ? 0.5 : 0.0;
  return {x + shift, y + shift};
}

QRectF QPainterCanvas::box(int x1, int y1, int x2, int y2) const {
  return QRectF(at(std::min(x1, x2), std::min(y1, y2)),
                QSizeF(std::abs(x2 - x1), std::abs(y2 - y1)));
}

}  // namespace skin
