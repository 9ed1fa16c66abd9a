#pragma once

#include <QPainter>
#include <QRectF>

#include "model/geometry.h"
#include "model/model_params.h"

namespace skin::docs {

// The program's own picture, drawn by the picture library through its
// QPainter canvas: the circuit with the switch closed, the graph box and the
// curves of the instant params.ModelTime for the geometry, laid out for
// a paint area of widthPx x heightPx program pixels and scaled into `target`.
void DrawProgramPicture(QPainter& painter, const QRectF& target, int widthPx, int heightPx,
                        const ModelParams& params, Geometry conductor);

// Four frames of the animation with the default inputs (omega t = 0, 45, 90
// and 135 degrees): the flat geometry, and the comparison of both.
void DrawFlatAnimationFrames(QPainter& painter, const QRectF& rect, double pt);
void DrawComparisonAnimationFrames(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
