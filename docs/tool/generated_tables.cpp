#include "docs/tool/generated_tables.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "docs/tool/decimal_text.h"
#include "docs/tool/latex_text.h"
#include "docs/tool/model_values.h"
#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/materials.h"
#include "model/number_text.h"
#include "model/tube.h"
#include "model/tube_response.h"
#include "model/winding.h"

namespace skin::docs {
namespace {

const double kCommonFrequencies[] = {50, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
const double kExampleFrequencies[] = {50, 5e4, 1e6};
const double kRatios[] = {0.1, 0.25, 0.5, 1, 1.5, 2, 3, 5, 10, 20, 50};
const double kKelvinArguments[] = {0, 0.5, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30};

// A booktabs table: a header row of LaTeX cells, then rows of texts in the
// notation of decimal_text.h. A wide table is set smaller and closer.
class Table {
 public:
  enum class Width { Normal, Wide };
  Table(QString columns, const QStringList& header, Width width = Width::Normal)
      : columns_(std::move(columns)), width_(width) {
    rows_ += header.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\\n\\midrule\n");
  }
  void Row(const QStringList& cells) {
    QStringList latex;
    for (const QString& cell : cells) latex << LatexText(cell);
    rows_ += latex.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\\n");
  }
  // A row whose cells are LaTeX already.
  void LatexRow(const QStringList& cells) {
    rows_ += cells.join(QStringLiteral(" & ")) + QStringLiteral(" \\\\\n");
  }
  QString Latex() const {
    const QString tabular = QStringLiteral("\\begin{tabular}{") + columns_ +
                            QStringLiteral("}\n\\toprule\n") + rows_ +
                            QStringLiteral("\\bottomrule\n\\end{tabular}");
    return width_ == Width::Wide
               ? QStringLiteral("\\footnotesize\\setlength{\\tabcolsep}{3pt}%\n") + tabular
               : tabular;
  }

 private:
  QString columns_;
  Width width_;
  QString rows_;
};

const QString kQ = QStringLiteral("$q$");
const QString kRac = QStringLiteral("$\\Rac/\\Rdc$");
const QString kXi = QStringLiteral("$\\omega L_{\\mathrm{i}}/\\Rdc$");

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double Conductivity(const Material& m) { return static_cast<double>(ReadNumber(m.conductivity)); }
double Permeability(const Material& m) { return static_cast<double>(ReadNumber(m.permeability)); }

// A text of the preset table in a narrow column: it breaks at its spaces,
// but a number stays with its unit or name ("100 %", "58,0 МСм/м", "AISI 304")
// and a line never begins with "=", "≈" or a dash.
QString ColumnLatex(const QString& text) {
  static const QRegularExpression spaceByNumber(
      QStringLiteral("(?<=[0-9\\x{2070}-\\x{2079}\\x{00B9}\\x{00B2}\\x{00B3}]) | (?=[0-9=≈—])"));
  return LatexText(QString(text).replace(spaceByNumber, QString(QChar(0x00A0))));
}

// The preset's name as the «Материал» menu shows it.
QString NameCell(const Material& m) { return ColumnLatex(FromUtf8(m.name)); }

// The source the preset's tooltip cites, and the remark after it.
QString SourceCell(const Material& m) {
  QString text = FromUtf8(m.source);
  if (!m.remark.empty()) text += QStringLiteral("; ") + FromUtf8(m.remark);
  return ColumnLatex(text);
}

QString MaterialsTable() {
  Table table(
      QStringLiteral("@{}>{\\raggedright}p{36mm}rrr>{\\raggedright\\arraybackslash}p{62mm}@{}"),
      {QStringLiteral("Материал"), QStringLiteral("$σ$, См/м"), QStringLiteral("$ρ$, мкОм·м"),
       QStringLiteral("$μ$"), QStringLiteral("Источник")},
      Table::Width::Wide);
  for (const Material& m : Materials()) {
    table.LatexRow({NameCell(m), LatexText(FromUtf8(m.conductivity)),
                    LatexText(FixedText(1e6 / Conductivity(m), 3)),
                    LatexText(FromUtf8(m.permeability)), SourceCell(m)});
  }
  return table.Latex();
}

QString SkinDepthTable() {
  QStringList header{QStringLiteral("Материал")};
  for (double f : kCommonFrequencies) header << LatexText(FrequencyText(f));
  Table table(QStringLiteral("@{}>{\\raggedright}p{36mm}") +
                  QString(std::size(kCommonFrequencies), u'r') + QStringLiteral("@{}"),
              header, Table::Width::Wide);
  for (const Material& m : Materials()) {
    QStringList row{NameCell(m)};
    for (double f : kCommonFrequencies) {
      row << (f <= m.constantPermeabilityUpTo
                  ? LatexText(LengthText(SkinDepth(f, Conductivity(m), Permeability(m)), 3))
                  : QStringLiteral("—"));
    }
    table.LatexRow(row);
  }
  return table.Latex();
}

// ber, bei and their derivatives from the power series in extended
// precision, summed far past the terms that still change the sums: the true
// values to about 1e-14 relative up to x = 30, where the largest term is
// some 1e5 times the sum.
struct TrueKelvin {
  KelvinPair value;
  KelvinPrime prime;
};

constexpr int kTrueKelvinTerms = 200;

TrueKelvin TrueKelvinAt(double x) {
  const long double half = x / 2.0L;
  long double ber = 0, bei = 0, berPrime = 0, beiPrime = 0;
  // m-th term of J0(x e^(3 pi j/4)) = sum j^m (x/2)^(2m) / (m!)^2.
  long double term = 1;
  for (int m = 0; m < kTrueKelvinTerms; ++m) {
    if (m > 0) term *= half * half / (static_cast<long double>(m) * m);
    const long double derivative = x > 0 ? term * 2 * m / x : 0;
    const long double sign = (m / 2) % 2 == 0 ? 1 : -1;
    (m % 2 == 0 ? ber : bei) += sign * term;
    (m % 2 == 0 ? berPrime : beiPrime) += sign * derivative;
  }
  return {{static_cast<double>(ber), static_cast<double>(bei)},
          {static_cast<double>(berPrime), static_cast<double>(beiPrime)}};
}

// The true values, and for x > 20 the error of the program's large-argument
// formulas relative to |ber x + j bei x|, the measure their accuracy is given in.
QString KelvinTable() {
  Table table(
      QStringLiteral("@{}rrrrrr@{}"),
      {QStringLiteral("$x$"), QStringLiteral("$\\ber x$"), QStringLiteral("$\\bei x$"),
       QStringLiteral("$\\ber' x$"), QStringLiteral("$\\bei' x$"), QStringLiteral("погрешность")});
  for (double x : kKelvinArguments) {
    const TrueKelvin exact = TrueKelvinAt(x);
    QString error = QStringLiteral("—");
    if (x > 20) {
      const KelvinPair program = KelvinBerBei(x);
      error =
          ScientificText(std::hypot(program.ber - exact.value.ber, program.bei - exact.value.bei) /
                             std::hypot(exact.value.ber, exact.value.bei),
                         1);
    }
    table.Row({FixedText(x, x < 10 ? 1 : 2), NumberText(exact.value.ber, 6),
               NumberText(exact.value.bei, 6), NumberText(exact.prime.ber, 6),
               NumberText(exact.prime.bei, 6), error});
  }
  return table.Latex();
}

QString SlabImpedanceTable() {
  Table table(QStringLiteral("@{}rrrrr@{}"),
              {QStringLiteral("$q = h/δ$"), kRac, QStringLiteral("$1 + 4q^4/45$"), kXi,
               QStringLiteral("$2q^2/3$")});
  for (double q : kRatios) {
    const RelativeImpedance z = SlabImpedance(q);
    table.Row({FixedText(q, q < 1 ? 2 : 3), NumberText(z.resistance, 4),
               NumberText(SlabImpedanceLowFrequency(q).resistance, 4), NumberText(z.reactance, 4),
               NumberText(SlabImpedanceLowFrequency(q).reactance, 4)});
  }
  return table.Latex();
}

// Dowell's factor F_R of m layers at the ratios of a winding's layers, and
// the Delta of least F_R/Delta for each m.
QString WindingFactorTable() {
  const int layers[] = {1, 2, 3, 5, 10};
  QStringList header{QStringLiteral("$Δ$")};
  for (const int m : layers) header << QStringLiteral("$m = %1$").arg(m);
  Table table(QStringLiteral("@{}rrrrrr@{}"), header);
  for (const double ratio : {0.25, 0.5, 1.0, 1.5, 2.0, 3.0, 5.0, 10.0}) {
    QStringList row{FixedText(ratio, ratio < 1 ? 2 : 3)};
    for (const int m : layers) row << NumberText(WindingResistanceRatio(ratio, m), 4);
    table.Row(row);
  }
  QStringList optimum{QStringLiteral("$Δ_{\\text{опт}}$")};
  for (const int m : layers) optimum << LatexText(NumberText(OptimumWindingRatio(m), 3));
  table.LatexRow(optimum);
  return table.Latex();
}

// Half-bore tubes beside the solid wire: Rac over each one's own Rdc, the
// isolated tube's Rac also over the wire's Rdc, and both tubes' omega Li/Rdc.
QString TubeImpedanceTable() {
  constexpr double kBore = 0.5;
  const TubeImpedance outside(kBore, TubeReturn::Outside);
  const TubeImpedance inside(kBore, TubeReturn::Inside);
  Table table(
      QStringLiteral("@{}rrrrrrr@{}"),
      {QStringLiteral("$q = R/δ$"), kRac + QStringLiteral(" провода"),
       kRac + QStringLiteral(" (1)"), QStringLiteral("$\\Rac/R_{0\\,\\text{пр}}$ (1)"),
       kRac + QStringLiteral(" (2)"), kXi + QStringLiteral(" (1)"), kXi + QStringLiteral(" (2)")},
      Table::Width::Wide);
  for (const double q : {0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0, 50.0}) {
    const RelativeImpedance out = outside(q);
    const RelativeImpedance in = inside(q);
    table.Row(
        {FixedText(q, q < 1 ? 2 : 3), NumberText(WireImpedance(q).resistance, 4),
         NumberText(out.resistance, 4), NumberText(OverWireResistance(out.resistance, kBore), 4),
         NumberText(in.resistance, 4), NumberText(out.reactance, 4), NumberText(in.reactance, 4)});
  }
  return table.Latex();
}

// Isolated tubes of growing bore at R = 10 delta: the metal they keep, the
// wall in skin depths, Rac over their own and over the solid wire's Rdc, and
// (Rac S) over that of the wire.
QString TubeBoreTable() {
  constexpr double kRatio = 10;
  const double wire = WireImpedance(kRatio).resistance;
  Table table(QStringLiteral("@{}rrrrrr@{}"),
              {QStringLiteral("$a/R$"), QStringLiteral("$S/S_{\\text{пр}}$"),
               QStringLiteral("$(R - a)/δ$"), kRac, QStringLiteral("$\\Rac/R_{0\\,\\text{пр}}$"),
               QStringLiteral("$\\Rac S/(\\Rac S)_{\\text{пр}}$")});
  for (const double bore : {0.0, 0.3, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.95}) {
    const double ratio = TubeImpedance(bore, TubeReturn::Outside)(kRatio).resistance;
    table.Row({FixedText(bore, 2), NumberText((1 - bore) * (1 + bore), 4),
               NumberText((1 - bore) * kRatio, 3), NumberText(ratio, 4),
               NumberText(OverWireResistance(ratio, bore), 4),
               NumberText(MetalRatio(ratio, wire), 4)});
  }
  return table.Latex();
}

// The Kelvin functions of the second kind, as the program computes them.
QString KelvinSecondKindTable() {
  Table table(QStringLiteral("@{}rrrrr@{}"),
              {QStringLiteral("$x$"), QStringLiteral("$\\ker x$"), QStringLiteral("$\\kei x$"),
               QStringLiteral("$\\ker' x$"), QStringLiteral("$\\kei' x$")});
  for (const double x : {0.1, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
    const KelvinSecondKind k = KelvinKerKei(x);
    table.Row({FixedText(x, x < 10 ? 1 : 2), NumberText(k.ker, 6), NumberText(k.kei, 6),
               NumberText(k.kerPrime, 6), NumberText(k.keiPrime, 6)});
  }
  return table.Latex();
}

QString WireImpedanceTable() {
  Table table(QStringLiteral("@{}rrrrrr@{}"),
              {QStringLiteral("$q = R/δ$"), kRac, QStringLiteral("$1 + q^4/48$"),
               QStringLiteral("$q/2 + 1/4 + 3/(32q)$"), kXi, kRac + QStringLiteral(" пластины")});
  for (double q : kRatios) {
    const RelativeImpedance z = WireImpedance(q);
    table.Row({FixedText(q, q < 1 ? 2 : 3), NumberText(z.resistance, 4),
               NumberText(WireImpedanceLowFrequency(q).resistance, 4),
               NumberText(WireImpedanceHighFrequency(q).resistance, 4), NumberText(z.reactance, 4),
               NumberText(SlabImpedance(q).resistance, 4)});
  }
  return table.Latex();
}

// Copper (the program's default conductivity) at the three example frequencies.
QString CopperExamples(double sizeMm, RelativeImpedance (*impedance)(double),
                       const QString& sizeSymbol) {
  Table table(QStringLiteral("@{}rrrrr@{}"),
              {QStringLiteral("$f$"), QStringLiteral("$δ$"),
               QStringLiteral("$") + sizeSymbol + QStringLiteral("/δ$"), kRac, kXi});
  const double sigma = Inputs{}.conductivity;
  for (double f : kExampleFrequencies) {
    const double depth = SkinDepth(f, sigma, 1);
    const double q = sizeMm * 1e-3 / depth;
    const RelativeImpedance z = impedance(q);
    table.Row({FrequencyText(f), MillimetreText(depth, 4), NumberText(q, 4),
               NumberText(z.resistance, 4), NumberText(z.reactance, 4)});
  }
  return table.Latex();
}

using Builder = std::function<QString()>;

const QHash<QString, Builder>& Builders() {
  static const QHash<QString, Builder> builders = {
      {QStringLiteral("materials"), MaterialsTable},
      {QStringLiteral("skin_depths"), SkinDepthTable},
      {QStringLiteral("kelvin_values"), KelvinTable},
      {QStringLiteral("slab_impedance"), SlabImpedanceTable},
      {QStringLiteral("wire_impedance"), WireImpedanceTable},
      {QStringLiteral("winding_factor"), WindingFactorTable},
      {QStringLiteral("tube_impedance"), TubeImpedanceTable},
      {QStringLiteral("tube_bores"), TubeBoreTable},
      {QStringLiteral("kelvin_second_kind"), KelvinSecondKindTable},
      {QStringLiteral("copper_slab_h1"),
       [] { return CopperExamples(1, SlabImpedance, QStringLiteral("h")); }},
      {QStringLiteral("copper_slab_h5"),
       [] { return CopperExamples(5, SlabImpedance, QStringLiteral("h")); }},
      {QStringLiteral("copper_wire_r1"),
       [] { return CopperExamples(1, WireImpedance, QStringLiteral("R")); }},
      {QStringLiteral("copper_wire_r5"),
       [] { return CopperExamples(5, WireImpedance, QStringLiteral("R")); }},
  };
  return builders;
}

}  // namespace

QString GeneratedTable(const QString& name) {
  const auto found = Builders().find(name);
  if (found == Builders().end()) throw std::runtime_error("unknown table " + name.toStdString());
  return found.value()();
}

}  // namespace skin::docs
