#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skin {

// Each number field lets at most this many characters stand after the decimal
// comma before typing there is refused; the count is taken before the typed
// character goes in, so one more can be typed.
inline constexpr std::uint8_t kDecimalsLimit = 5;

// The characters of a number besides the comma: 0-9 + - E e.
constexpr bool IsNumberCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e';
}

// Whether one of the five input fields may hold this UTF-8 text: only the
// characters 0-9 + - E e and at most one comma, in any order and of any
// length (the empty text included). The key filter lets nothing else in, and
// a parameter file holding anything else is refused.
bool MayHoldFieldText(std::string_view text);

// A text pasted into a field, as the field takes it: blanks around it trimmed,
// "." read as the comma and the minus sign U+2212 as "-". Gives nothing when
// the result is not a text a field may hold; the paste is then refused whole,
// never thinned out character by character (which would silently turn
// "1.234.567" or "5,81·10^7" into another number).
std::optional<std::string> PastedFieldText(std::string_view text);

}  // namespace skin
