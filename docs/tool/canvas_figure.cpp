#include "docs/tool/canvas_figure.h"

#include <cmath>

#include "picture/qpainter_canvas.h"

namespace skin::docs {
namespace {

constexpr double kPixelPt = 0.75;

}  // namespace

void DrawOnCanvas(QPainter& painter, const QRectF& rect, double pt,
                  const std::function<void(Canvas& canvas, int width, int height)>& draw) {
  const double scale = kPixelPt * pt;
  painter.save();
  painter.translate(rect.topLeft());
  painter.scale(scale, scale);
  {
    QPainterCanvas canvas(painter);
    draw(canvas, static_cast<int>(std::floor(rect.width() / scale)),
         static_cast<int>(std::floor(rect.height() / scale)));
  }
  painter.restore();
}

std::vector<double> Steps(double from, double to, int n) {
  std::vector<double> values;
  for (int i = 0; i <= n; ++i) values.push_back(from + (to - from) * i / n);
  return values;
}

}  // namespace skin::docs
