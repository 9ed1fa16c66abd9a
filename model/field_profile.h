#pragma once

#include <cstddef>
#include <vector>

#include "model/model_params.h"

namespace skin {

// Normalised instantaneous field Ez(r, t)/EzMax at distance r (m) from the
// centre plane of the slab or the axis of the wire, at t = ModelTime:
//
//   slab: Re{ cosh((1+j) r/delta) / cosh((1+j) R/delta) e^(j omega t) }
//   wire: Re{ J0((1-j) r/delta) / J0((1-j) R/delta) e^(j omega t) }
//         with J0((1-j) r/delta) = ber(sqrt2 r/delta) + j bei(sqrt2 r/delta)
//
// Inside the conductor (0 <= r <= R) the values lie in [-1, 1]; at r = R they
// are cos(omega t). Products are formed in 80-bit extended precision so that
// nothing overflows for R/delta up to about 709.78. Relies on the params of a
// successful ComputeParameters (positive SkinDepth, finite EzMaxP and EzMaxC).
double PlaneFieldRatio(double r, const ModelParams& params);
double CylinderFieldRatio(double r, const ModelParams& params);

// The model time of animation frame n: n x TimeStep, formed in extended
// precision and rounded to a double.
double FrameModelTime(int frame, const ModelParams& params);

// The rule that ends a run: after a frame is drawn the run goes on while its
// model time has not passed the observation time, not (ModelTime > T).
constexpr bool RunGoesOn(const ModelParams& params) {
  return !(params.ModelTime > params.ProcessTime);
}

// The same rule for frame n of a run: its model time has not passed T.
bool FrameWithinRun(int frame, const ModelParams& params);

// One sample of a frame's profile.
struct ProfileSample {
  double r;         // m
  double plane;     // PlaneFieldRatio(r)
  double cylinder;  // CylinderFieldRatio(r)
};

// The samples one animation frame draws at ModelTime: r starts at 0 and grows
// by adding Radius/100 while r <= Radius + Radius/100, at most 101 samples.
// A positive Radius always gives 101 samples, a negative one none.
// The same as RunProfile::ForFrames(params).At(params.ModelTime).
std::vector<ProfileSample> FrameSamples(const ModelParams& params);

// The amplitude and the phase of the field at r, against the surface's:
//   |E(r)| / |E(R)|  and the lag  arg E(R) - arg E(r)  in degrees,
// unwrapped from the surface inwards, so that it passes 360 degrees once
// R/delta exceeds about 2 pi (slab) and keeps growing by about R/delta radians.
// |J| / |J(R)| is the same ratio, and the loss density |J|^2 / |J(R)|^2 its square.
struct AmplitudeSample {
  double r;  // m
  double plane;
  double cylinder;
  double planeLagDegrees;
  double cylinderLagDegrees;
};

// The complex profiles of both conductors, u + j v at a set of radii and
// U + j V at the surface, as the formulas above write them. They depend on the
// run's parameters but not on the time: a run computes them once, and each
// frame takes the real parts at its own phase. A frame formed here gives, value
// for value, what PlaneFieldRatio and CylinderFieldRatio give.
// Building one evaluates the profiles and throws ModelError as they do.
class RunProfile {
 public:
  // At the radii of FrameSamples.
  static RunProfile ForFrames(const ModelParams& params);
  // At count >= 2 radii r_k = k R / (count - 1) from the axis to the surface;
  // none when Radius is not positive. The lag is unwrapped correctly while
  // (R/delta) / (count - 1) stays below pi: 1001 radii serve every R/delta
  // the model accepts.
  static RunProfile Evenly(const ModelParams& params, int count);

  // Whether it was made for the run of these parameters (ModelTime aside).
  bool MadeFor(const ModelParams& params) const;
  std::size_t size() const { return samples_.size(); }

  // The normalised instantaneous fields at each radius at the model time t.
  std::vector<ProfileSample> At(double modelTime) const;
  // The amplitudes and phase lags at each radius, relative to the surface;
  // worked out on the first call and kept, as they do not change in a run.
  const std::vector<AmplitudeSample>& Amplitudes() const;

 private:
  struct Complex {
    double real = 0;
    double imag = 0;
  };
  struct Sample {
    double r;
    Complex slab;  // 2 cosh((1+j) r/delta)
    Complex wire;  // ber x + j bei x, x = sqrt2 r/delta
  };

  explicit RunProfile(const ModelParams& params);
  void measureSurface();
  void add(double r);
  std::vector<AmplitudeSample> computeAmplitudes() const;

  ModelParams params_;
  long double sqrt2OverDepth_;
  Complex slabSurface_;
  Complex wireSurface_;
  std::vector<Sample> samples_;
  mutable std::vector<AmplitudeSample> amplitudes_;
};

}  // namespace skin
