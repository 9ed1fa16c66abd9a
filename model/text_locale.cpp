/*
 * Applies a TextLocale's translation hook and decimal separator to texts and numbers, and fills
 * the %1 to %9 placeholders of a template from its arguments.
 */
#include "model/text_locale.h"

#include <algorithm>

namespace skin {

std::string TextLocale::text(const char* context, const char* source) const {
  return translate ? translate(context, source) : std::string(source);
}

std::string TextLocale::fixed(long double value, int precision, int decimals) const {
  return FormatFixed(value, precision, decimals, decimalSeparator);
}

std::string TextLocale::exponent(long double value, int precision, int exponentDigits) const {
  return FormatExponent(value, precision, exponentDigits, decimalSeparator);
}

std::string TextLocale::number(std::string text) const {
  // Swaps every kDecimalSeparator character for this locale's one; with the default separator the
  // text comes back as it was.
  std::replace(text.begin(), text.end(), kDecimalSeparator, decimalSeparator);
  return text;
}

std::string FillTemplate(std::string_view pattern,
                         std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // number is the placeholder digit, or 0 when '%' is followed by no digit 1 to 9 or ends the
    // pattern, so "%0" and "%%" stay as written.
    const std::size_t number = pattern[i] == '%' && i + 1 < pattern.size() &&
                                       pattern[i + 1] >= '1' && pattern[i + 1] <= '9'
                                   ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                   : 0;
    // A placeholder past the argument count, such as "%3" with two arguments, is copied as it
    // stands; ++i skips the digit already used.
    if (number > 0 && number <= arguments.size()) {
      text.append(arguments.begin()[number - 1]);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace skin
