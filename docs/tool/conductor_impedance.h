#pragma once

namespace skin::docs {

// Internal impedance per unit length of a conductor carrying alternating
// current, divided by its direct-current resistance:
//   Z / Rdc = Rac / Rdc + j omega Li / Rdc.
struct RelativeImpedance {
  double resistance;  // Rac / Rdc
  double reactance;   // omega Li / Rdc, Li the internal inductance
};

// Slab of half-thickness h fed from both faces, q = h / delta:
//   Z / Rdc = (1+j) q coth((1+j) q)
//   Rac / Rdc       = q (sinh 2q + sin 2q) / (cosh 2q - cos 2q)
//   omega Li / Rdc  = q (sinh 2q - sin 2q) / (cosh 2q - cos 2q)
// Limits: 1 + 4q^4/45 and 2q^2/3 for q -> 0; both tend to q for q -> oo
// (coth tends to 1 up to terms of order e^(-2q)).
// Evaluated in 80-bit extended precision with numerator and denominator
// divided by cosh 2q, so any q >= 0 gives a finite result.
RelativeImpedance SlabImpedance(double q);

// Wire of radius R, q = R / delta, Kelvin argument x = sqrt2 q:
//   Z / Rdc = (x/2) (ber x + j bei x) / (bei' x - j ber' x)
//   Rac / Rdc       = (x/2) (ber x bei' x - bei x ber' x) / (ber'^2 x + bei'^2 x)
//   omega Li / Rdc  = (x/2) (ber x ber' x + bei x bei' x) / (ber'^2 x + bei'^2 x)
// with ber and bei from the model (KelvinBerBei) and the derivatives from
// KelvinDerivatives. Limits in q = R/delta: 1 + q^4/48 and q^2/4 for q -> 0;
// q/2 + 1/4 + 3/(32q) and q/2 - 3/(32q) for q -> oo.
// Valid for 0 < q up to about 700 (where ber and bei leave the double range).
RelativeImpedance WireImpedance(double q);

struct KelvinPrime {
  double ber;  // ber' x
  double bei;  // bei' x
};

// Derivatives of the Kelvin functions of order zero.
// 0 <= x <= 20: the series of ber and bei differentiated term by term,
//   ber' x = sum_{k>=1} (-1)^k 2k (x/2)^(4k-1) / ((2k)!)^2
//   bei' x = sum_{k>=0} (-1)^k (2k+1) (x/2)^(4k+1) / ((2k+1)!)^2
// summed in extended precision until the terms no longer change the sum.
// x > 20, where the model switches ber and bei to their large-argument
// expansion: the second-order forward difference of the model's values,
//   f'(x) = (-3 f(x) + 4 f(x+h) - f(x+2h)) / (2h), h = 1e-5,
// which stays on the same branch and adds about 1e-10 relative to the
// about 1e-6 of the expansion itself.
KelvinPrime KelvinDerivatives(double x);

}  // namespace skin::docs
