#pragma once

#include <QPainter>
#include <QRectF>
#include <functional>
#include <vector>

#include "picture/canvas.h"

namespace skin::docs {

// A figure drawn by the picture layer, as the program draws its windows: the
// canvas spans `rect`, one of its pixels a CSS pixel (0.75 pt), so that its
// 11-pixel text sets at about the figures' 8.5 pt and its pens of 1 and 2
// pixels at 0.75 and 1.5 pt. `draw` gets the canvas and its size in pixels.
void DrawOnCanvas(QPainter& painter, const QRectF& rect, double pt,
                  const std::function<void(Canvas& canvas, int width, int height)>& draw);

// n + 1 evenly spaced values from `from` to `to`, where the figures sample
// their curves.
std::vector<double> Steps(double from, double to, int n);

}  // namespace skin::docs
