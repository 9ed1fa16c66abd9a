#pragma once

#include <functional>

#include <QSize>

class QPainter;

namespace skin {

// How much a picture of `size` grows the lines and the text of the picture of
// `screenSize` on screen: as much as its sides allow both to grow, and never
// less than 1, so that a picture of the screen's size is the screen's picture.
double PictureScale(QSize size, QSize screenSize);

// Draws a picture of `size` pixels whose lines and text are PictureScale
// times those on screen: `paint` lays the picture out for the smaller size it
// is given, which the painter scales up to `size`; `fine` tells it that the
// painter draws finer than the pixels of that size, so that curves go
// through their exact points.
void PaintScaled(QPainter& painter, QSize size, QSize screenSize,
                 const std::function<void(QSize layout, bool fine)>& paint);

}  // namespace skin
