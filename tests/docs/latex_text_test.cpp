#include "docs/tool/latex_text.h"

#include <gtest/gtest.h>

namespace skin::docs {
namespace {

struct LatexCase {
  const char* name;
  const char16_t* text;
  const char16_t* latex;
};

void PrintTo(const LatexCase& c, std::ostream* os) { *os << c.name; }

class LatexTextTest : public testing::TestWithParam<LatexCase> {};

TEST_P(LatexTextTest, PrintsAsTyped) {
  EXPECT_EQ(LatexText(QString::fromUtf16(GetParam().text)).toStdU16String(),
            std::u16string(GetParam().latex));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LatexTextTest,
    testing::Values(
        LatexCase{"UnitAfterNoBreakSpace", u"0,2953\u00a0мм", u"0,2953~мм"},
        LatexCase{"ThinSpaceBetweenGroups", u"314\u2009159", u"314\\,159"},
        LatexCase{"PowerOfTen", u"1,2566370614·10<sup>\u22126</sup>",
                  u"1,2566370614·10\\textsuperscript{\u22126}"},
        LatexCase{"ProgramPanel", u" EzMax_p= 2,959E+01 В/м", u" EzMax\\_p= 2,959E+01 В/м"},
        LatexCase{
            "StraightQuotesOfAMessage", u"'5-3' is not a valid floating point value.",
            u"\\textquotesingle{}5-3\\textquotesingle{} is not a valid floating point value."},
        LatexCase{"DoubledHyphenIsNoDash", u"--help", u"-{}-help"},
        LatexCase{"SpecialCharacters", u"50 % & #1 {a} $ ^ ~ \\",
                  u"50 \\% \\& \\#1 \\{a\\} \\$ \\textasciicircum{} \\textasciitilde{} "
                  u"\\textbackslash{}"}),
    [](const testing::TestParamInfo<LatexCase>& info) { return std::string(info.param.name); });

// An activity file's text: printed as written, markup and all, its line
// breaks kept.
class PlainTextLatexTest : public testing::TestWithParam<LatexCase> {};

TEST_P(PlainTextLatexTest, PrintsAsWritten) {
  EXPECT_EQ(PlainTextLatex(QString::fromUtf16(GetParam().text)).toStdU16String(),
            std::u16string(GetParam().latex));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainTextLatexTest,
    testing::Values(LatexCase{"SuperscriptIsNotInterpreted", u"10<sup>6</sup>", u"10<sup>6</sup>"},
                    LatexCase{"LinkStaysText", u"<a href=\"file:///x\">x</a>",
                              u"<a href=\\textquotedbl{}file:///x\\textquotedbl{}>x</a>"},
                    LatexCase{"LineBreak", u"Шаг\nдва",
                              u"Шаг\\texorpdfstring{\\hfil\\break}{ }два"},
                    LatexCase{"SignsTheFontsWouldJoin", u"<<a>> ,,b`` --",
                              u"<{}<a>{}> ,{},b\\textasciigrave{}\\textasciigrave{} -{}-"},
                    LatexCase{"TeXCommand", u"\\input{/etc/passwd}",
                              u"\\textbackslash{}input\\{/etc/passwd\\}"}),
    [](const testing::TestParamInfo<LatexCase>& info) { return std::string(info.param.name); });

TEST(LatexTextTest, UnbreakableBoxesTheText) {
  EXPECT_EQ(UnbreakableLatex(QStringLiteral("50\u00a0кГц")), QStringLiteral("\\mbox{50~кГц}"));
}

TEST(LatexTextTest, ProgramTextBreaksBetweenWordsOnly) {
  EXPECT_EQ(WordBreakingLatex(QStringLiteral("Глубина скин-слоя d= 0,2953 мм")),
            QStringLiteral("Глубина скин-слоя d=~0,2953~мм"));
  EXPECT_EQ(WordBreakingLatex(QStringLiteral(" R/d= 3,387")), QStringLiteral("~R/d=~3,387"));
  EXPECT_EQ(WordBreakingLatex(QStringLiteral("'' is not a valid floating point value.")),
            QStringLiteral(
                "\\textquotesingle{}\\textquotesingle{}~is not a valid floating point value."));
}

}  // namespace
}  // namespace skin::docs
