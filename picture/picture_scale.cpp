/*
 * Draws an exported picture larger than the screen with the screen's layout scaled up:
 * PictureScale picks the factor, and PaintScaled applies it between saving and restoring the
 * painter.
 */
#include "picture/picture_scale.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace skin {

double PictureScale(QSize size, QSize screenSize) {
  if (screenSize.isEmpty()) return 1;
  return std::max(1.0, std::min(double(size.width()) / screenSize.width(),
                                double(size.height()) / screenSize.height()));
}

void PaintScaled(QPainter& painter, QSize size, QSize screenSize,
                 const std::function<void(QSize layout, bool fine)>& paint) {
  const double scale = PictureScale(size, screenSize);
  if (scale == 1) {
    paint(size, false);
    return;
  }
  painter.save();
  painter.scale(scale, scale);
  // For 2000x1000 against a 1000x600 screen the scale is min(2, 1,667) = 1,667 and the layout
  // 1200x600.
  paint(QSize(static_cast<int>(std::lround(size.width() / scale)),
              static_cast<int>(std::lround(size.height() / scale))),
        true);
  painter.restore();
}

}  // namespace skin
