#include "ui/window_placement.h"

#include <algorithm>
#include <utility>

#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace skin {
namespace {

QRect MovedInto(QRect area, QRect rect) {
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.left() + area.width() - rect.width()));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.top() + area.height() - rect.height()));
  return rect;
}

long long CoveredArea(QRect rect, QRect other) {
  const QRect common = rect.intersected(other);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect PlaceBeside(QRect area, QRect anchor, QRect keepClear, QSize window) {
  const QSize size = window.boundedTo(area.size());
  const QPoint places[] = {{anchor.left() + anchor.width(), anchor.top()},
                           {anchor.left() - size.width(), anchor.top()},
                           {anchor.left(), anchor.top() + anchor.height()},
                           {anchor.left(), anchor.top() - size.height()}};
  QRect best;
  std::pair<long long, long long> bestCover;
  for (const QPoint place : places) {
    const QRect rect = MovedInto(area, QRect(place, size));
    const std::pair cover{CoveredArea(rect, keepClear), CoveredArea(rect, anchor)};
    if (best.isNull() || cover < bestCover) {
      best = rect;
      bestCover = cover;
    }
  }
  return best;
}

// The window frame is not known before the window is first shown: the
// anchor's frame stands in for it.
void OpenBeside(QWidget* window, const QWidget* anchor, const QWidget* keepClear) {
  const QRect outer = anchor->frameGeometry();
  const QRect inner = anchor->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QRect place = PlaceBeside(anchor->screen()->availableGeometry(), outer,
                                  QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size()),
                                  window->size().grownBy(frame));
  window->resize(place.size().shrunkBy(frame));
  window->move(place.topLeft());
}

}  // namespace skin
