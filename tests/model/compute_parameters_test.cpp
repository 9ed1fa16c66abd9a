#include "model/compute_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/model_error.h"

namespace skin {
namespace {

// Expected fields: the formulas of compute_parameters.h with the program's
// constants (2 pi = 6.283185307, mu0 = 1.2566370614e-6), evaluated with mpmath
// 1.3 at 50 digits and printed to 17 significant digits. Each step reads the
// fields of the steps before it as the doubles they are stored as, and the
// Kelvin argument X, ber X and bei X as the doubles the model hands on: ber
// and bei are mpmath's own Kelvin functions for X <= 20 and, above, the
// model's large-argument expansion with y, A and B rounded to doubles as
// model/kelvin.cpp holds them.
//
// Tolerance: one DBL_EPSILON relative, one unit in the last place. A step
// forms its value in 80-bit extended precision with exp, log, cos and sqrt
// that are not correctly rounded, so where the exact value lies next to the
// midpoint of two doubles the stored field may be the other neighbour of the
// reference. (Taking the inputs of each step exactly instead would move the
// reference by the conditioning of the step: EzMaxP grows as e^(R/delta), and
// the rounding of the stored SkinDepth alone shifts it by some 200 ulps at
// R/delta = 677.)
constexpr double kTolerance = 1 * std::numeric_limits<double>::epsilon();
// Every field starts out as a NaN, which the model never stores, and every
// text as "old" and its key, to show which ones a run wrote.
constexpr double kUnwritten = std::numeric_limits<double>::quiet_NaN();

ModelParams UnwrittenParams() {
  ModelParams params;
  for (const ParamField& field : kParamFields) params.*field.member = kUnwritten;
  return params;
}

ComputeTrace UnwrittenTrace() {
  ComputeTrace trace;
  for (const TraceText& text : kTraceTexts) trace.*text.member = std::string("old ") + text.key;
  return trace;
}

void ExpectNear(double actual, double expected, const char* name) {
  EXPECT_LE(std::fabs(actual - expected), kTolerance * std::fabs(expected))
      << name << ": " << std::setprecision(17) << actual << " vs " << expected;
}

// What a row changes in the fields and in the texts of a computation.
using FieldValues = std::vector<std::pair<double ModelParams::*, double>>;
using TextValues = std::vector<std::pair<std::optional<std::string> ComputeTrace::*, std::string>>;

constexpr double kOneOverLn2 = 1.4426950408889634;

// What the default inputs give; every row below states what it changes.
// ModelTime is not compared.
const ModelParams kDefaultFields = {
    .Radius = 0.001,
    .Frequency = 50000,
    .Conductivity = 5.81e7,
    .Permeability = 1,
    .ProcessTime = 2,
    .Period = 2e-5,
    .SkinDepth = 2.9528886007567778e-4,
    .Omega = 314159.26535,
    .TickInterval = 0.092423335646429432,
    .EzMaxP = 29.592583841514571,
    .EzMaxC = 5.4887012864247333,
    .TimeStep = 4.166666666666667e-7,
};

const ComputeTrace kDefaultTexts = {
    .depth = "Глубина скин-слоя d= 0,2953 мм",
    .ratio = "Отношение d/R= 0,2953",
    .statusRatio = " R/d= 3,387",
    .statusEzmaxFlat = " EzMax_p= 2,959E+01 В/м",
    .statusEzmaxCylinder = " EzMax_c= 5,489E+00 В/м",
};

struct SuccessCase {
  const char* name;
  InputTexts input;
  FieldValues fields = {};  // the fields that differ from kDefaultFields
  TextValues texts = {};    // the texts that differ from kDefaultTexts
};

void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class ComputeParametersSucceeds : public testing::TestWithParam<SuccessCase> {};

TEST_P(ComputeParametersSucceeds, WritesAllFieldsAndTexts) {
  const SuccessCase& c = GetParam();
  ModelParams expected = kDefaultFields;
  for (const auto& [member, value] : c.fields) expected.*member = value;
  ComputeTrace expectedTexts = kDefaultTexts;
  for (const auto& [member, text] : c.texts) expectedTexts.*member = text;

  ModelParams params = UnwrittenParams();
  ComputeTrace trace = UnwrittenTrace();
  ComputeParameters(c.input, params, trace);
  for (const ParamField& field : kParamFields) {
    if (field.step == 0) {
      EXPECT_TRUE(std::isnan(params.*field.member)) << field.name << " must not be touched";
    } else {
      ExpectNear(params.*field.member, expected.*field.member, field.name);
    }
  }
  for (const TraceText& text : kTraceTexts) {
    EXPECT_EQ(trace.*text.member, expectedTexts.*text.member) << text.key;
  }
  EXPECT_TRUE(trace.labelsMoved);
  EXPECT_EQ(trace.completedSteps, 18);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeParametersSucceeds,
    testing::Values(SuccessCase{"defaults", {}},
                    // "1E" reads as 1.
                    SuccessCase{"radius_1E", {.radius = "1E"}},
                    // The normalisers are even in R; the ratios keep its sign.
                    SuccessCase{"radius_minus_1mm",
                                {.radius = "-1"},
                                {{&ModelParams::Radius, -0.001}},
                                {{&ComputeTrace::ratio, "Отношение d/R= -0,2953"},
                                 {&ComputeTrace::statusRatio, " R/d= -3,387"}}},
                    // x = 47.89: the large-argument branch of the Kelvin functions.
                    SuccessCase{"radius_10mm",
                                {.radius = "10"},
                                {{&ModelParams::Radius, 0.01},
                                 {&ModelParams::EzMaxP, 5.0985362236142671e14},
                                 {&ModelParams::EzMaxC, 2.944577173786432e13}},
                                {{&ComputeTrace::ratio, "Отношение d/R= 0,0295"},
                                 {&ComputeTrace::statusRatio, " R/d= 33,865"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 5,099E+14 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 2,945E+13 В/м"}}},
                    SuccessCase{"frequency_1Hz",
                                {.frequency = "1"},
                                {{&ModelParams::Frequency, 1},
                                 {&ModelParams::Period, 1},
                                 {&ModelParams::SkinDepth, 0.06602859641276392},
                                 {&ModelParams::Omega, 6.283185307},
                                 {&ModelParams::TickInterval, kOneOverLn2},
                                 {&ModelParams::EzMaxP, 2.0000000350736106},
                                 {&ModelParams::EzMaxC, 1.0000000032881511},
                                 {&ModelParams::TimeStep, 0.020833333333333333}},
                                {{&ComputeTrace::depth, "Глубина скин-слоя d= 66,0300 мм"},
                                 {&ComputeTrace::ratio, "Отношение d/R= 66,0300"},
                                 {&ComputeTrace::statusRatio, " R/d= 0,015"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 2,000E+00 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 1,000E+00 В/м"}}},
                    // Both labels above 9999.5: general notation.
                    SuccessCase{"labels_in_general_notation",
                                {.frequency = "50", .conductivity = "1"},
                                {{&ModelParams::Frequency, 50},
                                 {&ModelParams::Conductivity, 1},
                                 {&ModelParams::Period, 0.02},
                                 {&ModelParams::SkinDepth, 71.176254343752071},
                                 {&ModelParams::Omega, 314.15926535},
                                 {&ModelParams::TickInterval, 0.25562221863533145},
                                 {&ModelParams::EzMaxP, 2},
                                 {&ModelParams::EzMaxC, 1},
                                 {&ModelParams::TimeStep, 4.1666666666666668e-4}},
                                {{&ComputeTrace::depth, "Глубина скин-слоя d= 7,118E0004 мм"},
                                 {&ComputeTrace::ratio, "Отношение d/R= 7,118E0004"},
                                 {&ComputeTrace::statusRatio, " R/d= 0,000"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 2,000E+00 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 1,000E+00 В/м"}}},
                    SuccessCase{"radius_5mm_50Hz",
                                {.radius = "5", .frequency = "50"},
                                {{&ModelParams::Radius, 0.005},
                                 {&ModelParams::Frequency, 50},
                                 {&ModelParams::Period, 0.02},
                                 {&ModelParams::SkinDepth, 9.337853655139023e-3},
                                 {&ModelParams::Omega, 314.15926535},
                                 {&ModelParams::TickInterval, 0.25562221863533145},
                                 {&ModelParams::EzMaxP, 2.0541133622276055},
                                 {&ModelParams::EzMaxC, 1.005126793819046},
                                 {&ModelParams::TimeStep, 4.1666666666666668e-4}},
                                {{&ComputeTrace::depth, "Глубина скин-слоя d= 9,3380 мм"},
                                 {&ComputeTrace::ratio, "Отношение d/R= 1,8680"},
                                 {&ComputeTrace::statusRatio, " R/d= 0,535"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 2,054E+00 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 1,005E+00 В/м"}}},
                    // R/delta = 677.3, close to the largest that EzMaxP admits.
                    SuccessCase{"radius_200mm",
                                {.radius = "200"},
                                {{&ModelParams::Radius, 0.2},
                                 {&ModelParams::EzMaxP, 1.4089973740307132e294},
                                 {&ModelParams::EzMaxC, 1.816399443353467e292}},
                                {{&ComputeTrace::ratio, "Отношение d/R= 0,0015"},
                                 {&ComputeTrace::statusRatio, " R/d= 677,303"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 1,409E+294 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 1,816E+292 В/м"}}},
                    // A negative f with a negative mu: Period = T, tick 1/ln 2, negative
                    // Omega and the skin depth of f = 50, mu = 1.
                    SuccessCase{"frequency_and_permeability_negative",
                                {.frequency = "-50", .permeability = "-1"},
                                {{&ModelParams::Frequency, -50},
                                 {&ModelParams::Permeability, -1},
                                 {&ModelParams::Period, 2},
                                 {&ModelParams::SkinDepth, 9.337853655139023e-3},
                                 {&ModelParams::Omega, -314.15926535},
                                 {&ModelParams::TickInterval, kOneOverLn2},
                                 {&ModelParams::EzMaxP, 2.0000876822149256},
                                 {&ModelParams::EzMaxC, 1.0000082203493878},
                                 {&ModelParams::TimeStep, 0.041666666666666667}},
                                {{&ComputeTrace::depth, "Глубина скин-слоя d= 9,3380 мм"},
                                 {&ComputeTrace::ratio, "Отношение d/R= 9,3380"},
                                 {&ComputeTrace::statusRatio, " R/d= 0,107"},
                                 {&ComputeTrace::statusEzmaxFlat, " EzMax_p= 2,000E+00 В/м"},
                                 {&ComputeTrace::statusEzmaxCylinder, " EzMax_c= 1,000E+00 В/м"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class TickInterval : public testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(TickInterval, IsOneOverLnOfFrequencyAboveTwo) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters({.frequency = GetParam().first}, params, trace);
  ExpectNear(params.TickInterval, GetParam().second, "TickInterval");
}

// 1/ln 2.5 from mpmath 1.3, 50 digits.
INSTANTIATE_TEST_SUITE_P(Frequencies, TickInterval,
                         testing::Values(std::pair{"2", kOneOverLn2}, std::pair{"1,5", kOneOverLn2},
                                         std::pair{"2,5", 1.0913566679372914}));

struct FailureCase {
  const char* name;
  InputTexts input;
  std::string message;
  int failingStep;
  FieldValues fields = {};  // some of the fields written before the failure
  TextValues texts = {};    // and some of the texts
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ComputeParametersFails : public testing::TestWithParam<FailureCase> {};

// Earlier steps' fields and texts stay; nothing of the failing step or of
// later ones is written.
TEST_P(ComputeParametersFails, KeepsWhatEarlierStepsWrote) {
  const FailureCase& c = GetParam();
  ModelParams params = UnwrittenParams();
  ComputeTrace trace = UnwrittenTrace();
  try {
    ComputeParameters(c.input, params, trace);
    FAIL() << "no failure";
  } catch (const ModelError& error) {
    EXPECT_EQ(error.what(), c.message);
    EXPECT_EQ(error.UserText(), c.message + ".");
  }
  EXPECT_EQ(trace.completedSteps, c.failingStep - 1);
  for (const ParamField& field : kParamFields) {
    const bool written = IsWritten(field, c.failingStep - 1);
    EXPECT_EQ(!std::isnan(params.*field.member), written) << field.name;
    if (written) {
      EXPECT_TRUE(std::isfinite(params.*field.member)) << field.name;
    }
  }
  for (const TraceText& text : kTraceTexts) {
    const bool written = text.step < c.failingStep;
    EXPECT_EQ(trace.*text.member != std::string("old ") + text.key, written) << text.key;
  }
  EXPECT_EQ(trace.labelsMoved, c.failingStep > 13);
  for (const auto& [member, value] : c.fields) ExpectNear(params.*member, value, "field");
  for (const auto& [member, text] : c.texts) EXPECT_EQ(trace.*member, text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeParametersFails,
    testing::Values(
        FailureCase{"radius_empty", {.radius = ""}, "'' is not a valid floating point value", 1},
        FailureCase{"frequency_full_stop",
                    {.frequency = "1.5"},
                    "'1.5' is not a valid floating point value",
                    2,
                    {{&ModelParams::Radius, 0.001}}},
        // A Cyrillic "Е" in the exponent.
        FailureCase{"conductivity_cyrillic_e",
                    {.conductivity = "5,81Е+7"},
                    "'5,81Е+7' is not a valid floating point value",
                    3},
        FailureCase{"permeability_exponent_digit_left_over",
                    {.permeability = "1E5000"},
                    "'1E5000' is not a valid floating point value",
                    4},
        FailureCase{"time_beyond_extended_range",
                    {.time = "1E4999"},
                    "'1E4999' is not a valid floating point value",
                    5},
        // Overflows when the millimetres are stored, before the division by 1000.
        FailureCase{"radius_beyond_double_range", {.radius = "1E309"}, kOverflowMessage, 1},
        FailureCase{"period_beyond_double_range", {.frequency = "1E-320"}, kOverflowMessage, 6},
        FailureCase{"omega_beyond_double_range",
                    {.frequency = "1E308"},
                    kOverflowMessage,
                    9,
                    {{&ModelParams::Period, 9.9999999999999999e-309}}},
        // f = 0: Period = T, tick 1/ln 2, Omega = 0, then 2/0.
        FailureCase{"frequency_zero",
                    {.frequency = "0"},
                    kDivisionByZeroMessage,
                    10,
                    {{&ModelParams::Period, 2},
                     {&ModelParams::TickInterval, kOneOverLn2},
                     {&ModelParams::TimeStep, 0.041666666666666667},
                     {&ModelParams::Omega, 0}}},
        FailureCase{"conductivity_zero", {.conductivity = "0"}, kDivisionByZeroMessage, 10},
        FailureCase{"frequency_negative", {.frequency = "-50"}, kInvalidOperationMessage, 10},
        FailureCase{"three_negative",
                    {.frequency = "-50", .conductivity = "-5,81E+7", .permeability = "-1"},
                    kInvalidOperationMessage,
                    10},
        // sqrt(2 / 8e-906) = 5e452 does not fit a double.
        FailureCase{"skin_depth_beyond_double_range",
                    {.frequency = "1E-300", .conductivity = "1E-300", .permeability = "1E-300"},
                    kOverflowMessage,
                    10},
        // The new skin depth is shown before the ratio divides by zero.
        FailureCase{"radius_zero",
                    {.radius = "0"},
                    kDivisionByZeroMessage,
                    12,
                    {},
                    {{&ComputeTrace::depth, "Глубина скин-слоя d= 0,2953 мм"}}},
        FailureCase{"radius_lone_comma", {.radius = ","}, kDivisionByZeroMessage, 12},
        // sqrt(2 / 8e894) = 5e-448 is stored as 0: R/0 in panel 0, and 0/0
        // already in the ratio label when R is 0 too.
        FailureCase{"skin_depth_underflows",
                    {.frequency = "1E300", .conductivity = "1E300", .permeability = "1E300"},
                    kDivisionByZeroMessage,
                    14,
                    {{&ModelParams::SkinDepth, 0}},
                    {{&ComputeTrace::depth, "Глубина скин-слоя d= 0,0000 мм"},
                     {&ComputeTrace::ratio, "Отношение d/R= 0,0000"}}},
        FailureCase{
            "skin_depth_underflows_radius_zero",
            {.radius = "0", .frequency = "1E300", .conductivity = "1E300", .permeability = "1E300"},
            kInvalidOperationMessage,
            12,
            {{&ModelParams::SkinDepth, 0}},
            {{&ComputeTrace::depth, "Глубина скин-слоя d= 0,0000 мм"}}},
        // R/delta = 711.17 > ln DBL_MAX: EzMaxP overflows when stored.
        FailureCase{"radius_210mm",
                    {.radius = "210"},
                    kOverflowMessage,
                    15,
                    {},
                    {{&ComputeTrace::statusRatio, " R/d= 711,168"}}},
        FailureCase{"radius_minus_210mm",
                    {.radius = "-210"},
                    kOverflowMessage,
                    15,
                    {},
                    {{&ComputeTrace::statusRatio, " R/d= -711,168"}}},
        // e^(2m) leaves even the extended range.
        FailureCase{"radius_1E300",
                    {.radius = "1E300"},
                    kOverflowMessage,
                    15,
                    {},
                    {{&ComputeTrace::statusRatio, " R/d= 3,3865145E300"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A translation of the five templates as an English interface has it.
std::string EnglishResults(const char* context, const char* text) {
  EXPECT_STREQ(context, "skin::Results");
  const std::string source = text;
  if (source == "Глубина скин-слоя d= %1 мм") return "Skin depth δ = %1 mm";
  if (source == "Отношение d/R= %1") return "Ratio δ/R = %1";
  if (source == " EzMax_p= %1 В/м") return " EzMax_p = %1 V/m";
  if (source == " EzMax_c= %1 В/м") return " EzMax_c = %1 V/m";
  return source;
}

// The window writes the texts of a computation again in its own language
// from the params; the default locale gives the trace's texts exactly.
TEST(ComputeParametersTexts, FollowTheWindowsLocale) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(InputTexts{}, params, trace);
  EXPECT_EQ(DepthLabelText(params), *trace.depth);
  EXPECT_EQ(RatioLabelText(params), *trace.ratio);
  EXPECT_EQ(RatioPanelText(params), *trace.statusRatio);
  EXPECT_EQ(EzMaxFlatPanelText(params), *trace.statusEzmaxFlat);
  EXPECT_EQ(EzMaxCylinderPanelText(params), *trace.statusEzmaxCylinder);

  const TextLocale english{EnglishResults, '.'};
  EXPECT_EQ(DepthLabelText(params, english), "Skin depth δ = 0.2953 mm");
  EXPECT_EQ(RatioLabelText(params, english), "Ratio δ/R = 0.2953");
  EXPECT_EQ(RatioPanelText(params, english), " R/d= 3.387");
  EXPECT_EQ(EzMaxFlatPanelText(params, english), " EzMax_p = 2.959E+01 V/m");
  EXPECT_EQ(EzMaxCylinderPanelText(params, english), " EzMax_c = 5.489E+00 V/m");
}

}  // namespace
}  // namespace skin
