#include "ui/stepped_slider.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>

namespace skin {
namespace {

class SteppedSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SteppedSliderAccessible(SteppedSlider* slider)
      : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return slider()->valueText();
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return slider()->quantityOfStep(slider()->value()); }
  void setCurrentValue(const QVariant& value) override {
    slider()->setValue(slider()->nearestStep(value.toDouble()));
  }
  QVariant maximumValue() const override { return slider()->quantityOfStep(slider()->maximum()); }
  QVariant minimumValue() const override { return slider()->quantityOfStep(slider()->minimum()); }
  // The steps are not evenly spaced in the quantity.
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  SteppedSlider* slider() const { return static_cast<SteppedSlider*>(widget()); }
};

QAccessibleInterface* AccessibleSteppedSlider(const QString& className, QObject* object) {
  if (className != QLatin1String(SteppedSlider::staticMetaObject.className())) return nullptr;
  return new SteppedSliderAccessible(static_cast<SteppedSlider*>(object));
}

}  // namespace

SteppedSlider::SteppedSlider(std::function<double(int step)> quantityOfStep, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), quantityOfStep_(std::move(quantityOfStep)) {
  QAccessible::installFactory(AccessibleSteppedSlider);
}

int SteppedSlider::nearestStep(double quantity) const {
  int nearest = minimum();
  for (int step = minimum() + 1; step <= maximum(); ++step) {
    if (std::fabs(quantityOfStep(step) - quantity) <
        std::fabs(quantityOfStep(nearest) - quantity)) {
      nearest = step;
    }
  }
  return nearest;
}

void SteppedSlider::setValueText(const QString& text) {
  if (text == valueText_) return;
  valueText_ = text;
  QAccessibleValueChangeEvent event(this, quantityOfStep(value()));
  QAccessible::updateAccessibility(&event);
}

}  // namespace skin
