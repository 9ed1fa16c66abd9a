#pragma once

namespace skin {

// How much of the current and of the losses flows within a depth d of the
// surface, as a share of the whole, for a conductor at q = R/delta; the depth
// is given in skin depths, s = d/delta, and a depth beyond the middle (the
// axis) takes the whole conductor.
//
// Slab of half-thickness h = q delta fed from both faces, J(x) ~ ch(k x),
// k = (1+j)/delta, a = q - s the inner part's half-thickness in skin depths:
//   current  |sh(kh) - sh(ka')| / |sh(kh)|,  a' = a delta
//   losses   1 - (sh 2a + sin 2a) / (sh 2q + sin 2q)
// since |ch((1+j)t)|^2 = (ch 2t + cos 2t)/2 integrates to (sh 2t + sin 2t)/4.
//
// Wire of radius R, J(r) ~ ber x + j bei x, x = sqrt2 r/delta; with
// int t ber t dt = t bei' t, int t bei t dt = -t ber' t and
// int t (ber^2 t + bei^2 t) dt = t (ber t bei' t - bei t ber' t),
// X = sqrt2 q, x = sqrt2 (q - s):
//   current  |I(X) - I(x)| / |I(X)|,  I(x) = x (bei' x - j ber' x)
//   losses   1 - F(x) / F(X),          F(x) = x (ber x bei' x - bei x ber' x)
//
// The current shares are ratios of phasor magnitudes. Throws
// ModelError(kOverflowMessage) where the functions leave the double range
// (q above about 350 for the slab, 700 for the wire).
double SlabSurfaceCurrentShare(double q, double depthInSkinDepths);
double SlabSurfaceLossShare(double q, double depthInSkinDepths);
double WireSurfaceCurrentShare(double q, double depthInSkinDepths);
double WireSurfaceLossShare(double q, double depthInSkinDepths);

}  // namespace skin
