#include "ui/window_look.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "picture/program_font.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "ui/canvas_view.h"
#include "ui/object_names.h"

namespace skin {
namespace {

constexpr char kWindowRole[] = "skinWindowRole";
// A window's size at the program's own text size, kept while the text is larger.
constexpr char kNormalSize[] = "skinNormalSize";
// A picture's least size as designed, kept while the screen makes it smaller.
constexpr char kDesignedLeast[] = "skinDesignedLeast";
// The passes that shrink the pictures until the window fits; each brings the
// window's least size most of the way to the room it has.
constexpr int kFittingPasses = 8;
// The letters a list shows when the window is too narrow for its longest item.
constexpr int kListLetters = 12;

QAccessibleInterface* AccessibleWindow(const QString&, QObject* object) {
  if (!object->isWidgetType() || !object->property(kWindowRole).toBool()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// The room `window` has on its screen, its frame taken off where it is known.
QSize RoomOnScreen(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  return screen->availableGeometry().size() - (window->frameGeometry().size() - window->size());
}

// The pictures back at their designed least sizes, then, pass by pass,
// smaller in the direction the window's least size exceeds `room`.
void ShrinkPicturesToFit(QWidget* window, QSize room) {
  const QList<CanvasView*> pictures = window->findChildren<CanvasView*>();
  for (CanvasView* picture : pictures) {
    if (!picture->property(kDesignedLeast).isValid())
      picture->setProperty(kDesignedLeast, picture->minimumSize());
    picture->setMinimumSize(picture->property(kDesignedLeast).toSize());
  }
  for (int pass = 0; pass < kFittingPasses; ++pass) {
    if (window->layout()) window->layout()->activate();
    const QSize least = window->minimumSizeHint();
    if (least.width() <= room.width() && least.height() <= room.height()) return;
    // Lists as narrow as their shortest useful text; they open as wide as ever.
    if (least.width() > room.width()) {
      for (QComboBox* list : window->findChildren<QComboBox*>()) {
        list->setMinimumContentsLength(kListLetters);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      }
    }
    const double across = std::min(1.0, double(room.width()) / least.width());
    const double down = std::min(1.0, double(room.height()) / least.height());
    for (CanvasView* picture : pictures) {
      const QSize now = picture->minimumSize();
      picture->setMinimumSize(int(now.width() * across), int(now.height() * down));
    }
  }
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
  line->setWordWrap(true);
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

void SizeForText(QWidget* window, QSize designed, int pixels) {
  QSize wanted = window->size();
  if (pixels != ProgramFont().pixelSize()) {
    if (!window->property(kNormalSize).isValid()) window->setProperty(kNormalSize, wanted);
    wanted = wanted.expandedTo(GrownForText(designed, pixels));
  } else if (window->property(kNormalSize).isValid()) {
    wanted = window->property(kNormalSize).toSize();
    window->setProperty(kNormalSize, QVariant());
  }
  const QSize room = RoomOnScreen(window);
  ShrinkPicturesToFit(window, room);
  window->resize(wanted.boundedTo(room));
  if (const QScreen* screen = window->screen(); screen && window->isVisible()) {
    const QRect area = screen->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    const QPoint at = window->frameGeometry().topLeft();
    window->move(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  }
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
