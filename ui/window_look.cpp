#include "ui/window_look.h"

#include <QShortcut>
#include <QWidget>

#include "picture/qpainter_canvas.h"
#include "ui/object_names.h"

namespace skin {

void SetBackground(QWidget* widget, Rgb color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  widget->setPalette(palette);
}

void CloseWithEscape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setObjectName(QLatin1String(names::ScZakryt));
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace skin
