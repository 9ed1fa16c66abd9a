#include "ui/interface_locale.h"

#include <QCoreApplication>
#include <QString>

namespace skin {
namespace {

std::string TranslateText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

char DecimalSeparator() {
  //: The decimal separator of the numbers the program shows: "." in English.
  const QString separator = QCoreApplication::translate("skin::Numbers", ",");
  return separator == QLatin1String(".") ? '.' : kDecimalSeparator;
}

TextLocale InterfaceTextLocale() { return TextLocale{TranslateText, DecimalSeparator()}; }

}  // namespace skin
