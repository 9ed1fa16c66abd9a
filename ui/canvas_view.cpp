#include "ui/canvas_view.h"

#include <QPainter>

#include "picture/qpainter_canvas.h"
#include "ui/window_look.h"

namespace skin {

CanvasView::CanvasView(Drawing drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A view that has the keyboard's focus shows it with the outline of the
// program's other controls. The drawing's own background, drawn with a pen, can miss corner pixels
// at a fractional or doubled scale: the whole widget is filled first.
void CanvasView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  QPainterCanvas canvas(painter);
  drawing_(canvas, width(), height());
  if (hasFocus()) DrawFocusOutline(painter, this, rect());
}

}  // namespace skin
