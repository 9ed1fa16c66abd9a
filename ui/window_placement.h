#pragma once

#include <initializer_list>
#include <span>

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
// the window `anchor` (its outer rectangle) on the work area `area`: to the
// anchor's right where the area has room for it there, else below it where
// there is room; otherwise, of the places right of, below, left of and
// above the anchor and the area's four corners, each moved into the area,
// the one that covers least of the parts of the anchor in `keepClear` (the
// first part before the next), then least of the anchor, the first of equals
// in that order. A window larger than the area is cut to the area's size.
QRect PlaceBeside(QRect area, QRect anchor, std::span<const QRect> keepClear, QSize window);

// Moves and, where the screen is too small, shrinks `window` before it is
// first shown, so that it opens inside the work area of `anchor`'s screen,
// beside `anchor`, and covers as little of `keepClear` (widgets of the
// anchor, the one to keep clearest first) as the screen allows.
void OpenBeside(QWidget* window, const QWidget* anchor,
                std::initializer_list<const QWidget*> keepClear);

}  // namespace skin
