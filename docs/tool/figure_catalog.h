#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

namespace skin::docs {

// A figure of the documents: its size on the page in points and the code that
// draws it into a rectangle of that size. `pt` is the number of device units
// per point, for line widths; fonts are given in points.
struct Figure {
  QSizeF sizePt;
  std::function<void(QPainter& painter, const QRectF& rect, double pt)> draw;
};

// The figure that \skinfigure{name} names in a source, or nullptr.
const Figure* FindFigure(const QString& name);

}  // namespace skin::docs
