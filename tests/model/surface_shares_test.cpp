// The shares of the current and of the losses within a depth of the surface,
// against references computed once with mpmath 1.3.0 (mp.dps = 30) by
// integrating the profiles numerically (mpmath.quad): |int J| over the layer
// against |int J| over the whole, and int |J|^2 likewise, with
// J = ch((1+j)x) for the slab and J = (ber + j bei)(sqrt2 r) r dr for the
// wire, in units of the skin depth. The closed forms under test are
// independent of the integration.
#include "model/surface_shares.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/model_error.h"

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
// ber, bei and their derivatives are good to about 1e-14 relative; their
// ratios here keep that.
constexpr double kTolerance = 512 * kEps;

struct Case {
  double q;
  double depth;
  double slabCurrent;
  double slabLoss;
  double wireCurrent;
  double wireLoss;
};

class SurfaceSharesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SurfaceSharesTest, MatchReference) {
  const Case& c = GetParam();
  EXPECT_NEAR(skin::SlabSurfaceCurrentShare(c.q, c.depth), c.slabCurrent, kTolerance);
  EXPECT_NEAR(skin::SlabSurfaceLossShare(c.q, c.depth), c.slabLoss, kTolerance);
  EXPECT_NEAR(skin::WireSurfaceCurrentShare(c.q, c.depth), c.wireCurrent, kTolerance);
  EXPECT_NEAR(skin::WireSurfaceLossShare(c.q, c.depth), c.wireLoss, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    References, SurfaceSharesTest,
    ::testing::Values(Case{2, 1, 0.80690330612557343, 0.82903786888006859, 0.8456635078602244,
                           0.8468264570940943},
                      // Thin against the skin depth: the current spreads nearly evenly,
                      // the wire's outer quarter radius holding 1 - (3/4)^2 of its area.
                      Case{0.5, 0.25, 0.50259075675903686, 0.50387531757089979, 0.75051800598151969,
                           0.75060889226098401},
                      Case{5, 1, 0.85882533558905095, 0.86456820819471039, 0.86461309048397322,
                           0.86360328604045836},
                      // A layer deeper than the middle takes everything.
                      Case{3, 5, 1, 1, 1, 1}));

TEST(SurfaceShares, OverflowIsReported) {
  EXPECT_THROW(skin::SlabSurfaceLossShare(400, 1), skin::ModelError);
  EXPECT_THROW(skin::WireSurfaceCurrentShare(800, 1), skin::ModelError);
}

}  // namespace
