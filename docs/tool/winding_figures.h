#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// Dowell's factor against Delta for m = 1 .. 5 as the winding window plots
// it, the point Delta = 2 and the optimum of five layers marked.
void DrawWindingFactor(QPainter& painter, const QRectF& rect, double pt);

// The winding window's layers of five layers at Delta = 2: the amplitude of
// the density, the field and the layers' losses.
void DrawWindingLayersFigure(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
