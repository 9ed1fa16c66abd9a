#include "model/compute_parameters.h"

#include <cmath>
#include <iterator>

#include "model/checked_double.h"
#include "model/constants.h"
#include "model/kelvin.h"
#include "model/number_text.h"
#include "model/skin_depth.h"
#include "model/translatable.h"

namespace skin {
namespace {

// At and below this frequency the animation tick is 1/ln of it.
constexpr long double kTickFrequencyFloor = 2;

using Step = void (*)(const InputTexts&, ModelParams&, ComputeTrace&);

void StoreRadius(const InputTexts& input, ModelParams& params, ComputeTrace&) {
  params.Radius = RadiusFromMillimetres(ReadNumber(input.radius));
}

void StoreFrequency(const InputTexts& input, ModelParams& params, ComputeTrace&) {
  params.Frequency = StoreDouble(ReadNumber(input.frequency));
}

void StoreConductivity(const InputTexts& input, ModelParams& params, ComputeTrace&) {
  params.Conductivity = StoreDouble(ReadNumber(input.conductivity));
}

void StorePermeability(const InputTexts& input, ModelParams& params, ComputeTrace&) {
  params.Permeability = StoreDouble(ReadNumber(input.permeability));
}

void StoreProcessTime(const InputTexts& input, ModelParams& params, ComputeTrace&) {
  params.ProcessTime = StoreDouble(ReadNumber(input.time));
}

// Period = 1/f; a current that does not alternate gets the observation time.
void StorePeriod(const InputTexts&, ModelParams& params, ComputeTrace&) {
  params.Period =
      params.Frequency > 0 ? StoreDouble(CheckedDivide(1, params.Frequency)) : params.ProcessTime;
}

// TickInterval = 1 / ln max(f, 2) seconds of wall-clock time per frame.
void StoreTickInterval(const InputTexts&, ModelParams& params, ComputeTrace&) {
  const long double frequency =
      params.Frequency > kTickFrequencyFloor ? params.Frequency : kTickFrequencyFloor;
  params.TickInterval = StoreDouble(1 / std::log(frequency));
}

void StoreTimeStep(const InputTexts&, ModelParams& params, ComputeTrace&) {
  params.TimeStep = StoreDouble(params.Period / static_cast<long double>(kFramesPerPeriod));
}

void StoreOmega(const InputTexts&, ModelParams& params, ComputeTrace&) {
  params.Omega = ComputeOmega(params.Frequency);
}

void StoreSkinDepth(const InputTexts&, ModelParams& params, ComputeTrace&) {
  params.SkinDepth = ComputeSkinDepth(params.Omega, params.Permeability, params.Conductivity);
}

void ShowDepthLabel(const InputTexts&, ModelParams& params, ComputeTrace& trace) {
  trace.depth = DepthLabelText(params);
}

void ShowRatioLabel(const InputTexts&, ModelParams& params, ComputeTrace& trace) {
  trace.ratio = RatioLabelText(params);
}

void MoveLabels(const InputTexts&, ModelParams&, ComputeTrace& trace) { trace.labelsMoved = true; }

void ShowRatioPanel(const InputTexts&, ModelParams& params, ComputeTrace& trace) {
  trace.statusRatio = RatioPanelText(params);
}

// EzMaxP = 2 |cosh((1+j) m)| = sqrt(2 cos 2m + e^-2m + e^2m), m = R/delta.
// The exponentials stay finite in the extended range up to m of about 5678;
// the stored double overflows from m of about 709.78 on.
void StoreEzMaxP(const InputTexts&, ModelParams& params, ComputeTrace&) {
  const long double twoM =
      CheckedDivide(2 * static_cast<long double>(params.Radius), params.SkinDepth);
  const long double minusTwoM =
      CheckedDivide(-2 * static_cast<long double>(params.Radius), params.SkinDepth);
  const long double exponentials = CheckedFinite(std::exp(minusTwoM) + std::exp(twoM));
  params.EzMaxP = StoreDouble(CheckedSquareRoot(2 * std::cos(twoM) + exponentials));
}

// EzMaxC = |ber X + j bei X| with X = sqrt2 R/delta: the modulus of
// J0((1-j) R/delta), the wire's field at its surface.
void StoreEzMaxC(const InputTexts&, ModelParams& params, ComputeTrace&) {
  const double x = StoreDouble(CheckedDivide(std::sqrt(2.0L) * params.Radius, params.SkinDepth));
  const KelvinPair kelvin = KelvinBerBei(x);
  const long double ber = kelvin.ber;
  const long double bei = kelvin.bei;
  params.EzMaxC = StoreDouble(std::sqrt(ber * ber + bei * bei));
}

void ShowEzMaxPPanel(const InputTexts&, ModelParams& params, ComputeTrace& trace) {
  trace.statusEzmaxFlat = EzMaxFlatPanelText(params);
}

void ShowEzMaxCPanel(const InputTexts&, ModelParams& params, ComputeTrace& trace) {
  trace.statusEzmaxCylinder = EzMaxCylinderPanelText(params);
}

constexpr Step kSteps[] = {
    StoreRadius,    StoreFrequency,    StoreConductivity, StorePermeability, StoreProcessTime,
    StorePeriod,    StoreTickInterval, StoreTimeStep,     StoreOmega,        StoreSkinDepth,
    ShowDepthLabel, ShowRatioLabel,    MoveLabels,        ShowRatioPanel,    StoreEzMaxP,
    StoreEzMaxC,    ShowEzMaxPPanel,   ShowEzMaxCPanel,
};
static_assert(std::size(kSteps) == 18);

// The context under which the interface translates the texts below.
constexpr char kContext[] = "skin::Results";

}  // namespace

void ComputeParameters(const InputTexts& input, ModelParams& params, ComputeTrace& trace) {
  trace.completedSteps = 0;
  for (const Step step : kSteps) {
    step(input, params, trace);
    ++trace.completedSteps;
  }
}

std::string DepthLabelText(const ModelParams& params, const TextLocale& locale) {
  return FillTemplate(
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Results", "Глубина скин-слоя d= %1 мм")),
      {locale.fixed(params.SkinDepth * kMillimetresPerMetre, 4, 4)});
}

std::string RatioLabelText(const ModelParams& params, const TextLocale& locale) {
  return FillTemplate(
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Results", "Отношение d/R= %1")),
      {locale.fixed(CheckedDivide(params.SkinDepth, params.Radius), 4, 4)});
}

std::string RatioPanelText(const ModelParams& params, const TextLocale& locale) {
  return FillTemplate(locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Results", " R/d= %1")),
                      {locale.fixed(CheckedDivide(params.Radius, params.SkinDepth), 8, 3)});
}

std::string EzMaxFlatPanelText(const ModelParams& params, const TextLocale& locale) {
  return FillTemplate(
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Results", " EzMax_p= %1 В/м")),
      {locale.exponent(params.EzMaxP, 4, 2)});
}

std::string EzMaxCylinderPanelText(const ModelParams& params, const TextLocale& locale) {
  return FillTemplate(
      locale.text(kContext, SKIN_TRANSLATE_NOOP("skin::Results", " EzMax_c= %1 В/м")),
      {locale.exponent(params.EzMaxC, 4, 2)});
}

}  // namespace skin
