#include "docs/tool/winding_figures.h"

#include "docs/tool/canvas_figure.h"
#include "picture/winding_picture.h"

namespace skin::docs {
namespace {

// The winding the figures show: five layers, each twice the skin depth thick.
constexpr WindingContent kFigureWinding{2.0, 5, WindingMode::Amplitude, 0, 0};

}  // namespace

void DrawWindingFactor(QPainter& painter, const QRectF& rect, double pt) {
  DrawOnCanvas(painter, rect, pt, [](Canvas& canvas, int width, int height) {
    DrawWindingPlot(canvas, kFigureWinding, WindingPlotFrame(kFigureWinding, width, height));
  });
}

void DrawWindingLayersFigure(QPainter& painter, const QRectF& rect, double pt) {
  DrawOnCanvas(painter, rect, pt, [](Canvas& canvas, int width, int height) {
    DrawWindingLayers(canvas, width, height, kFigureWinding);
  });
}

}  // namespace skin::docs
