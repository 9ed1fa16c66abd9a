#pragma once

#include <array>
#include <complex>
#include <vector>

#include "model/impedance.h"

namespace skin {

// A hollow round conductor: inner radius a, outer radius R, bore alpha = a/R,
// q = R/delta, k = (1+j)/delta. Inside the metal
//   E(r) = A I0(k r) + B K0(k r),   H_phi = E'(r) / (j omega mu),
// and where the return current flows decides which wall carries no field:
//   Outside  an isolated tube, the return far away: H = 0 in the bore, so
//            E'(a) = 0 and E(r) ~ I0(kr) K1(ka) + K0(kr) I1(ka); the current
//            crowds to the outer surface r = R;
//   Inside   the outer conductor of a coaxial line, the return in the inner
//            conductor: H = 0 outside, so E'(R) = 0 and
//            E(r) ~ I0(kr) K1(kR) + K0(kr) I1(kR); the current crowds to r = a.
// The impedance is per unit of the tube's own current, Z = E_z(r_s) / I at
// the surface r_s where the power enters (R outside, a inside), over
//   Rdc = 1 / (sigma pi (R^2 - a^2)).
// With the area mean <E> of E over the wall, Ampere's law gives both cases as
//   Z / Rdc = E(r_s) / <E>,
// so Rac/Rdc >= 1 and Z/Rdc -> 1 as the frequency falls.
enum class TubeReturn { Outside, Inside };

// The coaxial line's outer conductor needs a >= 1e-3 R: its internal
// inductance grows as ln(R/a) without bound as a -> 0.
inline constexpr double kCoaxialBoreMinimum = 1e-3;

inline constexpr char kBoreOutOfRangeMessage[] =
    "The inner radius must be at least 0 and less than the outer radius";
inline constexpr char kCoaxialBoreMessage[] =
    "The inner radius of a coaxial line's outer conductor must be at least 0.001 of its outer "
    "radius";

// Throws ModelError with one of the messages above unless 0 <= bore < 1
// (Outside) or 1e-3 <= bore < 1 (Inside).
void CheckBore(double bore, TubeReturn path);

// Z / Rdc of a tube of one bore and return path as a function of q.
//
// Wall ratio w = (R - a)/delta = (1 - alpha) q <= kSeriesUpTo: a power series in
// sigma = (k (R - a))^2 = 2j w^2. With E normalised to 1 at the wall r_0 that
// carries no field, E = 1 + sum_n s^n f_n(r/R), s = (kR)^2, where
//   (rho f_n')' = rho f_(n-1),   f_0 = 1,   f_n(rho_0) = f_n'(rho_0) = 0,
// and
//   Z/Rdc - 1 = sum_n c_n s^n / (1 + sum_n m_n s^n),
//   m_n = <f_n>,   c_n = f_n(rho_s) - <f_n> = <f_n(rho_s) - f_n(rho)>,
// kSeriesTerms terms, or fewer for thinner walls: for each wall ratio of
// kSeriesSteps the fewest pairs of terms whose neglected rest, the sum of
// (c_n + m_n) |sigma|^n, is below 1e-20 of min(1, c_1 |sigma|), the size of
// the reactance's leading term and of the denominator's. Every f_n keeps one sign and grows from
// rho_0 to rho_s, so each coefficient is an integral of a function of one sign: they are formed by
// Clenshaw-Curtis quadrature on 32 points in each of the panels
// [alpha, 2 alpha], [2 alpha, 4 alpha], ..., [., 1] (one panel for
// alpha >= 1/2), exactly for every wall however thin, and the 1 is added to
// the real part only, so that omega Li/Rdc ~ w^2 keeps its relative accuracy
// however small w is. Numerator and denominator are summed apart: each is
// an entire function of sigma (E at fixed r is), whose scaled coefficients
// fall about as the slab's 1/(2n)!, so at w = 7 (|sigma| = 98) the first
// term left out is below 1e-20. The terms' moduli add up to about
// e^((sqrt2 - 1) w) times the sums (cosh |u| against |cosh u|, u = (1+j) w),
// which costs at most 40 units in the last place at w = 7.
// w > kSeriesUpTo: the closed form in scaled Bessel functions (diagonal_bessel.h),
// z_R = (1+j) q, z_a = alpha z_R, e = e^(-2 (z_R - z_a)) (which underflows
// harmlessly for thick walls), i_nu, k_nu the scaled values:
//   Outside: Z/Rdc = z_R (1 - alpha^2)/2 (i0(z_R) k1(z_a) + e k0(z_R) i1(z_a))
//                                        / (i1(z_R) k1(z_a) - e k1(z_R) i1(z_a))
//   Inside:  Z/Rdc = -z_R (1 - alpha^2)/(2 alpha) (e i0(z_a) k1(z_R) + k0(z_a) i1(z_R))
//                                        / (e i1(z_a) k1(z_R) - k1(z_a) i1(z_R))
// For an isolated tube with w > kThickFrom the terms in e change the result
// by less than e^(-2w) < 5e-18 relative: Z/Rdc = (1 - alpha^2) times the
// wire's (WireImpedance). An isolated tube of bore below 1e-8 is taken as the solid wire
// (WireImpedance): the bore changes its impedance by less than
// alpha^2 ln(1/alpha) < 2e-15.
//
// Both parts are within 1e-13 relative of the exact values for
// 1e-3 <= q <= 1e5 and every bore allowed (checked against mpmath); nothing
// overflows for larger q. Even in q; an infinite or NaN q throws
// ModelError(kOverflowMessage).
class TubeImpedance {
 public:
  // Throws as CheckBore does.
  TubeImpedance(double bore, TubeReturn path);

  RelativeImpedance operator()(double q) const;
  double bore() const { return bore_; }

  // The wall ratios where the method changes (see above).
  static constexpr double kSeriesUpTo = 7;
  static constexpr int kSeriesTerms = 30;
  static constexpr std::array<double, 10> kSeriesSteps = {0.125, 0.25, 0.5, 1, 2, 3, 4, 5, 6, 7};
  static_assert(kSeriesSteps.back() == kSeriesUpTo);
  static constexpr double kThickFrom = 20;

 private:
  RelativeImpedance closedForm(double q) const;
  RelativeImpedance series(double wallRatio) const;

  double bore_;
  TubeReturn path_;
  bool solid_;
  // c_n and m_n scaled by (1 - alpha)^(-2n), n = 1..kSeriesTerms.
  std::array<double, kSeriesTerms> resistanceSeries_{};
  std::array<double, kSeriesTerms> meanSeries_{};
  // The pairs of terms the series takes up to each wall ratio of kSeriesSteps.
  std::array<int, kSeriesSteps.size()> seriesPairs_{};
};

// The complex field E(r)/E(r_s) at the radii rho = r/R (each in [alpha, 1]),
// normalised at the surface where the current crowds, where |E| is largest.
// At time t the field is Re{ E(r)/E(r_s) e^(j omega t) }, the wire's time
// convention (field_profile.h): the value at r_s is cos(omega t). With the
// scaled functions as above, x = sqrt2 q rho,
//   Outside: E(r)/E(R) = e^(-(z_R - z)) (i0(z) k1(z_a) + e^(-2(z - z_a)) k0(z) i1(z_a))
//                                     / (i0(z_R) k1(z_a) + e k0(z_R) i1(z_a))
//   Inside:  E(r)/E(a) = e^(-(z - z_a)) (e^(-2(z_R - z)) i0(z) k1(z_R) + k0(z) i1(z_R))
//                                     / (e i0(z_a) k1(z_R) + k0(z_a) i1(z_R))
// and for a bore below 1e-8 outside the wire's I0(z)/I0(z_R). Throws as
// CheckBore does, and ModelError(kOverflowMessage) for a q that is not finite.
std::vector<std::complex<double>> TubeFieldProfile(double bore, TubeReturn path, double q,
                                                   const std::vector<double>& radii);

// Re{ value e^(j phase) }, the field at the phase omega t (radians).
double InstantaneousField(std::complex<double> value, double phase);

}  // namespace skin
