#include "model/quantity.h"

#include <cmath>

#include "model/field_profile.h"
#include "model/impedance.h"
#include "model/surface_shares.h"
#include "model/switch_on.h"
#include "model/tube.h"
#include "model/winding.h"

namespace skin {
namespace {

// The radii at which amplitudes and lags are taken: every thousandth of R.
constexpr int kProfileRadii = 1001;

constexpr double kPercent = 100;
constexpr double kMillimetresPerMetre = 1000;

const AmplitudeSample& AmplitudeAt(const RunProfile& profile, double position) {
  const auto index = static_cast<std::size_t>(std::lround(position * (kProfileRadii - 1)));
  return profile.Amplitudes().at(index);
}

}  // namespace

const QuantityInfo& InfoOf(QuantityKind kind) { return kQuantities[static_cast<int>(kind)]; }

std::optional<QuantityKind> QuantityByKey(std::string_view key) {
  for (const QuantityInfo& info : kQuantities) {
    if (key == info.key) return info.kind;
  }
  return std::nullopt;
}

double ComputeQuantity(const QuantityRequest& request, const InputTexts& input) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(input, params, trace);
  const double q = params.Radius / params.SkinDepth;
  switch (request.kind) {
    case QuantityKind::SkinDepth:
      return params.SkinDepth * kMillimetresPerMetre;
    case QuantityKind::DepthRatio:
      return q;
    case QuantityKind::EzMaxFlat:
      return params.EzMaxP;
    case QuantityKind::EzMaxCylinder:
      return params.EzMaxC;
    case QuantityKind::ResistanceFlat:
      return SlabImpedance(q).resistance;
    case QuantityKind::ResistanceCylinder:
      return WireImpedance(q).resistance;
    case QuantityKind::ReactanceFlat:
      return SlabImpedance(q).reactance;
    case QuantityKind::ReactanceCylinder:
      return WireImpedance(q).reactance;
    case QuantityKind::FieldFlat:
    case QuantityKind::FieldCylinder: {
      params.ModelTime = FrameModelTime(request.frame, params);
      const double r = request.position * params.Radius;
      return request.kind == QuantityKind::FieldFlat ? PlaneFieldRatio(r, params)
                                                     : CylinderFieldRatio(r, params);
    }
    case QuantityKind::AmplitudeFlat:
      return AmplitudeAt(RunProfile::Evenly(params, kProfileRadii), request.position).plane;
    case QuantityKind::AmplitudeCylinder:
      return AmplitudeAt(RunProfile::Evenly(params, kProfileRadii), request.position).cylinder;
    case QuantityKind::LagFlat:
      return AmplitudeAt(RunProfile::Evenly(params, kProfileRadii), request.position)
          .planeLagDegrees;
    case QuantityKind::LagCylinder:
      return AmplitudeAt(RunProfile::Evenly(params, kProfileRadii), request.position)
          .cylinderLagDegrees;
    case QuantityKind::CurrentShareFlat:
      return kPercent * SlabSurfaceCurrentShare(q, request.depth);
    case QuantityKind::CurrentShareCylinder:
      return kPercent * WireSurfaceCurrentShare(q, request.depth);
    case QuantityKind::LossShareFlat:
      return kPercent * SlabSurfaceLossShare(q, request.depth);
    case QuantityKind::LossShareCylinder:
      return kPercent * WireSurfaceLossShare(q, request.depth);
    case QuantityKind::TubeResistanceOutside:
      return TubeImpedance(request.bore, TubeReturn::Outside)(q).resistance;
    case QuantityKind::TubeResistanceInside:
      return TubeImpedance(request.bore, TubeReturn::Inside)(q).resistance;
    case QuantityKind::WindingResistance:
      return WindingResistanceRatio(WindingRatio(request.thickness / kMillimetresPerMetre,
                                                 request.porosity, params.SkinDepth),
                                    request.layers);
    case QuantityKind::SwitchOnSurfaceFlat:
      return SwitchOnSurfaceFieldRatio(Conductor::Slab, request.time);
    case QuantityKind::SwitchOnSurfaceCylinder:
      return SwitchOnSurfaceFieldRatio(Conductor::Wire, request.time);
    case QuantityKind::SwitchOnShareFlat:
      return kPercent * SwitchOnSkinShare(Conductor::Slab, request.time);
    case QuantityKind::SwitchOnShareCylinder:
      return kPercent * SwitchOnSkinShare(Conductor::Wire, request.time);
  }
  return 0;
}

}  // namespace skin
