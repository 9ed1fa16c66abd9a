#include "docs/tool/impedance_figures.h"

#include <cmath>

#include "docs/tool/model_values.h"
#include "docs/tool/plot.h"
#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/materials.h"
#include "model/number_text.h"

namespace skin::docs {
namespace {

constexpr int kSamples = 240;
constexpr double kMinRatio = 0.1;
constexpr double kMaxRatio = 100;

// Ratios q spread evenly on a logarithmic axis.
std::vector<double> LogSteps(double a, double b, int n) {
  std::vector<double> values;
  for (double t : Steps(0, 1, n)) values.push_back(a * std::pow(b / a, t));
  return values;
}

using Formula = double (*)(double q);

Curve Sampled(Formula formula, const std::vector<double>& at, LineStyle style, QString legend) {
  Curve curve{{}, style, std::move(legend)};
  for (double q : at) curve.points.emplace_back(q, formula(q));
  return curve;
}

// Sampled on a logarithmic axis from `from` to `to`.
Curve Sampled(Formula formula, double from, double to, LineStyle style, QString legend) {
  return Sampled(formula, LogSteps(from, to, kSamples), style, std::move(legend));
}

const LineStyle kLimitStyle{Qt::black, 0.8, Qt::DashLine};
const LineStyle kHighLimitStyle{Qt::black, 0.8, Qt::DotLine};

Axis RatioAxis(const QString& symbol) {
  return {kMinRatio,
          kMaxRatio,
          Scale::Logarithmic,
          QStringLiteral("<i>q</i> = ") + symbol + QStringLiteral("/<i>δ</i>"),
          {},
          {}};
}

}  // namespace

void DrawSlabImpedance(QPainter& painter, const QRectF& rect, double pt) {
  Plot plot(RatioAxis(QStringLiteral("<i>h</i>")),
            {1e-3,
             200,
             Scale::Logarithmic,
             QStringLiteral("<i>R</i><sub>~</sub>/<i>R</i><sub>=</sub>,  "
                            "<i>ωL</i><sub>i</sub>/<i>R</i><sub>=</sub>"),
             {},
             {}});
  plot.Add(Sampled([](double q) { return SlabImpedance(q).resistance; }, kMinRatio, kMaxRatio,
                   {kSlabColour, 1.4, Qt::SolidLine},
                   QStringLiteral("<i>R</i><sub>~</sub>/<i>R</i><sub>=</sub>")));
  plot.Add(Sampled([](double q) { return SlabImpedance(q).reactance; }, kMinRatio, kMaxRatio,
                   {kSlabColour, 1.4, Qt::DashDotLine},
                   QStringLiteral("<i>ωL</i><sub>i</sub>/<i>R</i><sub>=</sub>")));
  plot.Add(Sampled([](double q) { return SlabImpedanceLowFrequency(q).resistance; }, kMinRatio, 2,
                   kLimitStyle,
                   QStringLiteral("1 + 4<i>q</i><sup>4</sup>/45,  2<i>q</i><sup>2</sup>/3")));
  plot.Add(Sampled([](double q) { return SlabImpedanceLowFrequency(q).reactance; }, kMinRatio, 2,
                   kLimitStyle, {}));
  plot.Add(Sampled([](double q) { return SlabImpedanceHighFrequency(q).resistance; }, 0.7,
                   kMaxRatio, kHighLimitStyle, QStringLiteral("<i>q</i>")));
  plot.SetLegendCorner(Qt::BottomRightCorner);
  plot.Draw(painter, rect, pt);
}

void DrawWireImpedance(QPainter& painter, const QRectF& rect, double pt) {
  Plot plot(RatioAxis(QStringLiteral("<i>R</i>")),
            {1e-3,
             200,
             Scale::Logarithmic,
             QStringLiteral("<i>R</i><sub>~</sub>/<i>R</i><sub>=</sub>,  "
                            "<i>ωL</i><sub>i</sub>/<i>R</i><sub>=</sub>"),
             {},
             {}});
  plot.Add(Sampled([](double q) { return WireImpedance(q).resistance; }, kMinRatio, kMaxRatio,
                   {kWireColour, 1.4, Qt::SolidLine},
                   QStringLiteral("<i>R</i><sub>~</sub>/<i>R</i><sub>=</sub>")));
  plot.Add(Sampled([](double q) { return WireImpedance(q).reactance; }, kMinRatio, kMaxRatio,
                   {kWireColour, 1.4, Qt::DashDotLine},
                   QStringLiteral("<i>ωL</i><sub>i</sub>/<i>R</i><sub>=</sub>")));
  plot.Add(Sampled([](double q) { return WireImpedanceLowFrequency(q).resistance; }, kMinRatio, 2.5,
                   kLimitStyle,
                   QStringLiteral("1 + <i>q</i><sup>4</sup>/48,  <i>q</i><sup>2</sup>/4")));
  plot.Add(Sampled([](double q) { return WireImpedanceLowFrequency(q).reactance; }, kMinRatio, 2.5,
                   kLimitStyle, {}));
  plot.Add(
      Sampled([](double q) { return WireImpedanceHighFrequency(q).resistance; }, 0.7, kMaxRatio,
              kHighLimitStyle,
              QStringLiteral("<i>q</i>/2 + 1/4 + 3/(32<i>q</i>),  <i>q</i>/2 − 3/(32<i>q</i>)")));
  plot.Add(Sampled([](double q) { return WireImpedanceHighFrequency(q).reactance; }, 0.7, kMaxRatio,
                   kHighLimitStyle, {}));
  plot.SetLegendCorner(Qt::BottomRightCorner);
  plot.Draw(painter, rect, pt);
}

void DrawImpedanceComparison(QPainter& painter, const QRectF& rect, double pt) {
  Plot plot({kMinRatio,
             kMaxRatio,
             Scale::Logarithmic,
             QStringLiteral(
                 "<i>q</i> = <i>h</i>/<i>δ</i> (пластина),  <i>q</i> = <i>R</i>/<i>δ</i> (провод)"),
             {},
             {}},
            {0.8,
             200,
             Scale::Logarithmic,
             QStringLiteral("<i>R</i><sub>~</sub>/<i>R</i><sub>=</sub>"),
             {1, 10, 100},
             {}});
  plot.Add(Sampled([](double q) { return SlabImpedance(q).resistance; }, kMinRatio, kMaxRatio,
                   {kSlabColour, 1.4, Qt::SolidLine},
                   QStringLiteral("пластина толщиной 2<i>h</i>")));
  plot.Add(Sampled([](double q) { return WireImpedance(q).resistance; }, kMinRatio, kMaxRatio,
                   {kWireColour, 1.4, Qt::SolidLine}, QStringLiteral("провод радиусом <i>R</i>")));
  plot.SetLegendCorner(Qt::TopLeftCorner);
  plot.Draw(painter, rect, pt);
}

void DrawKelvinFunctions(QPainter& painter, const QRectF& rect, double pt) {
  constexpr double kMaxArgument = 6;
  Plot plot(
      {0, kMaxArgument, Scale::Linear, QStringLiteral("<i>x</i>"), Steps(0, kMaxArgument, 6), {}},
      {-10,
       15,
       Scale::Linear,
       QStringLiteral("ber <i>x</i>,  bei <i>x</i>"),
       Steps(-10, 15, 5),
       {}});
  plot.Add(Sampled([](double x) { return KelvinBer(x); }, Steps(0, kMaxArgument, kSamples),
                   {kCurveColours[0], 1.4, Qt::SolidLine}, QStringLiteral("ber <i>x</i>")));
  plot.Add(Sampled([](double x) { return KelvinBei(x); }, Steps(0, kMaxArgument, kSamples),
                   {kCurveColours[1], 1.4, Qt::SolidLine}, QStringLiteral("bei <i>x</i>")));
  plot.Add(Sampled([](double x) { return std::hypot(KelvinBer(x), KelvinBei(x)); },
                   Steps(0, kMaxArgument, kSamples), kLimitStyle,
                   QStringLiteral("|ber <i>x</i> + <i>j</i> bei <i>x</i>|")));
  plot.SetLegendCorner(Qt::TopLeftCorner);
  plot.Draw(painter, rect, pt);
}

void DrawSkinDepthChart(QPainter& painter, const QRectF& rect, double pt) {
  Plot plot(
      {1, 1e9, Scale::Logarithmic, QStringLiteral("частота <i>f</i>, Гц"), {}, {}},
      {1e-4, 1e3, Scale::Logarithmic, QStringLiteral("глубина скин-слоя <i>δ</i>, мм"), {}, {}});
  const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine};
  std::size_t index = 0;
  for (const Material& material : Materials()) {
    Curve curve{
        {},
        {kCurveColours[index % std::size(kCurveColours)], 1.2,
         dashes[index / std::size(kCurveColours)]},
        QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size()))};
    const double conductivity = static_cast<double>(ReadNumber(material.conductivity));
    const double permeability = static_cast<double>(ReadNumber(material.permeability));
    for (double f : LogSteps(1, std::min(1e9, material.constantPermeabilityUpTo), 60)) {
      curve.points.emplace_back(f, SkinDepth(f, conductivity, permeability) * 1e3);
    }
    plot.Add(std::move(curve));
    ++index;
  }
  plot.SetLegendCorner(Qt::BottomLeftCorner);
  plot.Draw(painter, rect, pt);
}

}  // namespace skin::docs
