#pragma once

#include <complex>
#include <vector>

namespace skin {

// A winding of m layers of foil (or of round wire through the equivalent
// foil) carrying the same current I, the layers parallel to the winding
// window's breadth b. Counted from the side where the field is zero, layer k
// has the field H_(k-1) = (k-1) H1 on its inner face and H_k = k H1 on its
// outer one, H1 = I/b. Each layer is the program's flat conductor with these
// two boundary fields; one layer (k = 1) with field on one side only is the
// slab of half-thickness h = d.
//
// Source: P. L. Dowell, "Effects of eddy currents in transformer windings",
// Proc. IEE 113 (8), 1966, pp. 1387-1394 (the factor F_R and the porosity);
// F_k is the mean of |J/Jdc|^2 over layer k of the same solution (below).
//
// With Delta the layer's thickness over the skin depth (below),
//   F_R = Rac/Rdc = Delta [s1 + (2/3)(m^2 - 1) s2]                  (whole winding)
//   F_k = Delta [s1 + 2k(k - 1) s2],  k = 1 .. m                    (layer k alone)
//   s1 = (sinh 2Delta + sin 2Delta) / (cosh 2Delta - cos 2Delta)
//   s2 = (sinh Delta - sin Delta) / (cosh Delta + cos Delta)
// and the mean of F_k over k = 1 .. m is F_R. The first term, Delta s1, is
// the slab's own Rac/Rdc at q = Delta (the skin effect of a layer alone); the
// second is the proximity effect of the field the inner layers set up.
// Equivalently F_k = Delta [(2k^2 - 2k + 1) s1 - 4k(k-1) s3] with
// s3 = (sinh Delta cos Delta + cosh Delta sin Delta) / (cosh 2Delta - cos 2Delta),
// as s1 - 2 s3 = s2; that form loses digits to cancellation and is not used.

// The ratio Delta = sqrt(eta) d / delta of a layer of thickness d (m), with
// the porosity eta in (0, 1] (1 for foil: the share of the winding window's
// breadth the conductor fills) and the skin depth delta (m). The porosity acts
// as a conductivity eta sigma spread over the whole breadth, so delta grows to
// delta / sqrt(eta). The product is formed in extended precision and rounded.
double WindingRatio(double thickness, double porosity, double skinDepth);

// The thickness (m) of the foil equivalent to round wire of diameter D (m):
// the square of the same cross-section, d = (sqrt(pi)/2) D.
double EquivalentFoilThickness(double wireDiameter);

// Delta s1 and Delta s2 at Delta > 0.
//   Delta s1: SlabImpedance(Delta).resistance (within 1e-15 relative);
//   s2, Delta < 2: both series have only positive terms, so nothing cancels,
//     s2 = sum_n Delta^(4n+3)/(4n+3)! / sum_n Delta^(4n)/(4n)!,
//     ten terms of each (the eleventh is below 1e-30 of the first);
//   s2, Delta >= 2: numerator and denominator divided by e^Delta / 2, with
//     e = e^(-Delta) <= e^-2, so that nothing overflows for any finite Delta,
//     s2 = (1 - e^2 - 2e sin Delta) / (1 + e^2 + 2e cos Delta).
// Within 1e-15 relative for 1e-3 <= Delta <= 1e3 (checked against mpmath).
// An infinite or NaN Delta throws ModelError(kOverflowMessage).
struct DowellTerms {
  double skin;       // Delta s1
  double proximity;  // Delta s2
};
DowellTerms DowellTermsAt(double ratio);

// F_R for m >= 1 layers.
double WindingResistanceRatio(double ratio, int layers);

// F_1 .. F_m, in order from the zero-field side.
std::vector<double> LayerResistanceRatios(double ratio, int layers);

// The Delta at which F_R/Delta = s1 + (2/3)(m^2 - 1) s2 is least for m
// layers: the foil thickness of least AC resistance when the winding
// window's breadth, and so the copper's share of it, is fixed (F_R itself
// only grows with Delta). About 1.57, 0.96, 0.59 and 0.42 for m = 1, 2, 5,
// 10; about 3^(1/4)/sqrt(m) for large m. Found by golden-section search in
// ln Delta over [0.01, 2.5], where the function has one minimum for every
// m >= 1, to within about 1e-8 relative.
double OptimumWindingRatio(int layers);

// The phasors inside layer k at the depth s = x/d from its inner face
// (0 <= s <= 1), with u = (1+j) Delta and the time dependence e^(j omega t)
// of the slab's profile (field_profile.h):
//   H/H1         = [k sinh(u s) + (k-1) sinh(u (1-s))] / sinh u
//   J/Jdc        = u [k cosh(u s) - (k-1) cosh(u (1-s))] / sinh u
// Jdc = H1/d is the layer's uniform direct-current density, so the mean of
// J/Jdc over s is 1 and the mean of |J/Jdc|^2 is F_k. For layer 1 the density
// is the slab's: J(s)/J(1) = cosh(u s)/cosh u.
// Delta < 1: the hyperbolic functions as they stand; Delta >= 1: numerator
// and denominator divided by e^u / 2, so that no exponential grows and
// nothing overflows for any finite Delta.
struct LayerPhasors {
  std::complex<double> field;    // H / H1
  std::complex<double> density;  // J / Jdc
};
LayerPhasors LayerPhasorsAt(double ratio, int layer, double depth);

// The instantaneous value Re{ c e^(j phi) } of the phasor c at the phase phi.
double AtPhase(std::complex<double> phasor, double phase);

// The phase omega t = 7.5 degrees x (n mod 48) of animation frame n >= 0, in
// radians: the instant a window animated in step with the main run draws.
double FramePhaseAngle(int frame);

}  // namespace skin
