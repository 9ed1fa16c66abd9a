#include <gtest/gtest.h>

#include "docs/tool/generated_tables.h"
#include "docs/tool/macro_file.h"
#include "docs/tool/placeholder_args.h"
#include "docs/tool/value_placeholders.h"

namespace skin::docs {
namespace {

QString Value(const char* name, const char* args) {
  return PlaceholderValue(QString::fromLatin1(name), ParseArgs(QString::fromLatin1(args)));
}

// The reference table of the Kelvin functions prints their true values, not
// those of the program's large-argument formulas. References from mpmath
// (ber, bei at 30 digits): ber 25 = 9797.7169497, bei 25 = -3808789.9114,
// ber 30 = -46117602.578.
TEST(KelvinTable, PrintsTrueValuesAboveTheSeriesRange) {
  const QString table = GeneratedTable(QStringLiteral("kelvin_values"));
  for (const char16_t* value : {u"9797,72", u"\u22123,80879·10\\textsuperscript{6}",
                                u"\u22124,61176·10\\textsuperscript{7}"}) {
    EXPECT_TRUE(table.contains(QString::fromUtf16(value)))
        << QString::fromUtf16(value).toStdString();
  }
}

// The energy balance of the strip: the power that the Poynting vector brings
// in through the faces, Rac |I|^2 / 2, equals the integral of the Joule
// losses over the section, from thin to thick strips.
class EnergyBalance : public testing::TestWithParam<const char*> {};

TEST_P(EnergyBalance, FluxThroughTheFacesEqualsTheJouleLosses) {
  const QString args = QString::fromLatin1(GetParam()) + QStringLiteral(" digits=6");
  EXPECT_EQ(Value("slab_joule_loss", args.toLatin1().constData()).toStdString(),
            Value("slab_flux_loss", args.toLatin1().constData()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Strips, EnergyBalance,
                         testing::Values("h=1 b=10 f=50", "h=1 b=10 f=50000", "h=5 b=20 f=50000",
                                         "h=0.1 wire=1 f=1e6"));

// The frequencies at which a copper wire of 1 mm has R/delta = 1 and 3, as
// the lecturer recomputed them: 4.4 and 39 kHz.
TEST(FrequencyForRatio, GivesTheLecturersRange) {
  EXPECT_EQ(Value("frequency_for_ratio", "q=1 R=1 digits=2").toStdString(), "4,4");
  EXPECT_EQ(Value("frequency_for_ratio", "q=3 R=1 digits=2").toStdString(), "39");
}

// The winding document's worked problem, six layers of copper foil 0,2 mm
// thick at 100 kHz, as skin-effect-cli winding prints it (Delta 0.95785,
// F_R 4.2382, F_6 9.2129), and the equivalent foil of round wire.
TEST(WindingValues, WorkedProblemAsTheCommandLinePrintsIt) {
  EXPECT_EQ(Value("wind_delta", "d=0.2 f=1e5 digits=3").toStdString(), "0,958");
  EXPECT_EQ(Value("wind_fr", "d=0.2 f=1e5 m=6 digits=3").toStdString(), "4,24");
  EXPECT_EQ(Value("wind_fk", "d=0.2 f=1e5 k=6 digits=3").toStdString(), "9,21");
  EXPECT_EQ(Value("wind_fr", "Delta=1 m=1 digits=4").toStdString(),
            Value("slab_r", "q=1 digits=4").toStdString());
  EXPECT_EQ(Value("wind_opt", "m=1 digits=4").toStdString(), "1,571");
  EXPECT_EQ(Value("wind_foil", "D=1 digits=4").toStdString(), "0,8862");
}

// The switched-on current as the theory document quotes it: the wire's
// surface at t = 1e-4 tau, 1/(2 sqrt(pi s)) + 1/4 + ... = 28,461; the share
// within the diffusion length, erf(1/2) = 52,050 %; the frequency whose skin
// depth is the diffusion length at 0,1 tau of a 1 mm copper wire,
// 1/(pi 0,1 x 7,301e-5 s) = 43 598 Hz (whole hertz, a thin space between
// the thousands); a geometry it does not know refused.
TEST(SwitchOnValues, QuoteTheModel) {
  EXPECT_EQ(Value("switch_on", "geometry=wire s=1e-4 digits=4").toStdString(), "28,46");
  EXPECT_EQ(Value("switch_on_share", "geometry=slab s=1e-4 digits=4").toStdString(), "52,05");
  EXPECT_EQ(Value("matching_frequency", "h=1 sigma=5.81e7 s=0.1 digits=3").toStdString(),
            "43\u2009598");
  EXPECT_THROW(Value("switch_on", "geometry=tube s=0.1"), std::runtime_error);
}

// The tube as the theory document quotes it, at a/R = 0,61 and R/delta = 2,9
// (mpmath 1.3.0, mp.dps = 50): the isolated tube's Rac/Rdc 1,10540007 over
// its own Rdc and 1,76047152 over the solid wire's (divided by 1 - 0,61^2),
// the coaxial line's outer conductor's omega Li/Rdc 1,05463465, the metal
// ratio 1,10540007/1,71561645 = 0,64431655 and the ratio of the two Rac
// 1,02614516; a bore given as a in mm with R, and an unknown return path
// refused.
TEST(TubeValues, QuoteTheModel) {
  EXPECT_EQ(Value("tube_r", "bore=0.61 q=2.9 return=outside digits=6").toStdString(), "1,10540");
  EXPECT_EQ(Value("tube_r", "a=6.1 R=10 q=2.9 return=outside over=wire digits=6").toStdString(),
            "1,76047");
  EXPECT_EQ(Value("tube_x", "bore=0.61 q=2.9 return=inside digits=6").toStdString(), "1,05463");
  EXPECT_EQ(Value("tube_metal", "bore=0.61 q=2.9 return=outside digits=6").toStdString(),
            "0,644317");
  EXPECT_EQ(Value("tube_rac_wire", "bore=0.61 q=2.9 return=outside digits=6").toStdString(),
            "1,02615");
  EXPECT_THROW(Value("tube_r", "bore=0.61 q=2.9 return=sideways"), std::runtime_error);
}

// The PDF's author names the department and the program's version.
TEST(MacroFile, DefinesTheAuthorsAndTheVersion) {
  const QString file = QString::fromUtf8(MacroFile({}));
  EXPECT_TRUE(file.contains(QStringLiteral("\\newcommand\\skinauthors{Кафедра физики}")));
  EXPECT_TRUE(file.contains(QStringLiteral("\\newcommand\\skinversion{" SKIN_EFFECT_VERSION "}")));
}

// The English user guide takes the model's numbers with the decimal point;
// the Russian documents keep the comma.
TEST(MacroFile, WritesANumberWithThePointWhenAskedTo) {
  const QString file = QString::fromUtf8(
      MacroFile({QStringLiteral("\\val{q R=1 f=50000} \\val{q R=1 f=50000 separator=point}")}));
  EXPECT_TRUE(file.contains(QStringLiteral("\\skindefvalue{q R=1 f=50000}{\\mbox{3,387}}")));
  EXPECT_TRUE(file.contains(
      QStringLiteral("\\skindefvalue{q R=1 f=50000 separator=point}{\\mbox{3.387}}")));
}

}  // namespace
}  // namespace skin::docs
