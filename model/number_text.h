#pragma once

#include <string>
#include <string_view>

namespace skin {

// The decimal separator of every number the program reads or writes,
// whatever the process locale.
inline constexpr char kDecimalSeparator = ',';

// Reads a typed number: spaces, an optional sign, digits with at most one
// decimal comma (a lone comma reads as 0), an optional exponent "E"/"e" with
// an optional sign and digits (missing digits mean 0; digits are read until
// the exponent reaches 500 and any digit left over makes the text invalid),
// spaces. The value is formed in 80-bit extended precision.
// Throws ModelError::NotAValidNumber(text) for any other text, the empty text
// included, and for a value beyond the extended range.
long double ReadNumber(std::string_view text);

// Rounds an extended value to the double it is stored as. Throws ModelError
// (kOverflowMessage) when it exceeds the double range; values too small for a
// double become zero or subnormal silently. A NaN throws ModelError
// (kInvalidOperationMessage): no NaN is ever stored.
double StoreDouble(long double value);

// Both notations take the extended value the display text is computed from
// (a finite value, precision >= 1), start from its 18-significant-digit
// decimal form and round half up on the first digit dropped. A value that
// rounds to zero is written without a minus sign.
//
// Fixed notation with at most `precision` significant digits and exactly
// `decimals` digits after the comma. When more than `precision` digits would
// stand before the comma it falls back to the general notation: the
// `precision` kept digits with the comma after the first, "E" and at least
// `decimals` exponent digits.
// FormatFixed(0.29529, 4, 4) == "0,2953", FormatFixed(71176.3, 4, 4) == "7,118E0004".
// Both write `separator` for the comma: '.' in an English interface.
std::string FormatFixed(long double value, int precision, int decimals,
                        char separator = kDecimalSeparator);

// Exponent notation: one digit, the comma, precision-1 digits, "E", a sign
// always written and at least `exponentDigits` exponent digits.
// FormatExponent(29.5926, 4, 2) == "2,959E+01".
std::string FormatExponent(long double value, int precision, int exponentDigits,
                           char separator = kDecimalSeparator);

// Appends the shortest text that reads back as the same double
// (std::to_chars: a full stop, an exponent as in 1e-05), whatever the
// locale: the numbers of the CSV tables.
void AppendShortest(std::string& text, double value);

}  // namespace skin
