#include "model/number_text.h"
#include "model/constants.h"

#include <locale.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/model_error.h"

namespace skin {
namespace {

// The exponent's digits are read while their value stays below this bound.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the numeral of the "C" locale, whatever locale the process runs in.
long double ParseCNumeral(const std::string& numeral) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtold_l(numeral.c_str(), nullptr, cLocale);
}

}  // namespace

long double ReadNumber(std::string_view text) {
  std::size_t pos = 0;
  const auto skipSpaces = [&] {
    while (pos < text.size() && text[pos] == ' ') ++pos;
  };
  const auto readDigits = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
  };

  skipSpaces();
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::string_view integerDigits = readDigits();
  std::string_view fractionDigits;
  bool hasSeparator = false;
  if (pos < text.size() && text[pos] == kDecimalSeparator) {
    hasSeparator = true;
    ++pos;
    fractionDigits = readDigits();
  }
  if (integerDigits.empty() && fractionDigits.empty() && !hasSeparator) {
    throw ModelError::NotAValidNumber(std::string(text));
  }
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    while (pos < text.size() && IsDigit(text[pos]) && exponent < kExponentReadLimit) {
      exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    if (negativeExponent) exponent = -exponent;
  }
  skipSpaces();
  if (pos != text.size()) throw ModelError::NotAValidNumber(std::string(text));

  std::string numeral = negative ? "-0" : "0";
  numeral.append(integerDigits);
  numeral += '.';
  numeral.append(fractionDigits);
  numeral += 'e';
  numeral += std::to_string(exponent);
  const long double value = ParseCNumeral(numeral);
  if (std::isinf(value)) throw ModelError::NotAValidNumber(std::string(text));
  return value;
}

double StoreDouble(long double value) {
  if (std::isnan(value)) throw ModelError(kInvalidOperationMessage);
  // Rounding to nearest overflows from DBL_MAX plus half its last unit (2^970) on.
  constexpr long double kOverflowBound = static_cast<long double>(DBL_MAX) + 0x1p970L;
  if (std::fabs(value) >= kOverflowBound) throw ModelError(kOverflowMessage);
  return static_cast<double>(value);
}

void AppendShortest(std::string& text, double value) {
  std::array<char, 32> buffer;
  const std::to_chars_result end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  text.append(buffer.data(), end.ptr);
}

}  // namespace skin
