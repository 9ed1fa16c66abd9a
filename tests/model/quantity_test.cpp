// The quantities an activity asks about: the table of keys, and values that
// the physics fixes whatever the model's accuracy.
#include "model/quantity.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using skin::ComputeQuantity;
using skin::QuantityKind;
using skin::QuantityRequest;

constexpr double kEps = std::numeric_limits<double>::epsilon();

TEST(Quantity, TableIsInTheEnumsOrderAndKeysFindTheirQuantity) {
  for (const skin::QuantityInfo& info : skin::kQuantities) {
    EXPECT_EQ(&skin::InfoOf(info.kind), &info) << info.key;
    EXPECT_EQ(skin::QuantityByKey(info.key), info.kind) << info.key;
  }
  EXPECT_FALSE(skin::QuantityByKey("voltage"));
}

struct Exact {
  const char* what;
  QuantityRequest request;
  double value;
};

void PrintTo(const Exact& exact, std::ostream* out) { *out << exact.what; }

class QuantityExact : public ::testing::TestWithParam<Exact> {};

// At the surface the field is cos ωt and its own reference; a layer deeper
// than the conductor holds all of the current and of the losses.
TEST_P(QuantityExact, AtTheSurfaceAndBeyondTheMiddle) {
  EXPECT_NEAR(ComputeQuantity(GetParam().request, skin::InputTexts{}), GetParam().value,
              4 * kEps * GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuantityExact,
    ::testing::Values(Exact{"slab field at frame 0", {QuantityKind::FieldFlat, 1, 0, 0}, 1},
                      Exact{"wire field at frame 0", {QuantityKind::FieldCylinder, 1, 0, 0}, 1},
                      Exact{"slab amplitude", {QuantityKind::AmplitudeFlat, 1, 0, 0}, 1},
                      Exact{"wire amplitude", {QuantityKind::AmplitudeCylinder, 1, 0, 0}, 1},
                      Exact{"slab lag", {QuantityKind::LagFlat, 1, 0, 0}, 0},
                      Exact{"wire lag", {QuantityKind::LagCylinder, 1, 0, 0}, 0},
                      Exact{"slab losses", {QuantityKind::LossShareFlat, 0, 0, 100}, 100},
                      Exact{"wire current", {QuantityKind::CurrentShareCylinder, 0, 0, 100}, 100}));

TEST(Quantity, SkinDepthInMillimetresAndTheRatio) {
  const skin::InputTexts copper;
  const double depth = ComputeQuantity({QuantityKind::SkinDepth}, copper);
  // δ of copper (σ = 5,81E+7 S/m) at 50 kHz: 0,2953 mm.
  EXPECT_NEAR(depth, 0.2953, 5e-5);
  EXPECT_DOUBLE_EQ(ComputeQuantity({QuantityKind::DepthRatio}, copper), 1.0 / depth);
}

}  // namespace
