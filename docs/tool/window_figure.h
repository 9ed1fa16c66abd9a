#pragma once

#include <QPainter>
#include <QRectF>

namespace skin::docs {

// The program's main window during a run in the comparison geometry, as a
// diagram at its designed size (789 x 328 client pixels): menu, buttons,
// picture with both curves of a frame, input fields with the default texts,
// geometry selector, computed values and status bar (texts from the model),
// with numbered markers that the user guide refers to.
void DrawMainWindow(QPainter& painter, const QRectF& rect, double pt);

}  // namespace skin::docs
