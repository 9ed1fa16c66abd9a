#include "model/field_profile.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "model/checked_double.h"
#include "model/constants.h"
#include "model/kelvin.h"
#include "model/number_text.h"

namespace skin {
namespace {

// A frame takes the samples k = 0..100, r growing by Radius/100.
constexpr int kLastSample = 100;
constexpr double kStepsPerRadius = 100;

// cos phi and sin phi of the frame's phase phi = omega t. The product is formed
// in extended precision and reduced there to [-pi, pi], so that a long run
// keeps the phase to about 1e-16 before the double cosine and sine.
struct Phase {
  double cosine;
  double sine;
};

Phase FramePhase(double omega, double modelTime) {
  const long double phi = static_cast<long double>(omega) * modelTime;
  const double reduced = static_cast<double>(std::remainder(phi, kExactTwoPi));
  return {std::cos(reduced), std::sin(reduced)};
}

// Both profiles are Re{ (u + j v) conj(U + j V) e^(j phi) } / |U + j V|^2 with
// u + j v the complex profile at r and U + j V at the surface, that is
//   u [cos phi U + sin phi V] / |U + j V|^2 + v [cos phi V - sin phi U] / |U + j V|^2.
// The two brackets are the same for every sample of a frame and are formed once.
// Every product here is extended, so that e^(2R/delta) and e^(-2R/delta) stay in
// range for R/delta up to about 709.78; u, v, U and V are held as doubles.
struct FrameWeights {
  long double inPhase;
  long double quadrature;
};

FrameWeights MakeWeights(double surfaceReal, double surfaceImag, double surfaceModulus,
                         const Phase& phase) {
  const long double real = surfaceReal;
  const long double imag = surfaceImag;
  const long double norm = 1 / (static_cast<long double>(surfaceModulus) * surfaceModulus);
  return {(phase.cosine * real + phase.sine * imag) * norm,
          (phase.cosine * imag - phase.sine * real) * norm};
}

double Combine(double real, double imag, const FrameWeights& weights) {
  return CheckedDouble(real * weights.inPhase + imag * weights.quadrature);
}

// Slab: u + j v = 2 cosh((1+j) a) with a = r/delta, that is
//   u = (e^a + e^-a) cos a,  v = (e^a - e^-a) sin a;
// U + j V the same at m = R/delta, |U + j V| = EzMaxP.
struct TwiceCosh {
  double real;
  double imag;
};

TwiceCosh TwiceCoshOnePlusJ(double a) {
  const double grow = std::exp(a);
  const double decay = 1 / grow;
  return {CheckedDouble((grow + decay) * std::cos(a)), CheckedDouble((grow - decay) * std::sin(a))};
}

struct PlaneFrame {
  double skinDepth;
  FrameWeights weights;
};

PlaneFrame MakePlaneFrame(const ModelParams& params, const Phase& phase) {
  const TwiceCosh surface = TwiceCoshOnePlusJ(params.Radius / params.SkinDepth);
  return {params.SkinDepth, MakeWeights(surface.real, surface.imag, params.EzMaxP, phase)};
}

TwiceCosh PlaneProfile(double r, double skinDepth) { return TwiceCoshOnePlusJ(r / skinDepth); }

// Wire: u + j v = ber x + j bei x with x = sqrt2 r/delta; U + j V the same at
// X = sqrt2 R/delta, |U + j V| = EzMaxC. x is formed in extended precision as
// r (sqrt2/delta) with the factor taken once, and rounded to a double.
long double Sqrt2OverDepth(const ModelParams& params) { return std::sqrt(2.0L) / params.SkinDepth; }

KelvinPair CylinderProfile(double r, long double sqrt2OverDepth) {
  return KelvinBerBei(static_cast<double>(r * sqrt2OverDepth));
}

struct CylinderFrame {
  long double sqrt2OverDepth;
  FrameWeights weights;
};

CylinderFrame MakeCylinderFrame(const ModelParams& params, const Phase& phase) {
  const long double sqrt2OverDepth = Sqrt2OverDepth(params);
  const KelvinPair surface = CylinderProfile(params.Radius, sqrt2OverDepth);
  return {sqrt2OverDepth, MakeWeights(surface.ber, surface.bei, params.EzMaxC, phase)};
}

// The lag of the profile's phase behind the surface's, unwrapped from the
// surface (lag 0) inwards: neighbours differ by the principal value of their
// difference, which holds while the lag grows by less than pi between them.
std::vector<double> UnwrappedLagDegrees(const std::vector<double>& phases, double surfacePhase) {
  std::vector<double> lags(phases.size());
  double lag = 0;
  double outer = surfacePhase;
  for (std::size_t k = phases.size(); k-- > 0;) {
    lag += std::remainder(outer - phases[k], 2 * std::numbers::pi);
    outer = phases[k];
    lags[k] = lag * 180 / std::numbers::pi;
  }
  return lags;
}

}  // namespace

double PlaneFieldRatio(double r, const ModelParams& params) {
  const PlaneFrame frame = MakePlaneFrame(params, FramePhase(params.Omega, params.ModelTime));
  const TwiceCosh profile = PlaneProfile(r, frame.skinDepth);
  return Combine(profile.real, profile.imag, frame.weights);
}

double CylinderFieldRatio(double r, const ModelParams& params) {
  const CylinderFrame frame = MakeCylinderFrame(params, FramePhase(params.Omega, params.ModelTime));
  const KelvinPair profile = CylinderProfile(r, frame.sqrt2OverDepth);
  return Combine(profile.ber, profile.bei, frame.weights);
}

double FrameModelTime(int frame, const ModelParams& params) {
  return StoreDouble(static_cast<long double>(frame) * params.TimeStep);
}

bool FrameWithinRun(int frame, const ModelParams& params) {
  ModelParams atFrame = params;
  atFrame.ModelTime = FrameModelTime(frame, params);
  return RunGoesOn(atFrame);
}

std::vector<ProfileSample> FrameSamples(const ModelParams& params) {
  return RunProfile::ForFrames(params).At(params.ModelTime);
}

RunProfile RunProfile::ForFrames(const ModelParams& params) {
  RunProfile profile(params);
  const double step = params.Radius / kStepsPerRadius;
  const double end = params.Radius + step;
  if (!(0 <= end)) return profile;  // a negative Radius takes no sample
  profile.measureSurface();
  profile.samples_.reserve(kLastSample + 1);
  double r = 0;
  for (int sample = 0; r <= end && sample <= kLastSample; ++sample) {
    profile.add(r);
    r += step;
  }
  return profile;
}

RunProfile RunProfile::Evenly(const ModelParams& params, int count) {
  RunProfile profile(params);
  if (!(params.Radius > 0) || count < 2) return profile;
  profile.measureSurface();
  profile.samples_.reserve(count);
  for (int k = 0; k < count; ++k) profile.add(k * params.Radius / (count - 1));
  return profile;
}

RunProfile::RunProfile(const ModelParams& params)
    : params_(params), sqrt2OverDepth_(Sqrt2OverDepth(params)) {}

void RunProfile::measureSurface() {
  const ModelParams& params = params_;
  const TwiceCosh slab = TwiceCoshOnePlusJ(params.Radius / params.SkinDepth);
  slabSurface_ = {slab.real, slab.imag};
  const KelvinPair wire = CylinderProfile(params.Radius, sqrt2OverDepth_);
  wireSurface_ = {wire.ber, wire.bei};
}

void RunProfile::add(double r) {
  const TwiceCosh slab = PlaneProfile(r, params_.SkinDepth);
  const KelvinPair wire = CylinderProfile(r, sqrt2OverDepth_);
  samples_.push_back({r, {slab.real, slab.imag}, {wire.ber, wire.bei}});
}

bool RunProfile::MadeFor(const ModelParams& params) const {
  return params.Radius == params_.Radius && params.SkinDepth == params_.SkinDepth &&
         params.Omega == params_.Omega && params.EzMaxP == params_.EzMaxP &&
         params.EzMaxC == params_.EzMaxC;
}

std::vector<ProfileSample> RunProfile::At(double modelTime) const {
  const Phase phase = FramePhase(params_.Omega, modelTime);
  const FrameWeights plane =
      MakeWeights(slabSurface_.real, slabSurface_.imag, params_.EzMaxP, phase);
  const FrameWeights cylinder =
      MakeWeights(wireSurface_.real, wireSurface_.imag, params_.EzMaxC, phase);
  std::vector<ProfileSample> values(samples_.size());
  for (std::size_t k = 0; k < samples_.size(); ++k) {
    const Sample& at = samples_[k];
    values[k] = {at.r, Combine(at.slab.real, at.slab.imag, plane),
                 Combine(at.wire.real, at.wire.imag, cylinder)};
  }
  return values;
}

const std::vector<AmplitudeSample>& RunProfile::Amplitudes() const {
  if (amplitudes_.size() != samples_.size()) amplitudes_ = computeAmplitudes();
  return amplitudes_;
}

std::vector<AmplitudeSample> RunProfile::computeAmplitudes() const {
  const double slabSurface = std::hypot(slabSurface_.real, slabSurface_.imag);
  const double wireSurface = std::hypot(wireSurface_.real, wireSurface_.imag);
  std::vector<double> slabPhases;
  std::vector<double> wirePhases;
  std::vector<AmplitudeSample> amplitudes;
  for (const Sample& at : samples_) {
    amplitudes.push_back({at.r, std::hypot(at.slab.real, at.slab.imag) / slabSurface,
                          std::hypot(at.wire.real, at.wire.imag) / wireSurface, 0, 0});
    slabPhases.push_back(std::atan2(at.slab.imag, at.slab.real));
    wirePhases.push_back(std::atan2(at.wire.imag, at.wire.real));
  }
  const std::vector<double> slabLags =
      UnwrappedLagDegrees(slabPhases, std::atan2(slabSurface_.imag, slabSurface_.real));
  const std::vector<double> wireLags =
      UnwrappedLagDegrees(wirePhases, std::atan2(wireSurface_.imag, wireSurface_.real));
  for (std::size_t k = 0; k < amplitudes.size(); ++k) {
    amplitudes[k].planeLagDegrees = slabLags[k];
    amplitudes[k].cylinderLagDegrees = wireLags[k];
  }
  return amplitudes;
}

}  // namespace skin
