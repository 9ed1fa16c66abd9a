/*
 * A line edit for one number that holds the last accepted value and the text it was accepted from.
 * Typed text is read when editing finishes or a new rule is set: it is parsed, stored as a double
 * and checked by the rule. A refusal keeps the old value and only sets a problem text, while an
 * accepted different number emits valueChanged. setValue sets the value and its text from code
 * without emitting valueChanged.
 */
#include "ui/number_field.h"

#include <string>

#include "model/field_text.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "run/inputs.h"
#include "ui/interface_language.h"
#include "ui/key_filter.h"

namespace skin {
namespace {

// The shortest text that reads back as `value`, as a field shows it: the
// interface's separator and "E" with the exponent's digits alone ("1E-5").
QString FieldTextOf(double value) {
  std::string shortest;
  AppendShortest(shortest, value);
  QString text = QString::fromStdString(shortest);
  text.replace(QLatin1Char('.'), QLatin1Char(InterfaceDecimalSeparator()));
  const qsizetype exponent = text.indexOf(QLatin1Char('e'));
  if (exponent < 0) return text;
  // digits points past the 'e' and any sign; zeros there are dropped while more than one character
  // follows, so a text such as "1e-05" becomes "1E-5" and "1e+00" becomes "1E+0".
  const qsizetype digits =
      exponent + (text[exponent + 1] == u'-' || text[exponent + 1] == u'+' ? 2 : 1);
  while (digits + 1 < text.size() && text[digits] == u'0') text.remove(digits, 1);
  text[exponent] = u'E';
  return text;
}

}  // namespace

NumberField::NumberField(const char* name, const QString& symbol, const QString& accessibleName,
                         QWidget* parent)
    : QLineEdit(parent), symbol_(symbol) {
  setObjectName(QLatin1String(name));
  setAccessibleName(accessibleName);
  setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
  new NumberKeyFilter(this, kDecimalsLimit);
  connect(this, &QLineEdit::editingFinished, this, [this] { readText(text()); });
}

void NumberField::setRule(Rule rule) {
  rule_ = std::move(rule);
  readText(text());
}

void NumberField::setValue(double value) {
  value_ = value;
  valueText_ = FieldTextOf(value);
  {
    // Blocks the field's signals while the text is replaced, so a value set from code is not taken
    // for typing.
    const QSignalBlocker quiet(this);
    setText(valueText_);
  }
  setProblem({});
}

void NumberField::readText(const QString& text) {
  if (text.isEmpty()) {
    setProblem(tr("Поле %1 пусто; остаётся %1 = %2.").arg(symbol_, valueText_));
    return;
  }
  long double typed = 0;
  try {
    typed = ReadNumber(HeldFieldText(text, InterfaceDecimalSeparator()));
  } catch (const ModelError&) {
    setProblem(tr("«%1» не число; остаётся %2 = %3.").arg(text, symbol_, valueText_));
    return;
  }
  double number = 0;
  QString reason;
  try {
    number = StoreDouble(typed);
    if (rule_) reason = rule_(number);
  } catch (const ModelError&) {
    reason = tr("число вне диапазона чисел");
  }
  if (!reason.isEmpty()) {
    setProblem(tr("«%1» не принято: %2; остаётся %3 = %4.").arg(text, reason, symbol_, valueText_));
    return;
  }
  // The text is kept as typed, not reformatted, so later messages quote what the user wrote.
  valueText_ = text;
  setProblem({});
  // Another spelling of the same number is accepted but emits nothing.
  if (number == value_) return;
  value_ = number;
  emit valueChanged(number);
}

void NumberField::setProblem(const QString& problem) {
  if (problem == problem_) return;
  problem_ = problem;
  emit problemChanged();
}

}  // namespace skin
