#include "qpainter_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "program_font.h"

namespace skin {
namespace {

constexpr int kWidestAntialiasedLine = 2;
constexpr Rgb kTextColor = kBlack;  // the system's window-text colour
constexpr int kFontPixelHeight = 11;

QColor ToQColor(Rgb color) { return QColor(color.r, color.g, color.b); }

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setFont(ProgramFont(kFontPixelHeight));
}

void QPainterCanvas::SetPenColor(Rgb color) { penColor_ = color; }
void QPainterCanvas::SetPenWidth(int width) { penWidth_ = width; }
int QPainterCanvas::PenWidth() const { return penWidth_; }
void QPainterCanvas::SetBrushColor(Rgb color) { brushColor_ = color; }
void QPainterCanvas::SetBrushStyle(BrushStyle style) { brushStyle_ = style; }

void QPainterCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void QPainterCanvas::LineTo(int x, int y) {
  UsePen(EffectiveWidth() <= kWidestAntialiasedLine);
  painter_.drawLine(At(x_, y_), At(x, y));
  x_ = x;
  y_ = y;
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  UsePen(false);
  UseBrush();
  painter_.drawRect(Box(x1, y1, x2, y2));
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  UsePen(true);
  UseBrush();
  painter_.drawEllipse(Box(x1, y1, x2, y2));
}

void QPainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (x1 == x2 || y1 == y2) return;  // no ellipse fits an empty box
  const QRectF box = Box(x1, y1, x2, y2);
  // Qt measures the angles of an ellipse's points by their parameter t in
  // (a cos t, b sin t), counterclockwise on the screen from the 3 o'clock
  // direction; the point on the ray towards (px, py) has t = atan2(-dy/b, dx/a).
  const double centreX = (x1 + x2) / 2.0;
  const double centreY = (y1 + y2) / 2.0;
  const double a = box.width() / 2;
  const double b = box.height() / 2;
  auto degrees = [&](int px, int py) {
    return std::atan2(-(py - centreY) / b, (px - centreX) / a) * 180 / std::numbers::pi;
  };
  const double start = degrees(x3, y3);
  double span = degrees(x4, y4) - start;
  if (span <= 0) span += 360;  // counterclockwise; equal rays give the whole ellipse

  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, span);
  UsePen(true);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
}

void QPainterCanvas::TextOut(int x, int y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics = painter_.fontMetrics();
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                      ToQColor(brushColor_));
  }
  painter_.setPen(ToQColor(kTextColor));
  painterPen_.reset();
  painter_.drawText(QPoint(x, y + metrics.ascent()), string);
}

// Setting a pen on the painter costs more than many a short line, so the pen
// is set again only when it has changed.
void QPainterCanvas::UsePen(bool antialiased) {
  const int width = EffectiveWidth();
  if (!painterPen_ || painterPen_->color != penColor_ || painterPen_->width != width) {
    painter_.setPen(QPen(ToQColor(penColor_), width, Qt::SolidLine, Qt::SquareCap));
    painterPen_ = PainterPen{penColor_, width};
  }
  if (painter_.testRenderHint(QPainter::Antialiasing) != antialiased) {
    painter_.setRenderHint(QPainter::Antialiasing, antialiased);
  }
}

void QPainterCanvas::UseBrush() {
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.setBrush(ToQColor(brushColor_));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

int QPainterCanvas::EffectiveWidth() const { return std::max(penWidth_, 1); }

// The centre of pixel (x, y) for pens of odd width, its top-left corner for
// even ones: either way the pen covers whole pixels across a straight line.
QPointF QPainterCanvas::At(int x, int y) const {
  const double shift = EffectiveWidth() % 2 == 1 ? 0.5 : 0.0;
  return {x + shift, y + shift};
}

QRectF QPainterCanvas::Box(int x1, int y1, int x2, int y2) const {
  return QRectF(At(std::min(x1, x2), std::min(y1, y2)),
                QSizeF(std::abs(x2 - x1), std::abs(y2 - y1)));
}

}  // namespace skin
