#pragma once

#include <functional>

#include <QLineEdit>
#include <QString>

namespace skin {

// A number of a secondary window's own, typed as in the main window's five
// fields: the key filter, the comma (the point in English), the exponent
// ("1E-3" is a thousandth). The field reads its whole text when the typing
// is done (Enter, or the focus leaves it), so that no half-typed number is
// ever taken. A text that reads as a number its rule takes becomes the
// value; any other text leaves the last good value in force, and problem()
// says what was refused and what is kept, for the window's status line. The
// text stays as typed either way, as in the main fields, to be mended.
class NumberField final : public QLineEdit {
  Q_OBJECT

 public:
  // Why `value` cannot be taken, or an empty text when it can.
  using Rule = std::function<QString(double value)>;

  // `symbol` names the quantity in the problem's text ("a/R", "m").
  NumberField(const char* name, const QString& symbol, const QString& accessibleName,
              QWidget* parent);

  // A new rule, by which the text on show is read again.
  void setRule(Rule rule);
  // Shows `value` and takes it, without valueChanged.
  void setValue(double value);

  double value() const { return value_; }
  // What was refused and what is kept; empty while the text is the value.
  const QString& problem() const { return problem_; }

 signals:
  // The text took a value other than the last.
  void valueChanged(double value);
  // problem() changed.
  void problemChanged();

 private:
  void readText(const QString& text);
  void setProblem(const QString& problem);

  QString symbol_;
  Rule rule_;
  double value_ = 0;
  QString valueText_;  // the text that gave value_
  QString problem_;
};

}  // namespace skin
