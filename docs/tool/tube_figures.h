#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// The half-bore tube at R = 5 delta, the isolated tube on the left and the
// coaxial line's outer conductor on the right: the amplitude of the field
// over the ring's cross-section, as the window «Полый проводник» maps it.
void DrawTubeSections(QPainter& painter, const QRectF& rect, double pt);

// The same two tubes: the field across the wall at omega t = 0 and its
// envelope, as the window plots them.
void DrawTubeProfiles(QPainter& painter, const QRectF& rect, double pt);

// Rac over the solid wire's Rdc against frequency for a copper tube of
// R = 10 mm and a/R = 0,8 beside the solid wire, 50 Hz marked, as the
// window plots it.
void DrawTubeResponseFigure(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
