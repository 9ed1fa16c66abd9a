#include "ui/canvas_view.h"

#include <QPainter>

#include "picture/qpainter_canvas.h"
#include "ui/window_look.h"

namespace skin {

CanvasView::CanvasView(Drawing drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CanvasView::CanvasView(Drawing still, Drawing moving, QWidget* parent)
    : CanvasView(std::move(moving), parent) {
  still_ = std::move(still);
}

void CanvasView::drawOn(Canvas& canvas) const {
  if (still_) still_(canvas, width(), height());
  drawing_(canvas, width(), height());
}

void CanvasView::redrawStill() {
  stillImage_ = QPixmap();
  update();
}

// A view that has the keyboard's focus shows it with the outline of the
// program's other controls. The drawing's own background, drawn with a pen, can miss corner pixels
// at a fractional or doubled scale: the whole widget is filled first.
void CanvasView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (still_) {
    const qreal ratio = devicePixelRatioF();
    if (stillImage_.isNull() || stillImage_.deviceIndependentSize() != QSizeF(size()) ||
        stillImage_.devicePixelRatio() != ratio) {
      stillImage_ = QPixmap(size() * ratio);
      stillImage_.setDevicePixelRatio(ratio);
      stillImage_.fill(palette().window().color());
      QPainter still(&stillImage_);
      QPainterCanvas canvas(still);
      still_(canvas, width(), height());
    }
    painter.drawPixmap(0, 0, stillImage_);
  } else {
    painter.fillRect(rect(), palette().window());
  }
  QPainterCanvas canvas(painter);
  drawing_(canvas, width(), height());
  if (hasFocus()) DrawFocusOutline(painter, this, rect());
}

}  // namespace skin
