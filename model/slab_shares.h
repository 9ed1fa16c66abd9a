#pragma once

namespace skin {

// How the current and the losses of a slab of half-thickness h split between
// its two halves, the one next to the middle plane (0 <= x <= h/2) and the one
// next to the faces, at q = h/delta. Closed forms of the slab's field
// J(x) ~ ch((1+j) x/delta) (see the field profile); valid for every q >= 0
// for which sh 2q stays in the double range (q below about 355), and used by
// the documents for q up to about 20.

// Which half of the slab.
enum class SlabHalf { Inner, Outer };

// The current in one half as a share of the whole current, a ratio of phasor
// magnitudes with kh = (1+j) q:
//   inner: |sh(kh/2)| / |sh kh|,   outer: |sh kh - sh(kh/2)| / |sh kh|.
// The two add up to more than 1, for the halves' currents differ in phase.
// Both tend to 1/2 as q -> 0.
double SlabCurrentShare(double q, SlabHalf half);

// The losses in the inner half as a share of all the slab's losses:
// |ch((1+j)a)|^2 = (ch 2a + cos 2a)/2 integrates to (sh 2a + sin 2a)/4, so
// the share is (sh q + sin q) / (sh 2q + sin 2q); 1/2 as q -> 0.
double SlabInnerLossShare(double q);

}  // namespace skin
