#include "ui/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QShortcut>
#include <QWidget>

#include "picture/qpainter_canvas.h"
#include "ui/object_names.h"

namespace skin {
namespace {

constexpr char kWindowRole[] = "skinWindowRole";

QAccessibleInterface* AccessibleWindow(const QString&, QObject* object) {
  if (!object->isWidgetType() || !object->property(kWindowRole).toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void SetBackground(QWidget* widget, Rgb color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  widget->setPalette(palette);
}

void AnnounceAsWindow(QWidget* window) {
  QAccessible::installFactory(AccessibleWindow);
  window->setProperty(kWindowRole, true);
}

void CloseWithEscape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setObjectName(QLatin1String(names::ScZakryt));
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace skin
