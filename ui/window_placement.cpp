/*
 * Picks where a new window opens on its screen's free area beside an anchor window. PlaceBeside
 * takes the spot right of the anchor if the window fits there whole, else below it; otherwise it
 * compares eight spots by how much of each keepClear rectangle they cover, in turn, then of the
 * anchor, and takes the least. OpenBeside turns widgets into screen rectangles for it, adding the
 * anchor's window frame to the window's size.
 */
#include "ui/window_placement.h"

#include <algorithm>
#include <vector>

#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace skin {
namespace {

// Clamping needs the rect no larger than the area, which PlaceBeside's bounded size gives; e.g.
// width 800 at left 1500 in an area 0 to 1920 moves to 1120.
QRect MovedInto(QRect area, QRect rect) {
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.left() + area.width() - rect.width()));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.top() + area.height() - rect.height()));
  return rect;
}

// Widened before multiplying so large overlaps do not overflow int.
long long CoveredArea(QRect rect, QRect other) {
  const QRect common = rect.intersected(other);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect PlaceBeside(QRect area, QRect anchor, std::span<const QRect> keepClear, QSize window) {
  const QSize size = window.boundedTo(area.size());
  const QRect right = MovedInto(area, QRect({anchor.left() + anchor.width(), anchor.top()}, size));
  const QRect below = MovedInto(area, QRect({anchor.left(), anchor.top() + anchor.height()}, size));
  // E.g. area 1920 wide from 0, anchor ending at 1000, window 800 wide: 920 ≥ 800, so right.
  if (area.left() + area.width() - (anchor.left() + anchor.width()) >= size.width()) return right;
  if (area.top() + area.height() - (anchor.top() + anchor.height()) >= size.height()) return below;
  const QRect places[] = {
      right,
      below,
      MovedInto(area, QRect({anchor.left() - size.width(), anchor.top()}, size)),
      MovedInto(area, QRect({anchor.left(), anchor.top() - size.height()}, size)),
      MovedInto(area, QRect({area.left() + area.width() - size.width(), area.top()}, size)),
      MovedInto(area, QRect({area.left() + area.width() - size.width(),
                             area.top() + area.height() - size.height()},
                            size)),
      MovedInto(area, QRect({area.left(), area.top() + area.height() - size.height()}, size)),
      MovedInto(area, QRect(area.topLeft(), size))};
  QRect best;
  std::vector<long long> bestCover;
  // Covers compare lexicographically: earlier keepClear parts decide first, the anchor last; on a
  // tie the earlier spot stays.
  for (const QRect& place : places) {
    std::vector<long long> cover;
    for (const QRect& part : keepClear) cover.push_back(CoveredArea(place, part));
    cover.push_back(CoveredArea(place, anchor));
    if (best.isNull() || cover < bestCover) {
      best = place;
      bestCover = std::move(cover);
    }
  }
  return best;
}

// The window frame is not known before the window is first shown: the
// anchor's frame stands in for it.
void OpenBeside(QWidget* window, const QWidget* anchor,
                std::initializer_list<const QWidget*> keepClear) {
  const QRect outer = anchor->frameGeometry();
  const QRect inner = anchor->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  std::vector<QRect> parts;
  // keepClear parts are taken in screen coordinates without their frames.
  for (const QWidget* part : keepClear)
    parts.emplace_back(part->mapToGlobal(QPoint(0, 0)), part->size());
  const QRect place = PlaceBeside(anchor->screen()->availableGeometry(), outer, parts,
                                  window->size().grownBy(frame));
  // move places the frame's top-left, so the frame is taken off only for the size.
  window->resize(place.size().shrunkBy(frame));
  window->move(place.topLeft());
}

}  // namespace skin
