#include "ui/speed_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/window_look.h"

namespace skin {
namespace {

// The focus outline's distance from the button's edges.
constexpr int kFocusInset = 2;

class SpeedButtonAccessible final : public QAccessibleWidget {
 public:
  explicit SpeedButtonAccessible(SpeedButton* button)
      : QAccessibleWidget(button, QAccessible::PushButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton* b = button();
    state.checkable = b->isCheckable();
    state.checked = b->isChecked();
    state.pressed = b->isDown() || b->isChecked();
    return state;
  }

  // The caption, which the pause button changes, unless a name is set.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return button()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* AccessibleSpeedButton(const QString& className, QObject* object) {
  if (className != QLatin1String(SpeedButton::staticMetaObject.className())) return nullptr;
  return new SpeedButtonAccessible(static_cast<SpeedButton*>(object));
}

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  QAccessible::installFactory(AccessibleSpeedButton);
}

void SpeedButton::latchTogether(SpeedButton* first, SpeedButton* second) {
  first->partner_ = second;
  second->partner_ = first;
  first->setCheckable(true);
  second->setCheckable(true);
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && !event->isAutoRepeat() && modifiers == Qt::NoModifier) {
    click();
    return;
  }
  QToolButton::keyPressEvent(event);
}

void SpeedButton::nextCheckState() {
  if (!partner_) {
    QToolButton::nextCheckState();
    return;
  }
  setChecked(true);
  partner_->setChecked(false);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.state &= ~QStyle::State_HasFocus;
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (hasFocus()) {
    DrawFocusOutline(painter, this,
                     rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
  }
}

}  // namespace skin
