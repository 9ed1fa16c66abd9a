#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/number_text.h"

namespace skin {
namespace {

// Significant digits of the decimal form that both notations start from.
constexpr int kDecimalFormDigits = 18;

// |v| = 0.d1 d2 d3 ... x 10^exponent with d1 != 0 and no trailing zeros;
// zero has no digits and the exponent 0.
struct DecimalForm {
  std::string digits;
  int exponent = 0;
};

void DropTrailingZeros(DecimalForm& form) {
  const std::size_t last = form.digits.find_last_not_of('0');
  form.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (form.digits.empty()) form.exponent = 0;
}

// The value rounded to kDecimalFormDigits significant digits. printf's
// decimal point depends on the locale, so only its digits are read.
DecimalForm DecimalFormOf(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kDecimalFormDigits - 1, std::fabs(value));
  DecimalForm form;
  const char* c = buffer;
  for (; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') form.digits += *c;
  }
  form.exponent = std::atoi(c + 1) + 1;
  DropTrailingZeros(form);
  return form;
}

// Keeps n digits, rounding half up on digit n+1.
DecimalForm KeepDigits(DecimalForm form, int n) {
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < form.digits.size()) {
    const bool roundUp = form.digits[n] >= '5';
    form.digits.resize(n);
    if (roundUp) {
      int i = n - 1;
      while (i >= 0 && form.digits[i] == '9') form.digits[i--] = '0';
      if (i < 0) {
        form.digits.assign(1, '1');
        ++form.exponent;
      } else {
        ++form.digits[i];
      }
    }
    DropTrailingZeros(form);
  }
  return form;
}

std::string SignOf(long double value, const DecimalForm& kept) {
  return value < 0 && !kept.digits.empty() ? "-" : "";
}

std::string ZeroPadded(int number, int width) {
  std::string text = std::to_string(number);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

// General notation: the kept digits with the comma after the first, no zeros
// added, then "E", a minus for a negative exponent and at least
// `exponentDigits` exponent digits.
std::string FormatGeneral(long double value, const DecimalForm& kept, int exponentDigits,
                          char separator) {
  std::string text = SignOf(value, kept);
  text += kept.digits.front();
  if (kept.digits.size() > 1) {
    text += separator;
    text.append(kept.digits, 1);
  }
  text += 'E';
  const int shownExponent = kept.exponent - 1;
  if (shownExponent < 0) text += '-';
  text += ZeroPadded(std::abs(shownExponent), exponentDigits);
  return text;
}

}  // namespace

std::string FormatFixed(long double value, int precision, int decimals, char separator) {
  const DecimalForm exact = DecimalFormOf(value);
  const DecimalForm kept = KeepDigits(exact, std::min(precision, exact.exponent + decimals));
  if (kept.exponent > precision) {
    return FormatGeneral(value, KeepDigits(exact, precision), decimals, separator);
  }
  std::string text = SignOf(value, kept);
  const int integerDigits = std::max(kept.exponent, 0);
  if (integerDigits == 0) {
    text += '0';
  } else {
    std::string integerPart = kept.digits.substr(0, integerDigits);
    integerPart.resize(integerDigits, '0');
    text += integerPart;
  }
  if (decimals > 0) {
    text += separator;
    std::string fraction(std::min(-std::min(kept.exponent, 0), decimals), '0');
    if (kept.digits.size() > static_cast<std::size_t>(integerDigits)) {
      fraction.append(kept.digits, integerDigits);
    }
    fraction.resize(decimals, '0');
    text += fraction;
  }
  return text;
}

std::string FormatExponent(long double value, int precision, int exponentDigits, char separator) {
  const DecimalForm kept = KeepDigits(DecimalFormOf(value), precision);
  std::string mantissa = kept.digits;
  mantissa.resize(precision, '0');
  std::string text = SignOf(value, kept);
  text += mantissa.front();
  text += separator;
  text.append(mantissa, 1);
  text += 'E';
  const int shownExponent = kept.digits.empty() ? 0 : kept.exponent - 1;
  text += shownExponent < 0 ? '-' : '+';
  text += ZeroPadded(std::abs(shownExponent), exponentDigits);
  return text;
}

}  // namespace skin
