#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// Figures of the field inside the conductor, from the model's
// PlaneFieldRatio and CylinderFieldRatio: the value that the program animates.

// Instantaneous Ez(x, t)/|Ez(h)| across the slab, -h <= x <= h, for h/delta =
// 0.5, 2 and 5 at omega t = 0, 45, 90 and 135 degrees, with the envelope
// +-|Ez(x)|/|Ez(h)|.
void DrawSlabProfiles(QPainter& painter, const QRectF& rect, double pt);

// The same across a diameter of the wire, -R <= r <= R, for R/delta = 0.5, 2, 5.
void DrawWireProfiles(QPainter& painter, const QRectF& rect, double pt);

// The amplitude |Ez|/|Ez(surface)| from the centre to the surface for
// several ratios: the slab alone, and slab and wire side by side.
void DrawSlabEnvelopes(QPainter& painter, const QRectF& rect, double pt);
void DrawEnvelopes(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
