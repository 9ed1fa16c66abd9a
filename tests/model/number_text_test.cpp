#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "model/model_error.h"

namespace skin {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  long double value;  // the correctly rounded extended value of the text
};

class ReadNumberAccepts : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberAccepts, GivesTheExtendedValue) {
  const long double value = ReadNumber(GetParam().text);
  EXPECT_EQ(value, GetParam().value) << static_cast<double>(value);
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberAccepts,
    testing::Values(
        ReadCase{"default_radius", "1,0", 1}, ReadCase{"default_frequency", "50000", 50000},
        ReadCase{"default_conductivity", "5,81E+7", 5.81e7L}, ReadCase{"default_time", "2,000", 2},
        ReadCase{"spaces_sign_lower_e", "  -12,5e-1  ", -1.25L}, ReadCase{"plus_sign", "+3", 3},
        ReadCase{"lone_comma", ",", 0}, ReadCase{"lone_comma_negative", "-,", -0.0L},
        ReadCase{"fraction_only", ",5", 0.5L}, ReadCase{"trailing_comma", "5,", 5},
        ReadCase{"exponent_without_digits", "1E", 1}, ReadCase{"exponent_sign_only", "1e+", 1},
        ReadCase{"comma_and_exponent", ",E5", 0},
        // Exponent digits are read until their value reaches 500.
        ReadCase{"exponent_leading_zeros", "1E00000000001", 10},
        ReadCase{"exponent_reaches_500", "1E0500", 1e500L},
        ReadCase{"exponent_999", "1E999", 1e999L}, ReadCase{"exponent_4931", "1E4931", 1e4931L},
        ReadCase{"exponent_negative_4940_subnormal", "1E-4940", 1e-4940L},
        // Extended, correctly rounded: not the double 0.1, and 2^53 + 1 exactly.
        ReadCase{"one_tenth", "0,1", 0.1L},
        ReadCase{"two_to_53_plus_one", "9007199254740993", 9007199254740993.0L},
        ReadCase{"long_fraction", "0,000000000000000000000000000012345678901234567890123",
                 1.2345678901234567890123e-29L}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadNumberRejects : public testing::TestWithParam<std::string> {};

TEST_P(ReadNumberRejects, WithTheTextInTheMessage) {
  try {
    ReadNumber(GetParam());
    // clang-format on
    FAIL() << "accepted '" << GetParam() << "'";
  } catch (const ModelError& error) {
    EXPECT_EQ(std::string(error.what()),
              "'" + GetParam() + "' is not a valid floating point value");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberRejects,
                         testing::Values("", " ", "+", "-", "E5", "1.5", "1,2,3", "1 2", "abc",
                                         "0x10", "inf", "nan", "1E+-2", "\t1",
                                         "1E5000" /* a digit left over after 500 */, "1E9999",
                                         "1E4999" /* beyond the extended range */, "-1E4933"));
// clang-format on

TEST(StoreDouble, RoundsToDoubleAndOverflowsBeyondItsRange) {
  EXPECT_EQ(StoreDouble(0.1L), 0.1);
  EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
  // Just below DBL_MAX + half its last unit still rounds to DBL_MAX.
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) + 0x1p969L), DBL_MAX);
  EXPECT_EQ(StoreDouble(-1e-400L), 0.0);
  EXPECT_EQ(StoreDouble(4e-320L), 4e-320);
  for (const long double tooLarge : {static_cast<long double>(DBL_MAX) + 0x1p970L, 1e309L, -1e309L,
                                     std::numeric_limits<long double>::infinity()}) {
    try {
      StoreDouble(tooLarge);
      ADD_FAILURE() << "stored " << static_cast<double>(tooLarge);
    } catch (const ModelError& error) {
      EXPECT_STREQ(error.what(), kOverflowMessage);
    }
  }
  try {
    StoreDouble(std::numeric_limits<long double>::quiet_NaN());
    ADD_FAILURE() << "stored a NaN";
  } catch (const ModelError& error) {
    EXPECT_STREQ(error.what(), kInvalidOperationMessage);
  }
}

struct FormatCase {
  long double value;
  int precision;
  int digits;  // decimals (fixed) or exponent digits (exponent notation)
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << static_cast<double>(c.value) << " (" << c.precision << ", " << c.digits << ") -> "
      << c.text;
}

class FixedNotation : public testing::TestWithParam<FormatCase> {};

TEST_P(FixedNotation, WritesTheText) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().precision, GetParam().digits),
            GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, FixedNotation,
    testing::Values(FormatCase{0.29529, 4, 4, "0,2953"}, FormatCase{12.3456, 4, 4, "12,3500"},
                    FormatCase{66.0286, 4, 4, "66,0300"}, FormatCase{0.00004, 4, 4, "0,0000"},
                    FormatCase{0.00006, 4, 4, "0,0001"}, FormatCase{71176.3, 4, 4, "7,118E0004"},
                    FormatCase{3.38651, 8, 3, "3,387"}, FormatCase{0.0000140, 8, 3, "0,000"},
                    FormatCase{711.168, 8, 3, "711,168"}, FormatCase{-0.29529, 4, 4, "-0,2953"},
                    FormatCase{-3.38651, 8, 3, "-3,387"}, FormatCase{0, 4, 4, "0,0000"},
                    // Rounded to zero, a negative value loses its minus sign.
                    FormatCase{-0.0, 4, 4, "0,0000"}, FormatCase{-0.00004, 4, 4, "0,0000"},
                    FormatCase{5e-324, 4, 4, "0,0000"},
                    // Four significant digits at most, then zeros.
                    FormatCase{9999.4, 4, 4, "9999,0000"}, FormatCase{1234.56, 4, 4, "1235,0000"},
                    // 9999.5 rounds to five digits before the comma: general notation.
                    FormatCase{9999.5, 4, 4, "1E0004"}, FormatCase{-71176.3, 4, 4, "-7,118E0004"},
                    FormatCase{99999.6, 4, 4, "1E0005"},
                    FormatCase{3.3865144785e300L, 8, 3, "3,3865145E300"},
                    FormatCase{2e485L, 4, 4, "2E0485"}));
// clang-format on

class ExponentNotation : public testing::TestWithParam<FormatCase> {};

TEST_P(ExponentNotation, WritesTheText) {
  EXPECT_EQ(FormatExponent(GetParam().value, GetParam().precision, GetParam().digits),
            GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ExponentNotation,
    testing::Values(FormatCase{29.5926, 4, 2, "2,959E+01"}, FormatCase{0, 4, 2, "0,000E+00"},
                    FormatCase{0.5, 4, 2, "5,000E-01"}, FormatCase{9.9996, 4, 2, "1,000E+01"},
                    FormatCase{1.5e100, 4, 2, "1,500E+100"}, FormatCase{5.48870, 4, 2, "5,489E+00"},
                    FormatCase{-29.5926, 4, 2, "-2,959E+01"}, FormatCase{-0.0, 4, 2, "0,000E+00"},
                    FormatCase{1e-5, 4, 2, "1,000E-05"}, FormatCase{5e-324, 4, 2, "4,941E-324"},
                    FormatCase{1.40899737403e294, 4, 2, "1,409E+294"},
                    FormatCase{1e1000L, 4, 2, "1,000E+1000"}));
// clang-format on

// An English interface writes the point where the comma stands, in every
// notation, the fixed one's fallback to the general notation included.
TEST(NumberSeparator, ReplacesTheCommaInBothNotations) {
  EXPECT_EQ(FormatFixed(0.29529, 4, 4, '.'), "0.2953");
  EXPECT_EQ(FormatFixed(-3.38651, 8, 3, '.'), "-3.387");
  EXPECT_EQ(FormatFixed(-71176.3, 4, 4, '.'), "-7.118E0004");
  EXPECT_EQ(FormatExponent(29.5926, 4, 2, '.'), "2.959E+01");
  EXPECT_EQ(FormatExponent(1e-5, 4, 2, '.'), "1.000E-05");
}

}  // namespace
}  // namespace skin
