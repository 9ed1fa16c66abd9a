#pragma once

#include <optional>
#include <string_view>

#include "model/compute_parameters.h"
#include "model/translatable.h"

namespace skin {

// The quantities a guided activity can ask about; the program computes each
// from the five inputs, so that an answer is never typed.
enum class QuantityKind {
  SkinDepth,                // delta, mm
  DepthRatio,               // R/delta
  EzMaxFlat,                // EzMaxP, the slab's surface field over its middle's
  EzMaxCylinder,            // EzMaxC, the wire's
  ResistanceFlat,           // Rac/Rdc of the slab
  ResistanceCylinder,       // Rac/Rdc of the wire
  ReactanceFlat,            // omega Li/Rdc of the slab
  ReactanceCylinder,        // omega Li/Rdc of the wire
  FieldFlat,                // Ez/EzMax at a position and a frame, slab
  FieldCylinder,            // the same, wire
  AmplitudeFlat,            // |E(r)|/|E(R)| at a position, slab
  AmplitudeCylinder,        // the same, wire
  LagFlat,                  // the phase lag behind the surface at a position, degrees, slab
  LagCylinder,              // the same, wire
  CurrentShareFlat,         // the current within a depth of the surface, %, slab
  CurrentShareCylinder,     // the same, wire
  LossShareFlat,            // the losses within a depth of the surface, %, slab
  LossShareCylinder,        // the same, wire
  TubeResistanceOutside,    // Rac/Rdc of an isolated tube of a bore a/R
  TubeResistanceInside,     // Rac/Rdc of a coaxial line's outer conductor of a bore a/R
  WindingResistance,        // Dowell's F_R of m layers of a thickness and a porosity
  SwitchOnSurfaceFlat,      // E/E= at the surface at t/tau after switch-on, slab
  SwitchOnSurfaceCylinder,  // the same, wire
  SwitchOnShareFlat,        // the current within the diffusion length at t/tau, %, slab
  SwitchOnShareCylinder,    // the same, wire
};

// What a quantity needs besides the inputs, as bits.
enum QuantityArgument : unsigned {
  kPositionArgument = 1u << 0,   // r/R, 0 (middle or axis) to 1 (surface)
  kFrameArgument = 1u << 1,      // the animation frame, 0 or more
  kDepthArgument = 1u << 2,      // the depth below the surface in skin depths, 0 or more
  kBoreArgument = 1u << 3,       // a/R, 0 to below 1 (1e-3 or more for the coaxial line)
  kLayersArgument = 1u << 4,     // the winding's number of layers, 1 or more
  kThicknessArgument = 1u << 5,  // a layer's thickness, mm, more than 0
  kPorosityArgument = 1u << 6,   // the share of the window's breadth the layer fills, (0, 1]
  kTimeArgument = 1u << 7,       // t/tau after switch-on, more than 0
};

inline constexpr char kQuantitiesContext[] = "skin::Quantities";

// A quantity's key (as activity files name it), its unit as the program
// prints it (empty for a ratio; a word marked for translation under
// kQuantitiesContext) and its arguments.
struct QuantityInfo {
  QuantityKind kind;
  const char* key;
  const char* unit;
  unsigned arguments;
};

inline constexpr QuantityInfo kQuantities[] = {
    {QuantityKind::SkinDepth, "skin_depth", SKIN_TRANSLATE_NOOP("skin::Quantities", "мм"), 0},
    {QuantityKind::DepthRatio, "depth_ratio", "", 0},
    {QuantityKind::EzMaxFlat, "ezmax_flat", "", 0},
    {QuantityKind::EzMaxCylinder, "ezmax_cylinder", "", 0},
    {QuantityKind::ResistanceFlat, "resistance_flat", "", 0},
    {QuantityKind::ResistanceCylinder, "resistance_cylinder", "", 0},
    {QuantityKind::ReactanceFlat, "reactance_flat", "", 0},
    {QuantityKind::ReactanceCylinder, "reactance_cylinder", "", 0},
    {QuantityKind::FieldFlat, "field_flat", "", kPositionArgument | kFrameArgument},
    {QuantityKind::FieldCylinder, "field_cylinder", "", kPositionArgument | kFrameArgument},
    {QuantityKind::AmplitudeFlat, "amplitude_flat", "", kPositionArgument},
    {QuantityKind::AmplitudeCylinder, "amplitude_cylinder", "", kPositionArgument},
    {QuantityKind::LagFlat, "lag_flat", "°", kPositionArgument},
    {QuantityKind::LagCylinder, "lag_cylinder", "°", kPositionArgument},
    {QuantityKind::CurrentShareFlat, "current_share_flat", "%", kDepthArgument},
    {QuantityKind::CurrentShareCylinder, "current_share_cylinder", "%", kDepthArgument},
    {QuantityKind::LossShareFlat, "loss_share_flat", "%", kDepthArgument},
    {QuantityKind::LossShareCylinder, "loss_share_cylinder", "%", kDepthArgument},
    {QuantityKind::TubeResistanceOutside, "tube_resistance_outside", "", kBoreArgument},
    {QuantityKind::TubeResistanceInside, "tube_resistance_inside", "", kBoreArgument},
    {QuantityKind::WindingResistance, "winding_resistance", "",
     kLayersArgument | kThicknessArgument | kPorosityArgument},
    {QuantityKind::SwitchOnSurfaceFlat, "switch_on_surface_flat", "", kTimeArgument},
    {QuantityKind::SwitchOnSurfaceCylinder, "switch_on_surface_cylinder", "", kTimeArgument},
    {QuantityKind::SwitchOnShareFlat, "switch_on_share_flat", "%", kTimeArgument},
    {QuantityKind::SwitchOnShareCylinder, "switch_on_share_cylinder", "%", kTimeArgument},
};

const QuantityInfo& InfoOf(QuantityKind kind);
std::optional<QuantityKind> QuantityByKey(std::string_view key);

// One quantity with its arguments; those it does not take are ignored.
struct QuantityRequest {
  QuantityKind kind = QuantityKind::SkinDepth;
  double position = 0;  // r/R
  int frame = 0;
  double depth = 0;  // in skin depths
  double bore = 0;   // a/R
  int layers = 1;
  double thickness = 0;  // mm
  double porosity = 1;
  double time = 0;  // t/tau
  friend bool operator==(const QuantityRequest&, const QuantityRequest&) = default;
};

// The quantity's value in its unit for the inputs, computed as the window
// computes them (ComputeParameters) and then by the model's formulas:
// impedance.h, field_profile.h (the field at r = position R at the frame's
// model time; the amplitude and lag on RunProfile::Evenly's 1001 radii, the
// position taken to the nearest thousandth of R), surface_shares.h,
// tube.h (at the inputs' R/delta), winding.h (Delta from the thickness, the
// porosity and the inputs' delta) and switch_on.h (which reads t/tau alone).
// Throws ModelError as those do.
double ComputeQuantity(const QuantityRequest& request, const InputTexts& input);

}  // namespace skin
