#pragma once

#include <functional>

#include <QPixmap>
#include <QWidget>

#include "picture/canvas.h"

namespace skin {

// A widget whose picture the picture layer draws, anew for its current size
// at every paint, through a canvas on the widget itself.
class CanvasView final : public QWidget {
  Q_OBJECT

 public:
  using Drawing = std::function<void(Canvas& canvas, int width, int height)>;

  CanvasView(Drawing drawing, QWidget* parent);
  // A view whose picture has a still part under the part that moves: the
  // still part is drawn once for each size and kept as an image, and only
  // the moving part is drawn at every paint.
  CanvasView(Drawing still, Drawing moving, QWidget* parent);

  // Draws the view's picture at its current size on another canvas.
  void drawOn(Canvas& canvas) const;
  // The still part has changed: it is drawn again at the next paint.
  void redrawStill();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawing still_;
  Drawing drawing_;
  QPixmap stillImage_;  // null until drawn, and after redrawStill()
};

}  // namespace skin
