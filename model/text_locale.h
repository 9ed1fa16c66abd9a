#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/number_text.h"

namespace skin {

// How a window shows the texts of the Qt-free layers: the translation of a
// text marked with SKIN_TRANSLATE_NOOP (model/translatable.h) and the decimal
// separator of the numbers in it. The default shows the Russian texts with
// the decimal comma, as the command line, the documents and the tests have
// them.
struct TextLocale {
  // The text shown for a marked one under its context; nullptr shows the
  // marked text itself.
  std::string (*translate)(const char* context, const char* text) = nullptr;
  char decimalSeparator = kDecimalSeparator;

  std::string text(const char* context, const char* source) const;
  // FormatFixed and FormatExponent with this locale's separator.
  std::string fixed(long double value, int precision, int decimals) const;
  std::string exponent(long double value, int precision, int exponentDigits) const;
  // A number written with the decimal comma, with this locale's separator.
  std::string number(std::string text) const;
};

// The template with each "%1" to "%9" replaced by that argument, as
// QString::arg fills a translated template; any other '%' stays.
// FillTemplate("t = %1 с", {"4,167E-07"}) == "t = 4,167E-07 с".
std::string FillTemplate(std::string_view pattern,
                         std::initializer_list<std::string_view> arguments);

}  // namespace skin
