#include "ui/speed_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace skin {
namespace {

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

}  // namespace skin
