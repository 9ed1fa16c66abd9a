#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

namespace skin::docs {

// Font size of the labels of the sketches, in points.
inline constexpr double kFigureFontPt = 8.5;

// Draws HTML (italics, sub- and superscripts) in DejaVu Sans at the figures'
// font size so that `anchor` lies on the given side of the text; returns the
// rectangle the text takes. The sketches label their symbols with it.
QRectF DrawHtml(QPainter& painter, const QString& html, const QPointF& anchor,
                Qt::Alignment alignment, double fontPt = kFigureFontPt);

}  // namespace skin::docs
