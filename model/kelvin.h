#pragma once

namespace skin {

// Kelvin functions of order zero, ber x + j bei x = J0(x e^(3 pi j/4)).
//
// Both are even, ber(-x) = ber x and bei(-x) = bei x: they are computed at |x|.
//
// |x| <= 20: the power series
//   ber x = sum_{k=0}^{20} (-1)^k (x/2)^(4k)   / ((2k)!)^2
//   bei x = sum_{k=0}^{20} (-1)^k (x/2)^(4k+2) / ((2k+1)!)^2
// summed so that each value is within about 1e-19 of the modulus
// |ber x + j bei x| before it is rounded to a double.
//
// |x| > 20: the first terms of the large-argument expansion (NIST DLMF 10.67.3 and 10.67.4,
// nu = 0), with y = x/sqrt2 and alpha = y - pi/8:
//   ber x = e^y / sqrt(2 pi x) (A cos alpha + B sin alpha)
//   bei x = e^y / sqrt(2 pi x) (A sin alpha - B cos alpha)
//   A = 1 + sqrt2/(16x) - 225 sqrt2/(6144 x^3)
//   B = sqrt2/(16x) + 9/(128 x^2) + 225 sqrt2/(6144 x^3)
// within 0.125/x^4 + 3e-11 of the modulus (the first omitted term, then the
// rounded constants 2 pi and pi/8): about 7e-7 just above 20, 1.3e-9 at 100
// (checked against mpmath for 20 < x <= 1000).
//
// A result that is not a finite double (beyond the double range from about
// x = 1010 on, or from an infinite or NaN argument) throws
// ModelError(kOverflowMessage); KelvinBerBei throws when either value does.
double KelvinBer(double x);
double KelvinBei(double x);

struct KelvinPair {
  double ber;
  double bei;
};

// ber x and bei x in one pass; the same values as the two functions above.
KelvinPair KelvinBerBei(double x);

// How far ber x and bei x as computed may lie from the exact values, as a
// share of the modulus |ber x + j bei x| (the bounds above).
double KelvinBerBeiError(double x);

struct KelvinPrime {
  double ber;  // ber' x
  double bei;  // bei' x
};

// The derivatives of ber and bei, from the wire's impedance ratio
// zeta(q) = WireImpedance(q), q = x/sqrt2 (see impedance.h):
//   ber' x + j bei' x = j (x/2) (ber x + j bei x) / zeta(|x|/sqrt2).
// The accuracy is that of ber and bei above (zeta adds about 1e-15 relative
// to the modulus), and so is the range: beyond it KelvinBerBei throws.
KelvinPrime KelvinDerivatives(double x);

// Kelvin functions of the second kind and their derivatives, x > 0:
//   ker x + j kei x = K0(x e^(j pi/4)),   ker' x + j kei' x = -e^(j pi/4) K1(x e^(j pi/4)),
// the scaled values of ScaledDiagonalBessel (diagonal_bessel.h, where the
// methods and their ranges are given) times e^(-x e^(j pi/4)), formed in
// extended precision. Each pair is within 2e-15 of its modulus
// sqrt(ker^2 + kei^2) (and sqrt(ker'^2 + kei'^2)), so relatively accurate to
// about 2e-15 away from the zeros of each function and to that much of the
// local scale near them (checked against mpmath for 1e-3 <= x <= 300). They
// fall as e^(-x/sqrt2) and underflow to zero from about x = 1050, where ber
// and bei leave the double range. x = 0 throws
// ModelError(kDivisionByZeroMessage), x < 0 ModelError(kInvalidOperationMessage)
// (the functions are complex there) and an infinite or NaN x
// ModelError(kOverflowMessage).
inline constexpr double kKelvinKerKeiError = 2e-15;  // of the modulus, as above
struct KelvinSecondKind {
  double ker = 0;
  double kei = 0;
  double kerPrime = 0;
  double keiPrime = 0;
};

KelvinSecondKind KelvinKerKei(double x);

}  // namespace skin
