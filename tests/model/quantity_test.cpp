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

struct Reference {
  const char* what;
  QuantityRequest request;
  skin::InputTexts input;
  double value;
};

void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.what; }

class QuantityReference : public ::testing::TestWithParam<Reference> {};

// The conductors' quantities at the inputs' R/δ, against the fields' own
// integrals (tube: E(r_s)/<E> with I0, K0 of the bore's return path) and
// Dowell's formula, computed once with mpmath 1.3.0, mp.dps = 50, from the
// program's 2π and μ0; the switch-on values read t/τ alone.
TEST_P(QuantityReference, MatchesTheModelsReference) {
  const Reference& reference = GetParam();
  EXPECT_NEAR(ComputeQuantity(reference.request, reference.input), reference.value,
              64 * kEps * reference.value);
}

const skin::InputTexts kTube{.radius = "5,0", .frequency = "10000"};
const skin::InputTexts kWinding{.frequency = "100000"};

INSTANTIATE_TEST_SUITE_P(
    Table, QuantityReference,
    ::testing::Values(Reference{"isolated tube, a/R = 0,5, R/δ = 7,57",
                                {.kind = QuantityKind::TubeResistanceOutside, .bore = 0.5},
                                kTube,
                                3.0398647611910861799074469713460420642401143803724},
                      Reference{"coaxial outer conductor, a/R = 0,5, R/δ = 7,57",
                                {.kind = QuantityKind::TubeResistanceInside, .bore = 0.5},
                                kTube,
                                5.0084213813823506487113257384977426480251973625749},
                      Reference{
                          "five layers of 0,3 mm foil at 100 kHz",
                          {.kind = QuantityKind::WindingResistance, .layers = 5, .thickness = 0.3},
                          kWinding,
                          11.022033998764268641864126547633477778440680913504},
                      Reference{"ten layers of porosity 0,6",
                                {.kind = QuantityKind::WindingResistance,
                                 .layers = 10,
                                 .thickness = 0.3,
                                 .porosity = 0.6},
                                kWinding,
                                17.018397453965886182794020358459982185286629538233},
                      Reference{"slab surface at t/τ = 0,31",
                                {.kind = QuantityKind::SwitchOnSurfaceFlat, .time = 0.31},
                                {},
                                1.093824714415278572045216},
                      Reference{"wire surface at t/τ = 0,31",
                                {.kind = QuantityKind::SwitchOnSurfaceCylinder, .time = 0.31},
                                {},
                                1.010552542042447235597496},
                      Reference{"slab share at t/τ = 0,31",
                                {.kind = QuantityKind::SwitchOnShareFlat, .time = 0.31},
                                {},
                                58.61643700481989167532071},
                      Reference{"wire share at t/τ = 0,31",
                                {.kind = QuantityKind::SwitchOnShareCylinder, .time = 0.31},
                                {},
                                80.70542219957449704898252}));

// A tube without a bore is the wire.
TEST(Quantity, IsolatedTubeWithoutABoreIsTheWire) {
  EXPECT_EQ(ComputeQuantity({.kind = QuantityKind::TubeResistanceOutside}, kTube),
            ComputeQuantity({QuantityKind::ResistanceCylinder}, kTube));
}

}  // namespace
