#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace skin {

// Top-left corner that centres a window of the given outer size on a work area
// of the given size: each half taken with integer division, the work area's
// own origin not added.
constexpr QPoint CentredTopLeft(QSize workArea, QSize window) {
  return {workArea.width() / 2 - window.width() / 2, workArea.height() / 2 - window.height() / 2};
}

// The outer rectangle of a window of outer size `window` that opens beside
// the window `anchor` (its outer rectangle) on the work area `area`: the
// places right of, left of, below and above the anchor, each moved into the
// area, are tried in that order, and the first that covers least of
// `keepClear` (the part of the anchor the user reads), then least of the
// anchor, is taken. A window larger than the area is cut to the area's size.
QRect PlaceBeside(QRect area, QRect anchor, QRect keepClear, QSize window);

// Moves and, where the screen is too small, shrinks `window` before it is
// first shown, so that it opens inside the work area of `anchor`'s screen,
// beside `anchor`, and covers as little of `keepClear` (a widget of the
// anchor) as the screen allows.
void OpenBeside(QWidget* window, const QWidget* anchor, const QWidget* keepClear);

}  // namespace skin
