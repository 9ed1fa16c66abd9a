/*
 * Hands the Qt-free layers a TextLocale: a translator through QCoreApplication::translate and the
 * interface's decimal separator.
 */
#include "ui/interface_locale.h"

#include <QCoreApplication>
#include <QString>

#include "ui/interface_language.h"

namespace skin {
namespace {

std::string TranslateText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

TextLocale InterfaceTextLocale() { return TextLocale{TranslateText, InterfaceDecimalSeparator()}; }

}  // namespace skin
