#include "files/model_message.h"

#include <string_view>

#include <QCoreApplication>

#include "model/tube.h"

namespace skin {
namespace {

constexpr char kContext[] = "skin::ModelError";

struct Reason {
  const char* model;  // the model's text
  const char* shown;  // the window's
};

// clang-format off
constexpr Reason kReasons[] = {
    {kOverflowMessage,
     QT_TRANSLATE_NOOP("skin::ModelError", "переполнение при вычислениях с плавающей точкой")},
    {kDivisionByZeroMessage,
     QT_TRANSLATE_NOOP("skin::ModelError", "деление на ноль при вычислениях с плавающей точкой")},
    {kInvalidOperationMessage,
     QT_TRANSLATE_NOOP("skin::ModelError", "недопустимая операция с плавающей точкой")},
    {kBoreOutOfRangeMessage,
     QT_TRANSLATE_NOOP("skin::ModelError",
                       "внутренний радиус должен быть не меньше 0 и меньше внешнего")},
    {kCoaxialBoreMessage,
     QT_TRANSLATE_NOOP("skin::ModelError",
                       "внутренний радиус внешнего проводника коаксиальной линии должен быть не "
                       "меньше 0,001 его внешнего радиуса")},
};
// clang-format on

// The text that NotAValidNumber quoted, when `message` is one of its.
std::optional<std::string_view> NotANumberText(std::string_view message) {
  const std::string_view pattern = kNotAValidNumberMessage;
  const std::size_t gap = pattern.find("%s");
  const std::string_view before = pattern.substr(0, gap);
  const std::string_view after = pattern.substr(gap + 2);
  if (message.size() < before.size() + after.size() || !message.starts_with(before) ||
      !message.ends_with(after)) {
    return std::nullopt;
  }
  return message.substr(before.size(), message.size() - before.size() - after.size());
}

QString InputCaption(ResponseInput input) {
  switch (input) {
    case ResponseInput::Radius:
      return QCoreApplication::translate("skin::FrequencyWindow", "R или h проводника");
    case ResponseInput::Frequency:
      return QCoreApplication::translate("skin::FrequencyWindow", "Частота тока");
    case ResponseInput::Conductivity:
      return QCoreApplication::translate("skin::FrequencyWindow", "Проводимость");
    case ResponseInput::Permeability:
      return QCoreApplication::translate("skin::FrequencyWindow", "Магнитная проницаемость");
  }
  return {};
}

}  // namespace

QString ModelErrorReason(const ModelError& error) {
  const std::string_view message = error.what();
  for (const Reason& reason : kReasons) {
    if (message == reason.model) return QCoreApplication::translate(kContext, reason.shown);
  }
  if (const std::optional<std::string_view> text = NotANumberText(message)) {
    return QCoreApplication::translate("skin::ModelError", "«%1» не является числом")
        .arg(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
  }
  return QString::fromUtf8(error.what());
}

QString ResponseFaultReason(const ResponseFault& fault) {
  const QString field = InputCaption(fault.input);
  switch (fault.kind) {
    case ResponseFaultKind::NotANumber:
      return QCoreApplication::translate("skin::FrequencyWindow", "в поле «%1» не число")
          .arg(field);
    case ResponseFaultKind::OutOfRange:
      return QCoreApplication::translate("skin::FrequencyWindow",
                                         "число в поле «%1» слишком велико")
          .arg(field);
    case ResponseFaultKind::NotPositive:
      return QCoreApplication::translate("skin::FrequencyWindow",
                                         "значение в поле «%1» должно быть больше нуля")
          .arg(field);
    case ResponseFaultKind::ProductNotPositive:
      return QCoreApplication::translate(
          "skin::FrequencyWindow",
          "проводимость и магнитная проницаемость должны быть отличны от нуля и одного знака");
    case ResponseFaultKind::ResultOutOfRange:
      return QCoreApplication::translate("skin::FrequencyWindow",
                                         "глубина скин-слоя или R/δ вне диапазона чисел");
  }
  return {};
}

}  // namespace skin
