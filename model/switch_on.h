#pragma once

#include <variant>
#include <vector>

#include "model/compute_parameters.h"
#include "model/frequency_response.h"

namespace skin {

// Switching a current on: a step of current I at t = 0 into a conductor that
// carried none. Inside a good conductor the current density obeys the
// diffusion equation dJ/dt = (1/(mu0 mu sigma)) lap J; the current is held at
// I, so the field just outside, H = I/(2w) over the slab's faces or
// H = I/(2 pi R) at the wire's surface, is fixed from t = 0 on, and the
// current enters as a sheet at the surface that then spreads inward until it
// is uniform, J = J= (J= = I/(2hw) or I/(pi R^2)). The time scale is
//   tau = mu0 mu sigma R^2   (R: the slab's half-thickness h or the wire's radius),
// and everything below is written in s = t/tau >= 0 and the relative position
// u = x/h (slab, 0 the middle plane, 1 a face) or u = r/R (wire, 0 the axis).
//
// Conservation of the current gives the boundary condition dJ/du = 0 at u = 1
// for t > 0, so J expands in the eigenfunctions of the Neumann problem, and
// the initial sheet (J/J= = delta(u - 1)/2 per unit u for the wire, delta at
// both faces for the slab) fixes their weights (Carslaw and Jaeger, Conduction
// of Heat in Solids, 2nd ed., 1959, sections 3.4 and 7.7; the eigenfunctions'
// norms from int_0^1 J0(a u)^2 u du = J0(a)^2/2 when J1(a) = 0):
//   slab: J/J= = 1 + 2 sum_{n>=1} (-1)^n cos(n pi u) exp(-n^2 pi^2 s)
//   wire: J/J= = 1 + sum_{n>=1} J0(a_n u)/J0(a_n) exp(-a_n^2 s),
//         a_n the positive zeros of J1 (3.8317, 7.0156, ...).
// Both series need of the order of 1/sqrt(s) terms, and they cancel to tiny
// values deep inside at small s; so they serve only for large s:
//
// Slab, s > 1/4: the series above, ended when exp(-n^2 pi^2 s) drops below
// 1e-18 (at most four terms). s <= 1/4: its exact transform by Poisson's
// summation, a sum of Gaussian images of the two surface sheets,
//   J/J= = 1/sqrt(pi s) sum_{m>=0} [exp(-(2m+1-u)^2/(4s)) + exp(-(2m+1+u)^2/(4s))],
// all of whose terms are positive (at most five matter), so that values deep
// inside keep their relative accuracy until they fall below the smallest
// double and are 0 then. At the face it starts as 1/sqrt(pi s).
//
// Wire: the Laplace transform in s (p the transform's variable, k = sqrt p)
// of the diffusion equation with the current held,
//   J/J= (u, p) = I0(k u) / (2 k I1(k)),
// is inverted along the path k = k0 + j y, y real, which p = k^2 maps to a
// parabola around the poles p = 0 and p = -a_n^2:
//   f(s) = (2/pi) int_0^inf Re[ k F(k^2) exp(k^2 s) ] dy.
// With k0 = max((1-u)/(2s), 1/sqrt s) the exponent exp(k^2 s - k(1-u))
// becomes a Gaussian exp(-s y^2) times exp(k0 (s k0 - (1 - u))) and a slow
// phase, the rest of the integrand, I0(ku) e^(-ku) / (2 I1(k) e^(-k)), is
// smooth and free of growth, and the trapezoidal rule with step 0.15/sqrt s
// over 47 steps converges to the last digits (its error falls as
// exp(-2 pi k0/step), the nearest singularity, a zero of I1, lying k0 off
// the path). The scaled Bessel functions of complex argument come from the
// trapezoidal rule on I_n(z) e^(-z) = (1/pi) int_0^pi e^(z(cos t - 1)) cos nt dt
// for |z| <= 25 (12 + 3|z|/2 steps) and from the large-argument expansion with both
// exponentials (NIST DLMF 10.40.5, 31 terms) beyond. This one form holds for
// 0 < s < 3 and every u with the accuracy of the slab's (about 1e-15
// relative, checked against high-precision inversions and series), needs no
// zeros of J1, and keeps the relative accuracy of tiny values deep inside;
// at the surface it starts as
//   1/(2 sqrt(pi s)) + 1/4 + (3/8) sqrt(s/pi) + (3/16) s + ...,
// half the slab's, since J= = I/(pi R^2) while the surface sheet is I/(2 pi R).
// For s >= 3 the series' first term, at most 2.5 exp(-14.68 s) < 1e-18, is
// below a quarter of an ulp of 1: the value is 1.
//
// Every function of s takes s > 0 and 0 <= u <= 1 (finite), does not throw,
// and returns a value that is 0 when the exact one lies below the double
// range.

enum class Conductor { Slab, Wire };

// J/J= at relative position u and time s = t/tau.
double SwitchOnCurrentRatio(Conductor conductor, double u, double s);

// J/J= at `count` >= 2 positions evenly spaced from `from` (0 <= from < 1)
// to the surface, u = GridPosition(i, count, from), i = 0 .. count - 1, at
// time s: the values SwitchOnCurrentRatio gives there; the wire's near the
// surface come from work shared between the positions (switch_on.cpp),
// within about 1e-14 relative of those (checked for 1e-4 <= s <= 2.9).
std::vector<double> SwitchOnProfile(Conductor conductor, int count, double s, double from = 0);

// The i-th of `count` positions evenly spaced from `from` to 1: from + (1 - from) i/(count - 1),
// and exactly 1 at the last.
double GridPosition(int i, int count, double from);

// E/E= at the surface: the field along the conductor over its final (DC)
// value, what a voltmeter along the surface reads beyond the inductive part.
// E = J/sigma, so it is J/J= at u = 1.
double SwitchOnSurfaceFieldRatio(Conductor conductor, double s);

// The share of the current within the diffusion length
// delta(t) = sqrt(t/(mu0 mu sigma)) = R sqrt s of the surface:
//   slab: int_{1-sqrt s}^1 J/J= du,   wire: 2 int_{1-sqrt s}^1 J/J= u du,
// and 1 from s = 1 on, when delta(t) reaches the middle. Slab, s <= 1/4: the
// images' integrals, differences of erfc; 1/4 < s < 1: the integrated
// series (1 - a) - (2/pi) sum (-1)^n sin(n pi a)/n exp(-n^2 pi^2 s), a = 1 - sqrt s.
// Wire: 1 minus the current inside radius a, inverted as above from
// a I1(k a) / (k^2 I1(k)). For small s both tend to erf(1/2) = 0.5205.
double SwitchOnSkinShare(Conductor conductor, double s);

// tau = mu0 mu sigma R^2 in s, R in m, sigma in S/m, mu relative.
double DiffusionTime(double radius, double conductivity, double permeability);

// The diffusion length sqrt(t/(mu0 mu sigma)) in m, t in s: the skin depth
// delta = sqrt(2/(omega mu0 mu sigma)) of the frequency omega = 2/t.
double DiffusionLength(double time, double conductivity, double permeability);

// The frequency in Hz whose skin depth is the diffusion length at time t:
// f = 1/(pi t).
double MatchingFrequency(double time);

// The steady sinusoidal current's amplitude |J(u)|/|J(1)| across the same
// conductor at R/delta = q (q > 0): the envelope that the switched-on current
// is akin to when delta equals the diffusion length, q = 1/sqrt s.
//   slab: |ch((1+j) q u)| / |ch((1+j) q)|, with |ch((1+j) a)|^2 = (ch 2a + cos 2a)/2
//         written as e^(2a) (1 + 2 e^(-2a) cos 2a + e^(-4a))/4 so that no ch overflows;
//   wire: |ber(sqrt2 q u) + j bei(sqrt2 q u)| / |ber(sqrt2 q) + j bei(sqrt2 q)|
//         (kelvin.h), which throws ModelError beyond q of about 700.
double SteadyAmplitudeRatio(Conductor conductor, double u, double q);

// The conductor of the main window's texts, as the frequency response reads
// them (radius, conductivity, permeability; the frequency and the time are
// not read), and its tau.
struct SwitchOnConductor {
  double radius;        // m
  double conductivity;  // S/m
  double permeability;  // relative
  double tau;           // s
};

// The conductor, or the fault of its first text that gives none, with
// ResultOutOfRange for a tau beyond the double range. Never throws.
std::variant<SwitchOnConductor, ResponseFault> ReadSwitchOnConductor(const InputTexts& input);

}  // namespace skin
