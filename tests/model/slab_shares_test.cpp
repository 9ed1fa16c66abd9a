// The slab's current and loss shares against references at 25 significant
// digits, computed once with Python's decimal module (60-digit arithmetic,
// Taylor series for cos and sin, Decimal.exp for ch and sh) from the closed
// forms |sh((1+j)a)|^2 = (ch 2a - cos 2a)/2 and |ch((1+j)a)|^2 =
// (ch 2a + cos 2a)/2, with sh z - sh(z/2) = 2 ch(3z/4) sh(z/4):
//   inner = sqrt((ch q - cos q) / (ch 2q - cos 2q))
//   outer = sqrt(2 (ch(3q/2) + cos(3q/2)) (ch(q/2) - cos(q/2)) / (ch 2q - cos 2q))
//   loss  = (sh q + sin q) / (sh 2q + sin 2q)
// and the roots against pi, 2 pi and sqrt 2.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "model/roots.h"
#include "model/slab_shares.h"

namespace {

using skin::SlabHalf;

constexpr double kEps = std::numeric_limits<double>::epsilon();

struct Shares {
  double q;
  double inner;
  double outer;
  double loss;
};

constexpr Shares kReferences[] = {
    {0.1, 0.4999989583365265267826481, 0.5000041666321153138792988, 0.4999937500798187546445560},
    {1, 0.4898921160514305614811153, 0.5385307955482710168444492, 0.4445771624252152731649546},
    {2.5, 0.3062490283817059785469304, 0.9329514936867124609612573, 0.09077399699995464013246083},
    {10, 0.006738203680735967742989366, 0.9981093812995285455534990,
     0.00004539768687589032871507656},
};

// The complex sh and its magnitudes lose a few ulps each.
constexpr double kShareTolerance = 8 * kEps;

TEST(SlabShares, MatchTheClosedForms) {
  for (const Shares& r : kReferences) {
    SCOPED_TRACE(r.q);
    EXPECT_NEAR(skin::SlabCurrentShare(r.q, SlabHalf::Inner), r.inner, kShareTolerance * r.inner);
    EXPECT_NEAR(skin::SlabCurrentShare(r.q, SlabHalf::Outer), r.outer, kShareTolerance * r.outer);
    EXPECT_NEAR(skin::SlabInnerLossShare(r.q), r.loss, kShareTolerance * r.loss);
  }
}

// The bisection ends within an ulp of the double nearest the root, for
// functions whose sign is right next to it.
TEST(NthRoot, FindsTheRootsInTheirOrder) {
  const auto sine = [](double x) { return std::sin(x); };
  EXPECT_NEAR(*skin::NthRoot(sine, 1), std::numbers::pi, 2 * kEps * std::numbers::pi);
  EXPECT_NEAR(*skin::NthRoot(sine, 2), 2 * std::numbers::pi, 2 * kEps * 2 * std::numbers::pi);
  const auto square = [](double x) { return x * x - 2; };
  EXPECT_NEAR(*skin::NthRoot(square, 1, 0.01), std::numbers::sqrt2, 2 * kEps * std::numbers::sqrt2);
}

TEST(NthRoot, GivesNothingWithoutEnoughRootsBelowTwenty) {
  const auto sine = [](double x) { return std::sin(x); };
  EXPECT_TRUE(skin::NthRoot(sine, 6).has_value());  // 6 pi < 20
  EXPECT_FALSE(skin::NthRoot(sine, 7).has_value());
  EXPECT_FALSE(skin::NthRoot([](double x) { return x + 1; }, 1).has_value());
}

}  // namespace
