#pragma once

#include <complex>

namespace skin {

// The modified Bessel functions of orders 0 and 1 on the ray z = x e^(j pi/4),
// x > 0, where a conductor's field lives: with delta the skin depth the field
// is a combination of I0 and K0 of z = (1+j) r/delta, x = sqrt2 r/delta.
// On this ray
//   I0(z) = ber x + j bei x,          K0(z) = ker x + j kei x,
//   e^(j pi/4) I1(z) = ber' x + j bei' x,   -e^(j pi/4) K1(z) = ker' x + j kei' x.
// The values are scaled to take out the growth of I and the decay of K,
//   i0 = e^(-z) I0(z), i1 = e^(-z) I1(z), k0 = e^(z) K0(z), k1 = e^(z) K1(z),
// so that they stay near 1/sqrt(2 pi x) and sqrt(pi/(2x)) for every x and
// products of the two kinds never leave the double range.
//
// I0, I1, by branch:
//   x <= 4   the power series I0(z) = sum_k (z^2/4)^k/(k!)^2,
//            I1(z) = (z/2) sum_k (z^2/4)^k/(k!(k+1)!) (NIST DLMF 10.25.2), with
//            z^2/4 = j x^2/4, summed in extended precision;
//   4 < x <= 30  polynomials fitted to sqrt(x) i0 and sqrt(x) i1 (below);
//   x > 30   Hankel's expansion e^(-z) I_nu(z) = sum_k (-1)^k a_k(nu) z^-k / sqrt(2 pi z)
//            (DLMF 10.40.1, a_k of 10.17.1), cut at its smallest term; the
//            part it leaves out, e^(-2z) relative (DLMF 10.40.5), is below 4e-19.
// K0, K1, by branch:
//   x <= 4   the series DLMF 10.31.2 (K0) and 10.31.1 (K1), extended precision:
//            its terms exceed the result by at most e^(1.71 x) = 1e3;
//   4 < x <= 20  polynomials fitted to sqrt(x) k0 and sqrt(x) k1 (below). A
//            series cannot do it there (from x = 5 its terms cancel by more
//            than e^(1.7 x)), nor can the expansion (its smallest term at
//            x = 10 is 2e-9 of the value);
//   x > 20   Hankel's expansion e^z K_nu(z) = sqrt(pi/(2z)) sum_k a_k(nu) z^-k
//            (DLMF 10.40.2), cut at its smallest term, below 7e-17 of the value.
// The fitted polynomials (diagonal_bessel_fit.h, made by
// scripts/diagonal_bessel_fit.py with mpmath at 50 digits) cover the pieces
// 4, 6, 9, 13.5, 20, 30 of x, on each the truncated Chebyshev series of the
// real and imaginary parts, written as powers of t in [-1, 1] across the
// piece, 21 terms for I and 18 for K; the terms left out add up to less than
// 2^-62 of the modulus, and evaluated in doubles they are within 0.8 units of
// 2^-52 of it (checked by the script at 400 points of every piece).
// Each value is within a few 1e-16 of its modulus (checked against mpmath for
// 1e-3 <= x <= 1e4). x must be positive and finite.
struct DiagonalBessel {
  std::complex<double> i0;
  std::complex<double> i1;
  std::complex<double> k0;
  std::complex<double> k1;
};

DiagonalBessel ScaledDiagonalBessel(double x);

// e^(-z) I0(z) and e^(-z) I1(z) alone, for the points where K is not needed.
struct DiagonalBesselI {
  std::complex<double> i0;
  std::complex<double> i1;
};

DiagonalBesselI ScaledDiagonalBesselI(double x);

}  // namespace skin
