/*
 * Checks two things. FillTemplate must put %1 and %2 in place through a table of named patterns. A
 * TextLocale built with no arguments must hand back the marked text unchanged and write numbers
 * with a decimal comma. One built with a translation function and '.' must pass the text through
 * that function and write the point instead.
 */
#include "model/text_locale.h"

#include <gtest/gtest.h>

#include <string>

namespace skin {
namespace {

struct FillCase {
  const char* name;
  const char* pattern;
  const char* first;  // the arguments %1 and %2
  const char* second;
  const char* text;
};

class FillTemplateWrites : public testing::TestWithParam<FillCase> {};

// Two arguments are always given; an empty second one leaves a pattern with only %1 unaffected.
TEST_P(FillTemplateWrites, TheArgumentsInPlace) {
  EXPECT_EQ(FillTemplate(GetParam().pattern, {GetParam().first, GetParam().second}),
            GetParam().text);
}

// The lambda names each instance after its case, so a failing pattern shows up by name; the names
// must stay distinct and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Templates, FillTemplateWrites,
    testing::Values(FillCase{"one", "t = %1 с", "4,167E-07", "", "t = 4,167E-07 с"},
                    FillCase{"in_order", "%1: %2", "a", "b", "a: b"},
                    // A translation may put the arguments in another order.
                    FillCase{"reordered", "%2 of %1", "a", "b", "b of a"},
                    FillCase{"repeated", "%1 %1", "x", "", "x x"},
                    // An argument holding "%2" is not filled in again.
                    FillCase{"argument_with_marker", "%1 %2", "%2", "y", "%2 y"},
                    // A '%' that names no argument stays.
                    FillCase{"per_cent", "100 % IACS, %3, %", "a", "b", "100 % IACS, %3, %"},
                    FillCase{"empty", "", "a", "b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A translation function that ignores its context and appends '!', so the test can see that text()
// routes the marked text through the function given.
std::string Shouting(const char*, const char* text) { return std::string(text) + "!"; }

TEST(TextLocale, DefaultsToTheMarkedTextAndTheComma) {
  const TextLocale russian;
  EXPECT_EQ(russian.text("skin::Picture", "кадр %1"), "кадр %1");
  EXPECT_EQ(russian.fixed(0.29529, 4, 4), "0,2953");
  EXPECT_EQ(russian.exponent(29.5926, 4, 2), "2,959E+01");
  // number() rewrites a stored text that uses the comma; here the default locale leaves '-0,5' as
  // it is.
  EXPECT_EQ(russian.number("-0,5"), "-0,5");

  const TextLocale other{Shouting, '.'};
  EXPECT_EQ(other.text("skin::Picture", "кадр %1"), "кадр %1!");
  EXPECT_EQ(other.fixed(0.29529, 4, 4), "0.2953");
  EXPECT_EQ(other.exponent(29.5926, 4, 2), "2.959E+01");
  // With '.' as separator, the same stored text '-0,5' comes out as '-0.5', so the separator
  // applies to stored texts as well as to formatted doubles.
  EXPECT_EQ(other.number("-0,5"), "-0.5");
}

}  // namespace
}  // namespace skin
