#include "field_figures.h"

#include <cmath>
#include <numbers>

#include "decimal_text.h"
#include "field_profile.h"
#include "model_values.h"
#include "plot.h"

namespace skin::docs {
namespace {

constexpr int kSamples = 200;
constexpr double kDegree = std::numbers::pi / 180;
const double kProfileRatios[] = {0.5, 2, 5};
const double kProfilePhasesDeg[] = {0, 45, 90, 135};
const double kEnvelopeRatios[] = {0.5, 1, 2, 5, 10};

using FieldFunction = double (*)(double r, const ModelParams& params);

// Field at the relative position s (-1 to 1; the field is even in s) and the
// phase omega t of the model parameters.
double FieldAt(FieldFunction field, const ModelParams& params, double s) {
  return field(std::fabs(s) * params.Radius, params);
}

ModelParams AtPhase(ModelParams params, double phase) {
  params.ModelTime = phase / params.Omega;
  return params;
}

// |F| of the complex profile F from two instants a quarter period apart:
// Re F at omega t = 0 and -Im F at omega t = 90 degrees.
double Amplitude(FieldFunction field, const ModelParams& params, double s) {
  return std::hypot(FieldAt(field, AtPhase(params, 0), s), FieldAt(field, AtPhase(params, 90 * kDegree), s));
}

QString RatioText(double ratio, const QString& symbol) {
  return symbol + QStringLiteral("/<i>δ</i> = ") + FixedText(ratio, ratio < 1 ? 1 : (ratio < 10 ? 1 : 2));
}

void DrawProfilePanels(QPainter& painter, const QRectF& rect, double pt, FieldFunction field,
                       const QString& positionLabel, const QString& ratioSymbol) {
  constexpr double kLegendRowPt = 16;
  const LineStyle envelopeStyle{Qt::black, 0.8, Qt::DashLine};
  const double panelWidth = rect.width() / std::size(kProfileRatios);
  const double panelHeight = rect.height() - kLegendRowPt * pt;
  for (std::size_t panel = 0; panel < std::size(kProfileRatios); ++panel) {
    const ModelParams params = ParamsForRatio(kProfileRatios[panel], 0);
    Plot plot({-1, 1, Scale::Linear, positionLabel, Steps(-1, 1, 4), {}},
              {-1, 1, Scale::Linear,
               panel == 0 ? QStringLiteral("<i>E<sub>z</sub></i>(<i>t</i>) / |<i>Ė</i><sub>п</sub>|") : QString(),
               Steps(-1, 1, 4), {}});
    plot.SetTitle(RatioText(kProfileRatios[panel], ratioSymbol));
    for (std::size_t i = 0; i < std::size(kProfilePhasesDeg); ++i) {
      const ModelParams atPhase = AtPhase(params, kProfilePhasesDeg[i] * kDegree);
      Curve curve{{}, {kCurveColours[i], 1.1, Qt::SolidLine}, {}};
      for (double s : Steps(-1, 1, kSamples)) curve.points.emplace_back(s, FieldAt(field, atPhase, s));
      plot.Add(std::move(curve));
    }
    for (double sign : {1.0, -1.0}) {
      Curve envelope{{}, envelopeStyle, {}};
      for (double s : Steps(-1, 1, kSamples)) envelope.points.emplace_back(s, sign * Amplitude(field, params, s));
      plot.Add(std::move(envelope));
    }
    plot.Draw(painter, QRectF(rect.left() + panel * panelWidth, rect.top(), panelWidth, panelHeight), pt);
  }
  std::vector<LegendEntry> legend;
  for (std::size_t i = 0; i < std::size(kProfilePhasesDeg); ++i) {
    legend.push_back({{kCurveColours[i], 1.1, Qt::SolidLine}, QStringLiteral("<i>ωt</i> = %1°").arg(kProfilePhasesDeg[i])});
  }
  legend.push_back({envelopeStyle, QStringLiteral("±|<i>Ė</i>|/|<i>Ė</i><sub>п</sub>|")});
  DrawLegendRow(painter, QRectF(rect.left(), rect.bottom() - kLegendRowPt * pt, rect.width(), kLegendRowPt * pt), legend, pt);
}

}  // namespace

void DrawSlabProfiles(QPainter& painter, const QRectF& rect, double pt) {
  DrawProfilePanels(painter, rect, pt, PlaneFieldRatio, QStringLiteral("<i>x</i>/<i>h</i>"), QStringLiteral("<i>h</i>"));
}

void DrawWireProfiles(QPainter& painter, const QRectF& rect, double pt) {
  DrawProfilePanels(painter, rect, pt, CylinderFieldRatio, QStringLiteral("<i>r</i>/<i>R</i>"), QStringLiteral("<i>R</i>"));
}

void DrawEnvelopes(QPainter& painter, const QRectF& rect, double pt) {
  struct Side {
    FieldFunction field;
    QString position;
    QString symbol;
    QString title;
  };
  const Side sides[] = {
      {PlaneFieldRatio, QStringLiteral("<i>x</i>/<i>h</i>"), QStringLiteral("<i>h</i>"), QStringLiteral("пластина")},
      {CylinderFieldRatio, QStringLiteral("<i>r</i>/<i>R</i>"), QStringLiteral("<i>R</i>"), QStringLiteral("провод")}};
  const double panelWidth = rect.width() / 2;
  for (std::size_t side = 0; side < 2; ++side) {
    Plot plot({0, 1, Scale::Linear, sides[side].position, Steps(0, 1, 5), {}},
              {0, 1, Scale::Linear, QStringLiteral("|<i>Ė</i>| / |<i>Ė</i><sub>п</sub>|"), Steps(0, 1, 5), {}});
    plot.SetTitle(sides[side].title);
    for (std::size_t i = 0; i < std::size(kEnvelopeRatios); ++i) {
      const ModelParams params = ParamsForRatio(kEnvelopeRatios[i], 0);
      Curve curve{{}, {kCurveColours[i], 1.1, Qt::SolidLine}, RatioText(kEnvelopeRatios[i], sides[side].symbol)};
      for (double s : Steps(0, 1, kSamples)) curve.points.emplace_back(s, Amplitude(sides[side].field, params, s));
      plot.Add(std::move(curve));
    }
    plot.SetLegendCorner(Qt::TopLeftCorner);
    plot.Draw(painter, QRectF(rect.left() + side * panelWidth, rect.top(), panelWidth, rect.height()), pt);
  }
}

}  // namespace skin::docs
