#pragma once

// The physical and program constants of the model, each with its unit. The
// program has always computed with these values; the documents quote them.
#include <limits>

namespace skin {

// The model carries its intermediates in the x87 80-bit extended format (a
// 64-bit significand, exponents to about 1e4932), as g++ gives long double on
// x86 and x86-64 Linux. Elsewhere long double is another format and the
// results would differ in their last digits and in where they overflow.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the model needs long double in the 80-bit extended format");

// 2 pi to nine decimals, rad: omega = kTwoPi f, and 2 pi x under the square
// root of the Kelvin functions' large-argument expansion.
inline constexpr long double kTwoPi = 6.283185307L;

// pi/8 to ten decimals, rad: the phase offset of that expansion.
inline constexpr long double kPiOverEight = 0.3926990816875L;

// 2 pi to full extended precision, rad: the period by which the phase of a
// frame is reduced before its cosine and sine are taken.
inline constexpr long double kExactTwoPi = 6.283185307179586476925286766559005768L;

// Magnetic constant mu0, H/m: 4 pi 1e-7 cut to eleven significant digits.
inline constexpr long double kMu0 = 1.2566370614e-6L;

// Electric constant epsilon0, F/m (CODATA 2018); only the documents use it,
// to show how small the displacement current in a metal is.
inline constexpr double kEpsilon0 = 8.8541878128e-12;

// Animation frames per period of the current: each frame advances the phase
// by 360/48 = 7.5 degrees.
inline constexpr int kFramesPerPeriod = 48;

// Millimetres per metre: the radius is typed, and the skin depth shown, in mm.
inline constexpr long double kMillimetresPerMetre = 1000;

}  // namespace skin
