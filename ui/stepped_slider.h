#pragma once

#include <functional>

#include <QSlider>
#include <QString>

namespace skin {

// A slider whose steps stand for values of a quantity (the time of the
// switch-on window's instants, log-spaced). Screen readers hear what a step
// stands for: the accessible value is the quantity of the step on show,
// between those of the first and the last step, and its text the one the
// owner sets with each step; a reader that sets a value moves to the
// nearest step. (Qt's own slider interface gives the step's number.)
class SteppedSlider final : public QSlider {
  Q_OBJECT

 public:
  // `quantityOfStep` rises with the step.
  SteppedSlider(std::function<double(int step)> quantityOfStep, QWidget* parent);

  double quantityOfStep(int step) const { return quantityOfStep_(step); }
  // The step whose quantity is nearest to `quantity`.
  int nearestStep(double quantity) const;

  const QString& valueText() const { return valueText_; }
  // What the step on show stands for, as screen readers say it.
  void setValueText(const QString& text);

 private:
  std::function<double(int)> quantityOfStep_;
  QString valueText_;
};

}  // namespace skin
