#pragma once

#include <QString>

namespace skin::docs {

// Numbers as a Russian text prints them: decimal comma, the minus sign U+2212,
// thin spaces between groups of three digits from 10 000 on, and powers of ten
// written as "·10" with an HTML superscript.

// `significant` significant digits in positional notation: 9.33785 -> "9,338"
// (4), 314159.265 -> "314 159" (6). Trailing zeros are kept.
QString FixedText(double value, int significant);

// Mantissa with `significant` digits and a power of ten: 5.81e7 -> "5,81·10<sup>7</sup>" (3).
// A power of zero is left out.
QString ScientificText(double value, int significant);

// Positional notation for 1e-3 <= |v| < 1e5, the power of ten outside that range.
QString NumberText(double value, int significant);

// A length in the unit that puts it between 1 and 1000 (нм, мкм, мм, м, км):
// 2.952889e-4 -> "295,3 мкм" (4).
QString LengthText(double metres, int significant);

// A length in millimetres, as the program shows the skin depth: 2.952889e-4 -> "0,2953 мм" (4).
QString MillimetreText(double metres, int significant);

// A frequency in Гц, кГц, МГц or ГГц, without superfluous zeros: 50000 -> "50 кГц".
QString FrequencyText(double hertz);

}  // namespace skin::docs
