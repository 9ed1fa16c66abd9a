#pragma once

#include <QPoint>
#include <QSize>

namespace skin {

// Top-left corner that centres a window of the given outer size on a work area
// of the given size: each half taken with integer division, the work area's
// own origin not added.
constexpr QPoint CentredTopLeft(QSize workArea, QSize window) {
  return {workArea.width() / 2 - window.width() / 2, workArea.height() / 2 - window.height() / 2};
}

}  // namespace skin
