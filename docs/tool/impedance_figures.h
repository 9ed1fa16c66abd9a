#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// Rac/Rdc and omega Li/Rdc of the slab against q = h/delta on logarithmic
// axes, with their low- and high-frequency limits.
void DrawSlabImpedance(QPainter& painter, const QRectF& rect, double pt);

// The same for the wire against q = R/delta, with the limits 1 + q^4/48,
// q/2 + 1/4 + 3/(32q), q^2/4 and q/2 - 3/(32q).
void DrawWireImpedance(QPainter& painter, const QRectF& rect, double pt);

// Rac/Rdc of the slab and of the wire on the same axes.
void DrawImpedanceComparison(QPainter& painter, const QRectF& rect, double pt);

// ber x and bei x from the model on 0 <= x <= 6, with |ber x + j bei x|.
void DrawKelvinFunctions(QPainter& painter, const QRectF& rect, double pt);

// Skin depth against frequency for the materials of the reference table.
void DrawSkinDepthChart(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
