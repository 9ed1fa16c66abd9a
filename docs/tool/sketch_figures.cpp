#include "docs/tool/sketch_figures.h"

#include <cmath>
#include <numbers>

#include "docs/tool/html_text.h"

namespace skin::docs {
namespace {

const QColor kMetal(238, 208, 170);
const QColor kMetalEdge(150, 100, 50);

void Arrow(QPainter& painter, const QPointF& from, const QPointF& to, double pt,
           double widthPt = 0.9) {
  painter.setPen(QPen(Qt::black, widthPt * pt, Qt::SolidLine, Qt::FlatCap));
  const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF normal(-direction.y(), direction.x());
  const double head = 6 * pt;
  const QPointF base = to - direction * head;
  painter.drawLine(from, base);
  painter.setBrush(Qt::black);
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygonF{to, base + normal * head * 0.35, base - normal * head * 0.35});
}

// The field's direction across the page: a dot for towards the reader, a cross for away.
void DirectionMark(QPainter& painter, const QPointF& centre, double radius, bool towardsReader,
                   double pt) {
  painter.setPen(QPen(Qt::black, 0.9 * pt));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, radius, radius);
  if (towardsReader) {
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, radius * 0.25, radius * 0.25);
  } else {
    const double d = radius * 0.62;
    painter.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
    painter.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
  }
}

}  // namespace

void DrawSlabGeometry(QPainter& painter, const QRectF& rect, double pt) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF origin(rect.center().x(), rect.top() + 0.56 * rect.height());
  const double halfWidth = 48 * pt;
  const QRectF slab(origin.x() - halfWidth, rect.top() + 14 * pt, 2 * halfWidth,
                    rect.height() - 40 * pt);
  painter.setPen(QPen(kMetalEdge, 1 * pt));
  painter.setBrush(kMetal);
  painter.drawRect(slab);

  for (double fraction : {-0.55, 0.0, 0.55}) {
    const double x = origin.x() + fraction * halfWidth;
    Arrow(painter, QPointF(x, slab.bottom() - 22 * pt), QPointF(x, slab.top() + 22 * pt), pt, 1.2);
  }
  DrawHtml(painter, QStringLiteral("<i>J<sub>z</sub></i>"),
           QPointF(origin.x() + 0.55 * halfWidth + 7 * pt, slab.top() + 30 * pt),
           Qt::AlignLeft | Qt::AlignVCenter);

  Arrow(painter, QPointF(rect.left() + 14 * pt, origin.y()),
        QPointF(rect.right() - 14 * pt, origin.y()), pt);
  DrawHtml(painter, QStringLiteral("<i>x</i>"),
           QPointF(rect.right() - 14 * pt, origin.y() + 3 * pt), Qt::AlignHCenter | Qt::AlignTop);
  Arrow(painter, QPointF(origin.x(), rect.bottom() - 6 * pt),
        QPointF(origin.x(), rect.top() + 2 * pt), pt);
  DrawHtml(painter, QStringLiteral("<i>z</i>"), QPointF(origin.x() + 4 * pt, rect.top() + 4 * pt),
           Qt::AlignLeft | Qt::AlignTop);

  const QString faces[] = {QStringLiteral("−<i>h</i>"), QStringLiteral("0"),
                           QStringLiteral("<i>h</i>")};
  // Each mark beside its line, clear of the faces and the z axis: -h left of
  // the left face, 0 left of the axis, h right of the right face.
  const Qt::Alignment sides[] = {Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};
  const double offsets[] = {-3, -3, 3};
  for (int i = 0; i < 3; ++i) {
    const double x = origin.x() + (i - 1) * halfWidth;
    DrawHtml(painter, faces[i], QPointF(x + offsets[i] * pt, origin.y() + 3 * pt),
             sides[i] | Qt::AlignTop);
  }

  const double markRadius = 6 * pt;
  for (double markY : {slab.top() + 0.25 * slab.height(), slab.top() + 0.75 * slab.height()}) {
    DirectionMark(painter, QPointF(slab.left() - 16 * pt, markY), markRadius, true, pt);
    DirectionMark(painter, QPointF(slab.right() + 16 * pt, markY), markRadius, false, pt);
  }
  const double labelY = slab.top() + 0.25 * slab.height() - markRadius - 2 * pt;
  DrawHtml(painter, QStringLiteral("<i>H<sub>y</sub></i>(−<i>h</i>)"),
           QPointF(slab.left() - 16 * pt, labelY), Qt::AlignHCenter | Qt::AlignBottom);
  DrawHtml(painter, QStringLiteral("<i>H<sub>y</sub></i>(<i>h</i>)"),
           QPointF(slab.right() + 16 * pt, labelY), Qt::AlignHCenter | Qt::AlignBottom);

  const QPointF triad(rect.left() + 24 * pt, rect.bottom() - 22 * pt);
  Arrow(painter, triad, triad + QPointF(22 * pt, 0), pt, 0.7);
  Arrow(painter, triad, triad + QPointF(0, -22 * pt), pt, 0.7);
  DirectionMark(painter, triad, 3.5 * pt, false, pt);
  DrawHtml(painter, QStringLiteral("<i>x</i>"), triad + QPointF(24 * pt, 0),
           Qt::AlignLeft | Qt::AlignVCenter);
  DrawHtml(painter, QStringLiteral("<i>z</i>"), triad + QPointF(0, -24 * pt),
           Qt::AlignHCenter | Qt::AlignBottom);
  DrawHtml(painter, QStringLiteral("<i>y</i>"), triad + QPointF(-5 * pt, 4 * pt),
           Qt::AlignRight | Qt::AlignTop);
}

void DrawWireGeometry(QPainter& painter, const QRectF& rect, double pt) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(rect.left() + 0.42 * rect.width(), rect.center().y());
  const double radius = 0.34 * rect.height();

  painter.setPen(QPen(QColor(120, 120, 120), 0.8 * pt, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  const double fieldRadius = radius + 22 * pt;
  painter.drawEllipse(centre, fieldRadius, fieldRadius);
  const double angle = 35 * std::numbers::pi / 180;
  const QPointF onLine = centre + fieldRadius * QPointF(std::cos(angle), -std::sin(angle));
  const QPointF tangent(-std::sin(angle), -std::cos(angle));
  Arrow(painter, onLine - tangent * 8 * pt, onLine + tangent * 2 * pt, pt);
  DrawHtml(painter, QStringLiteral("<i>H<sub>φ</sub></i>"), onLine + QPointF(6 * pt, -4 * pt),
           Qt::AlignLeft | Qt::AlignBottom);

  painter.setPen(QPen(kMetalEdge, 1 * pt));
  painter.setBrush(kMetal);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(kMetalEdge, 0.7 * pt, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  const double inner = 0.55 * radius;
  painter.drawEllipse(centre, inner, inner);

  DirectionMark(painter, centre, 6 * pt, true, pt);
  DrawHtml(painter, QStringLiteral("<i>I</i>, <i>J<sub>z</sub></i>"),
           centre + QPointF(-8 * pt, -8 * pt), Qt::AlignRight | Qt::AlignBottom);

  const double rAngle = -150 * std::numbers::pi / 180;
  const QPointF toSurface = centre + radius * QPointF(std::cos(rAngle), -std::sin(rAngle));
  Arrow(painter, centre, toSurface, pt, 0.8);
  DrawHtml(painter, QStringLiteral("<i>R</i>"),
           (centre + toSurface) / 2 + QPointF(-2 * pt, -6 * pt), Qt::AlignRight | Qt::AlignBottom);
  const QPointF toPoint = centre + QPointF(inner, 0);
  Arrow(painter, centre + QPointF(6 * pt, 0), toPoint, pt, 0.8);
  DrawHtml(painter, QStringLiteral("<i>r</i>"), (centre + toPoint) / 2 + QPointF(0, -2 * pt),
           Qt::AlignHCenter | Qt::AlignBottom);

  DrawHtml(painter, QStringLiteral("ось <i>z</i> — к читателю"),
           QPointF(rect.right() - 2 * pt, rect.bottom() - 2 * pt),
           Qt::AlignRight | Qt::AlignBottom);
}

}  // namespace skin::docs
