#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// The slab in the plane x-z: faces at x = -h and x = h, current along z, the
// magnetic field Hy at the faces.
void DrawSlabGeometry(QPainter& painter, const QRectF& rect, double pt);

// The wire's cross-section: radius R, a point at distance r from the axis,
// the current out of the page and the circular magnetic field lines.
void DrawWireGeometry(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
