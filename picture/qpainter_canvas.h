#pragma once

#include "canvas.h"

class QPainter;

namespace skin {

// The canvas on any Qt paint device. The only code that knows Qt's painting
// conventions.
class QPainterCanvas final : public Canvas {
 public:
  explicit QPainterCanvas(QPainter& painter);
};

}  // namespace skin
