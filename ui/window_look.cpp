#include "ui/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "picture/program_font.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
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

void DrawFocusOutline(QPainter& painter, const QWidget* widget, QRect rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(widget->palette().color(QPalette::WindowText), 1, Qt::DotLine));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

void AnnounceAsWindow(QWidget* window) {
  QAccessible::installFactory(AccessibleWindow);
  window->setProperty(kWindowRole, true);
}

void CloseWithEscape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setObjectName(QLatin1String(names::kCloseShortcut));
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

QLabel* MakeLine(QWidget* parent, const char* name, const QString& purpose) {
  auto* line = new QLabel(parent);
  line->setObjectName(QLatin1String(name));
  line->setAccessibleDescription(purpose);
  line->setTextFormat(Qt::PlainText);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return line;
}

void ShowLine(QLabel* line, const QString& text) {
  line->setText(text);
  line->setAccessibleName(text);
}

void GrowWithinScreen(QWidget* window, QSize size) {
  QSize wanted = window->size().expandedTo(size);
  if (const QScreen* screen = window->screen()) {
    const QSize frame = window->frameGeometry().size() - window->size();
    wanted =
        wanted.boundedTo(screen->availableGeometry().size() - frame).expandedTo(window->size());
  }
  window->resize(wanted);
}

QSize GrownForText(QSize designed, int pixels) {
  return designed * (static_cast<double>(pixels) / ProgramFont().pixelSize());
}

int ScaledForText(int length, int pixels) {
  return RoundHalfEven(length * (static_cast<double>(pixels) / ProgramFont().pixelSize()));
}

void SetPanelLook(QFrame* panel) {
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  SetBackground(panel, kLight3D);
}

}  // namespace skin
