#include "docs/tool/value_placeholders.h"

#include <QHash>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "docs/tool/decimal_text.h"
#include "docs/tool/model_values.h"
#include "docs/tool/placeholder_args.h"
#include "docs/tool/window_texts.h"
#include "files/parameter_file.h"
#include "model/constants.h"
#include "model/field_profile.h"
#include "model/field_text.h"
#include "model/impedance.h"
#include "model/kelvin.h"
#include "model/materials.h"
#include "model/model_error.h"
#include "model/roots.h"
#include "model/slab_shares.h"
#include "model/switch_on.h"
#include "model/tube.h"
#include "model/tube_response.h"
#include "model/winding.h"
#include "picture/frequency_plot.h"
#include "picture/picture_file.h"

namespace skin::docs {
namespace {

QString Formatted(const Args& args, double value) { return NumberText(value, args.Digits()); }

// geometry=slab or geometry=wire.
Conductor ConductorOf(const Args& args) {
  const QString geometry = args.Text(QStringLiteral("geometry"));
  if (geometry == u"slab") return Conductor::Slab;
  if (geometry == u"wire") return Conductor::Wire;
  args.Fail(QStringLiteral("needs geometry=slab or geometry=wire"));
}

QString ProgramText(const Args& args) {
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(args.Texts(), params, trace);
  const QString which = args.Text(QStringLiteral("which"));
  const std::optional<std::string>* text = nullptr;
  if (which == u"depth") text = &trace.depth;
  if (which == u"ratio") text = &trace.ratio;
  if (which == u"panel0") text = &trace.statusRatio;
  if (which == u"panel1") text = &trace.statusEzmaxFlat;
  if (which == u"panel2") text = &trace.statusEzmaxCylinder;
  if (!text || !*text) args.Fail(QStringLiteral("has no text ") + which);
  // The status panels' texts start with a space that sets them off the panel's edge.
  return QString::fromStdString(**text).trimmed();
}

double FieldRatio(const Args& args, FieldFunction field) {
  const ModelParams params =
      ParamsForRatio(args.Ratio(), args.Number(QStringLiteral("phi"), 0) * kDegree);
  return field(args.Number(QStringLiteral("s")) * params.Radius, params);
}

// |F| at the relative position s of the ratio's conductor.
double AmplitudeAt(const Args& args, FieldFunction field) {
  const ModelParams params = ParamsForRatio(args.Ratio(), 0);
  return FieldAmplitude(field, params, args.Number(QStringLiteral("s")) * params.Radius);
}

// Number of frames a run draws within the observation time T, by the
// model's rule, from the estimate T / TimeStep.
int RunFrames(const Args& args) {
  const ModelParams params = Compute(args.ModelInputs());
  int last = static_cast<int>(params.ProcessTime / params.TimeStep);
  while (last > 0 && !FrameWithinRun(last, params)) --last;
  while (FrameWithinRun(last + 1, params)) ++last;
  return last + 1;
}

QString DurationText(double seconds) {
  struct Unit {
    double seconds;
    const char16_t* name;
  };
  static const Unit kUnits[] = {{86400, u"сут"}, {3600, u"ч"}, {60, u"мин"}, {1, u"с"}};
  for (const Unit& unit : kUnits) {
    if (seconds >= unit.seconds || unit.seconds == 1) {
      return FixedText(seconds / unit.seconds, 2) + u'\u00a0' + QString::fromUtf16(unit.name);
    }
  }
  return {};
}

// The largest radius in mm that the model accepts for this material and
// frequency (above it R/delta leaves the range of EzMaxP), by bisection.
double MaxRadiusMm(const Args& args) {
  Inputs inputs = args.ModelInputs();
  const double depthMm =
      SkinDepth(inputs.frequency, inputs.conductivity, inputs.permeability) * 1e3;
  double accepted = depthMm;
  double refused = 1000 * depthMm;
  for (int i = 0; i < 60; ++i) {
    inputs.radiusMm = (accepted + refused) / 2;
    try {
      Compute(inputs);
      accepted = inputs.radiusMm;
    } catch (const std::runtime_error&) {
      refused = inputs.radiusMm;
    }
  }
  return accepted;
}

// The strip's width in metres: b=, or with wire=R the width that gives the
// strip of half-thickness h the cross-section of a wire of radius R.
double StripWidth(const Args& args) {
  if (args.Has(QStringLiteral("b"))) return args.Number(QStringLiteral("b")) * 1e-3;
  const double radius = args.Number(QStringLiteral("wire")) * 1e-3;
  return std::numbers::pi * radius * radius / (2 * args.Number(QStringLiteral("h")) * 1e-3);
}

double SlabResistance(const Args& args, bool alternating) {
  const double h = args.Number(QStringLiteral("h")) * 1e-3;
  const double width = StripWidth(args);
  const double sigma = args.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
  const double direct = 1 / (sigma * 2 * h * width);
  if (!alternating) return direct;
  const double q = h / args.Depth();
  return direct * SlabImpedance(q).resistance;
}

// The losses per unit length of a strip (h, b) carrying a current of
// amplitude 1 A, in W/m, as the integral of the Joule losses over the
// section, (b/2) sigma |Es|^2 2h int_0^1 |E/Es|^2 ds, with |Es| = |Z| and the
// field of the model's profile (Simpson's rule).
double SlabJouleLoss(const Args& args) {
  constexpr int kIntervals = 400;
  const double h = args.Number(QStringLiteral("h")) * 1e-3;
  const double width = StripWidth(args);
  const double sigma = args.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
  const double q = h / args.Depth();
  const ModelParams params = ParamsForRatio(q, 0);
  double sum = 0;
  for (int i = 0; i <= kIntervals; ++i) {
    const double amplitude =
        FieldAmplitude(PlaneFieldRatio, params, params.Radius * i / kIntervals);
    const int weight = i == 0 || i == kIntervals ? 1 : (i % 2 == 1 ? 4 : 2);
    sum += weight * amplitude * amplitude;
  }
  const double integral = sum / (3.0 * kIntervals);
  const RelativeImpedance z = SlabImpedance(q);
  const double direct = 1 / (sigma * 2 * h * width);
  const double surfaceField = direct * std::hypot(z.resistance, z.reactance);
  return width / 2 * sigma * surfaceField * surfaceField * 2 * h * integral;
}

// The wire's internal inductance per length in H/m: exact from the model's
// omega Li / Rdc, or (high) its large-q limit mu0 mu delta / (4 pi R).
double WireInductance(const Args& args, bool high) {
  const double radius = args.Number(QStringLiteral("R")) * 1e-3;
  const double mu = args.Number(QStringLiteral("mu"), 1);
  if (high) return static_cast<double>(kMu0) * mu * args.Depth() / (4 * std::numbers::pi * radius);
  const double sigma = args.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
  const double omega = static_cast<double>(kTwoPi) * args.Number(QStringLiteral("f"));
  return WireImpedance(args.Ratio()).reactance / (sigma * std::numbers::pi * radius * radius) /
         omega;
}

// The Kelvin functions' argument: x= directly, or X = sqrt2 R/delta of a wire.
double KelvinArgument(const Args& args) {
  return args.Has(QStringLiteral("x")) ? args.Number(QStringLiteral("x"))
                                       : std::sqrt(2.0) * args.Ratio();
}

// The current in the half of the slab next to its middle plane (part=inner)
// or next to its faces (part=outer), as a share of the whole current.
double CurrentShare(const Args& args) {
  const QString part = args.Text(QStringLiteral("part"));
  if (part == u"inner") return SlabCurrentShare(args.Ratio(), SlabHalf::Inner);
  if (part == u"outer") return SlabCurrentShare(args.Ratio(), SlabHalf::Outer);
  args.Fail(QStringLiteral("needs part=inner or part=outer"));
}

// The n-th root of f above `from` (see skin::NthRoot).
template <typename F>
double NthRoot(const Args& args, F f, double from = 0.5) {
  const std::optional<double> root =
      skin::NthRoot(f, static_cast<int>(args.Number(QStringLiteral("n"))), from);
  if (!root) args.Fail(QStringLiteral("finds no such root below 20"));
  return *root;
}

// The n-th positive zero of ber or bei.
double KelvinZero(const Args& args) {
  const bool ber = args.Text(QStringLiteral("fn")) == u"ber";
  return NthRoot(
      args, [ber](double x) { return ber ? KelvinBer(x) : KelvinBei(x); }, 0.01);
}

// Delta of a winding's layer: given (Delta=...), or from the foil's
// thickness d or the round wire's diameter D in mm, the porosity eta (1 by
// default) and the skin depth of f, sigma and mu.
double WindingDelta(const Args& a) {
  if (a.Has(QStringLiteral("Delta"))) return a.Number(QStringLiteral("Delta"));
  const double length = a.Has(QStringLiteral("D"))
                            ? EquivalentFoilThickness(a.Number(QStringLiteral("D")))
                            : a.Number(QStringLiteral("d"));
  return WindingRatio(length / static_cast<double>(kMillimetresPerMetre),
                      a.Number(QStringLiteral("eta"), 1), a.Depth());
}

int WindingLayers(const Args& a, const QString& key) { return static_cast<int>(a.Number(key)); }

// The thickness of least F_R/Delta in mm: Delta_opt delta / sqrt(eta).
double OptimumThickness(const Args& a) {
  return OptimumWindingRatio(WindingLayers(a, QStringLiteral("m"))) * a.Depth() /
         std::sqrt(a.Number(QStringLiteral("eta"), 1)) * static_cast<double>(kMillimetresPerMetre);
}

// The tube's bore a/R: bore= directly, or a= in mm with R=.
double TubeBore(const Args& args) {
  return args.Has(QStringLiteral("a"))
             ? args.Number(QStringLiteral("a")) / args.Number(QStringLiteral("R"))
             : args.Number(QStringLiteral("bore"));
}

// Z/Rdc of the tube (TubeBore, return=outside or return=inside) at the ratio
// q = R/delta, over the tube's own Rdc.
RelativeImpedance TubeValue(const Args& args) {
  const QString path = args.Text(QStringLiteral("return"));
  if (path != u"outside" && path != u"inside") {
    args.Fail(QStringLiteral("needs return=outside or return=inside"));
  }
  return TubeImpedance(TubeBore(args),
                       path == u"outside" ? TubeReturn::Outside : TubeReturn::Inside)(args.Ratio());
}

// The tube's Rac over its own Rdc, or with over=wire over the Rdc of the
// solid wire of the same outer radius.
double TubeResistance(const Args& args) {
  const double ratio = TubeValue(args).resistance;
  return args.Text(QStringLiteral("over")) == u"wire" ? OverWireResistance(ratio, TubeBore(args))
                                                      : ratio;
}

using Handler = std::function<QString(const Args&)>;

const QHash<QString, Handler>& Handlers() {
  static const QHash<QString, Handler> handlers = {
      {QStringLiteral("delta"),
       [](const Args& a) {
         return a.Text(QStringLiteral("unit")) == u"mm" ? MillimetreText(a.Depth(), a.Digits())
                                                        : LengthText(a.Depth(), a.Digits());
       }},
      {QStringLiteral("q"), [](const Args& a) { return Formatted(a, a.Ratio()); }},
      {QStringLiteral("wind_delta"), [](const Args& a) { return Formatted(a, WindingDelta(a)); }},
      {QStringLiteral("wind_fr"),
       [](const Args& a) {
         return Formatted(
             a, WindingResistanceRatio(WindingDelta(a), WindingLayers(a, QStringLiteral("m"))));
       }},
      {QStringLiteral("wind_fk"),
       [](const Args& a) {
         return Formatted(
             a,
             LayerResistanceRatios(WindingDelta(a), WindingLayers(a, QStringLiteral("k"))).back());
       }},
      {QStringLiteral("wind_opt"),
       [](const Args& a) {
         return Formatted(a, OptimumWindingRatio(WindingLayers(a, QStringLiteral("m"))));
       }},
      {QStringLiteral("wind_dopt"),
       [](const Args& a) { return Formatted(a, OptimumThickness(a)); }},
      {QStringLiteral("wind_foil"),
       [](const Args& a) {
         return Formatted(a, EquivalentFoilThickness(a.Number(QStringLiteral("D"))));
       }},
      {QStringLiteral("tube_r"), [](const Args& a) { return Formatted(a, TubeResistance(a)); }},
      {QStringLiteral("tube_x"),
       [](const Args& a) { return Formatted(a, TubeValue(a).reactance); }},
      {QStringLiteral("tube_series_terms"),
       [](const Args&) { return QString::number(TubeImpedance::kSeriesTerms); }},
      {QStringLiteral("tube_series_limit"),
       [](const Args& a) { return Formatted(a, TubeImpedance::kSeriesUpTo); }},
      {QStringLiteral("tube_thick_from"),
       [](const Args& a) { return Formatted(a, TubeImpedance::kThickFrom); }},
      {QStringLiteral("tube_rac_wire"),
       [](const Args& a) {
         return Formatted(a, OverWireResistance(TubeValue(a).resistance, TubeBore(a)) /
                                 WireImpedance(a.Ratio()).resistance);
       }},
      {QStringLiteral("tube_metal"),
       [](const Args& a) {
         return Formatted(a,
                          MetalRatio(TubeValue(a).resistance, WireImpedance(a.Ratio()).resistance));
       }},
      {QStringLiteral("slab_r"),
       [](const Args& a) { return Formatted(a, SlabImpedance(a.Ratio()).resistance); }},
      {QStringLiteral("slab_x"),
       [](const Args& a) { return Formatted(a, SlabImpedance(a.Ratio()).reactance); }},
      {QStringLiteral("slab_r_excess"),
       [](const Args& a) { return Formatted(a, 100 * (SlabImpedance(a.Ratio()).resistance - 1)); }},
      {QStringLiteral("wire_r_excess"),
       [](const Args& a) { return Formatted(a, 100 * (WireImpedance(a.Ratio()).resistance - 1)); }},
      {QStringLiteral("wire_r_high"),
       [](const Args& a) {
         return Formatted(a, WireImpedanceHighFrequency(a.Ratio()).resistance);
       }},
      {QStringLiteral("wire_r"),
       [](const Args& a) { return Formatted(a, WireImpedance(a.Ratio()).resistance); }},
      {QStringLiteral("wire_x"),
       [](const Args& a) { return Formatted(a, WireImpedance(a.Ratio()).reactance); }},
      {QStringLiteral("ber"),
       [](const Args& a) { return Formatted(a, KelvinBer(KelvinArgument(a))); }},
      {QStringLiteral("bei"),
       [](const Args& a) { return Formatted(a, KelvinBei(KelvinArgument(a))); }},
      // The first two terms of the series: ber x = 1 - x^4/64, bei x = x^2/4.
      {QStringLiteral("kelvin_small"),
       [](const Args& a) {
         const double x = KelvinArgument(a);
         return Formatted(
             a, a.Text(QStringLiteral("fn")) == u"ber" ? 1 - std::pow(x, 4) / 64 : x * x / 4);
       }},
      {QStringLiteral("plane"),
       [](const Args& a) { return Formatted(a, FieldRatio(a, PlaneFieldRatio)); }},
      {QStringLiteral("cylinder"),
       [](const Args& a) { return Formatted(a, FieldRatio(a, CylinderFieldRatio)); }},
      {QStringLiteral("ezmax_p"),
       [](const Args& a) { return Formatted(a, Compute(a.ModelInputs()).EzMaxP); }},
      {QStringLiteral("ezmax_c"),
       [](const Args& a) { return Formatted(a, Compute(a.ModelInputs()).EzMaxC); }},
      {QStringLiteral("omega"),
       [](const Args& a) { return Formatted(a, Compute(a.ModelInputs()).Omega); }},
      {QStringLiteral("tick_ms"),
       [](const Args& a) {
         return QString::number(std::nearbyint(1000 * Compute(a.ModelInputs()).TickInterval));
       }},
      {QStringLiteral("time_step"),
       [](const Args& a) { return Formatted(a, Compute(a.ModelInputs()).TimeStep); }},
      {QStringLiteral("animation_period"),
       [](const Args& a) {
         const ModelParams params = Compute(a.ModelInputs());
         return Formatted(a, params.TickInterval * params.Period / params.TimeStep);
       }},
      {QStringLiteral("frames_per_period"),
       [](const Args& a) {
         const ModelParams params = Compute(a.ModelInputs());
         return QString::number(std::lround(params.Period / params.TimeStep));
       }},
      {QStringLiteral("program_text"), ProgramText},
      {QStringLiteral("refusal"),
       [](const Args& a) { return QString::fromStdString(RefusalText(a.Texts())); }},
      {QStringLiteral("file_refusal"),
       [](const Args& a) { return ParameterFileRefusal(a.Text(QStringLiteral("fault"))); }},
      {QStringLiteral("file_refusal_reason"),
       [](const Args& a) { return ParameterFileRefusalReason(a.Text(QStringLiteral("fault"))); }},
      {QStringLiteral("frequency_status"),
       [](const Args& a) { return FrequencyWindowStatus(a.Texts()); }},
      {QStringLiteral("frequency_readout"),
       [](const Args& a) { return FrequencyReadout(a.Texts()); }},
      {QStringLiteral("frequency_range"),
       [](const Args& a) {
         return Formatted(a, FrequencyWindowRatio(a.Text(QStringLiteral("which"))));
       }},
      // The characters that may be typed after the comma: the limit counts
      // those standing before the typed one.
      {QStringLiteral("typed_decimals"),
       [](const Args&) { return QString::number(kDecimalsLimit + 1); }},
      {QStringLiteral("largest_picture_side"),
       [](const Args&) { return FixedText(kLargestPictureSide, 5); }},
      {QStringLiteral("largest_parameter_file_kb"),
       [](const Args&) { return QString::number(kLargestParameterFile / 1024); }},
      {QStringLiteral("time_readout"),
       [](const Args& a) {
         return TimeReadoutText(a.Texts(), static_cast<int>(a.Number(QStringLiteral("frame"))));
       }},
      {QStringLiteral("wire_rdc"),
       [](const Args& a) {
         const double radius = a.Number(QStringLiteral("R")) * 1e-3;
         const double sigma = a.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
         return Formatted(a, 1e3 / (sigma * std::numbers::pi * radius * radius));
       }},
      {QStringLiteral("wire_rac"),
       [](const Args& a) {
         const double radius = a.Number(QStringLiteral("R")) * 1e-3;
         const double sigma = a.Number(QStringLiteral("sigma"), Inputs{}.conductivity);
         return Formatted(a, 1e3 * WireImpedance(a.Ratio()).resistance /
                                 (sigma * std::numbers::pi * radius * radius));
       }},
      {QStringLiteral("kelvin_arg"),
       [](const Args& a) { return Formatted(a, std::sqrt(2.0) * a.Ratio()); }},
      {QStringLiteral("plane_amp"),
       [](const Args& a) { return Formatted(a, AmplitudeAt(a, PlaneFieldRatio)); }},
      {QStringLiteral("cylinder_amp"),
       [](const Args& a) { return Formatted(a, AmplitudeAt(a, CylinderFieldRatio)); }},
      {QStringLiteral("kelvin_zero"), [](const Args& a) { return Formatted(a, KelvinZero(a)); }},
      {QStringLiteral("eps_ratio"),
       [](const Args& a) {
         return Formatted(
             a, Compute(a.ModelInputs()).Omega * kEpsilon0 / a.Number(QStringLiteral("sigma")));
       }},
      {QStringLiteral("charge_relaxation"),
       [](const Args& a) { return Formatted(a, kEpsilon0 / a.Number(QStringLiteral("sigma"))); }},
      {QStringLiteral("diffusion_time"),
       [](const Args& a) {
         return Formatted(
             a, a.Number(QStringLiteral("s"), 1) *
                    DiffusionTime(a.Number(QStringLiteral("h")) * 1e-3,
                                  a.Number(QStringLiteral("sigma"), Inputs{}.conductivity),
                                  a.Number(QStringLiteral("mu"), 1)));
       }},
      {QStringLiteral("switch_on"),
       [](const Args& a) {
         return Formatted(a, SwitchOnCurrentRatio(ConductorOf(a), a.Number(QStringLiteral("u"), 1),
                                                  a.Number(QStringLiteral("s"))));
       }},
      {QStringLiteral("matching_frequency"),
       [](const Args& a) {
         const double tau = DiffusionTime(a.Number(QStringLiteral("h")) * 1e-3,
                                          a.Number(QStringLiteral("sigma"), Inputs{}.conductivity),
                                          a.Number(QStringLiteral("mu"), 1));
         return Formatted(a, MatchingFrequency(a.Number(QStringLiteral("s")) * tau));
       }},
      {QStringLiteral("switch_on_share"),
       [](const Args& a) {
         return Formatted(a,
                          100 * SwitchOnSkinShare(ConductorOf(a), a.Number(QStringLiteral("s"))));
       }},
      {QStringLiteral("wave_speed"),
       [](const Args& a) {
         const ModelParams params = Compute(a.ModelInputs());
         return Formatted(a, params.Omega * params.SkinDepth);
       }},
      {QStringLiteral("surface_resistance"),
       [](const Args& a) {
         return Formatted(
             a, 1 / (a.Number(QStringLiteral("sigma"), Inputs{}.conductivity) * a.Depth()));
       }},
      {QStringLiteral("slab_rdc"),
       [](const Args& a) { return Formatted(a, 1e3 * SlabResistance(a, false)); }},
      {QStringLiteral("slab_rac"),
       [](const Args& a) { return Formatted(a, 1e3 * SlabResistance(a, true)); }},
      {QStringLiteral("strip_width"),
       [](const Args& a) { return Formatted(a, 1e3 * StripWidth(a)); }},
      // Losses in mW/m at a current amplitude of I amperes (1 A by default):
      // Rac I^2/2 from the flux through the faces, and at 1 A the integral of
      // the Joule losses.
      {QStringLiteral("slab_flux_loss"),
       [](const Args& a) {
         const double current = a.Number(QStringLiteral("I"), 1);
         return Formatted(a, 1e3 * SlabResistance(a, true) * current * current / 2);
       }},
      {QStringLiteral("slab_joule_loss"),
       [](const Args& a) { return Formatted(a, 1e3 * SlabJouleLoss(a)); }},
      // The wire's internal inductance in nH/m.
      {QStringLiteral("wire_li"),
       [](const Args& a) { return Formatted(a, 1e9 * WireInductance(a, false)); }},
      {QStringLiteral("wire_li_high"),
       [](const Args& a) { return Formatted(a, 1e9 * WireInductance(a, true)); }},
      // The half-thickness or radius in mm at which R/delta equals q.
      {QStringLiteral("size_for_ratio"),
       [](const Args& a) { return Formatted(a, 1e3 * a.Number(QStringLiteral("q")) * a.Depth()); }},
      // The frequency in kHz at which a conductor of R mm has R/delta = q:
      // delta goes as f^(-1/2), so f = (q delta(1 Hz) / R)^2 Hz.
      {QStringLiteral("frequency_for_ratio"),
       [](const Args& a) {
         const double depthAt1Hz =
             SkinDepth(1, a.Number(QStringLiteral("sigma"), Inputs{}.conductivity),
                       a.Number(QStringLiteral("mu"), 1));
         const double ratio =
             a.Number(QStringLiteral("q")) * depthAt1Hz / (a.Number(QStringLiteral("R")) * 1e-3);
         return Formatted(a, ratio * ratio / 1e3);
       }},
      // The factor by which the skin depth grows when the resistivity rises
      // by alpha per kelvin over `rise` kelvins: sqrt(1 + alpha rise).
      {QStringLiteral("heated_depth_ratio"),
       [](const Args& a) {
         return Formatted(a, std::sqrt(1 + a.Number(QStringLiteral("alpha")) *
                                               a.Number(QStringLiteral("rise"))));
       }},
      {QStringLiteral("run_frames"),
       [](const Args& a) {
         const int frames = RunFrames(a);
         return FixedText(frames, 1 + static_cast<int>(std::log10(frames)));
       }},
      {QStringLiteral("run_duration"),
       [](const Args& a) {
         return DurationText(RunFrames(a) * Compute(a.ModelInputs()).TickInterval);
       }},
      {QStringLiteral("max_radius"), [](const Args& a) { return Formatted(a, MaxRadiusMm(a)); }},
      {QStringLiteral("max_ratio"),
       [](const Args& a) {
         const Inputs inputs = a.ModelInputs();
         const double depthMm =
             SkinDepth(inputs.frequency, inputs.conductivity, inputs.permeability) * 1e3;
         return Formatted(a, MaxRadiusMm(a) / depthMm);
       }},
      {QStringLiteral("depth_ratio"),
       [](const Args& a) {
         const double f = a.Number(QStringLiteral("f"), Inputs{}.frequency);
         return Formatted(a, SkinDepth(f, a.Number(QStringLiteral("sigma2")),
                                       a.Number(QStringLiteral("mu2"), 1)) /
                                 SkinDepth(f, a.Number(QStringLiteral("sigma1")), 1));
       }},
      {QStringLiteral("slab_current_share"),
       [](const Args& a) { return Formatted(a, 100 * CurrentShare(a)); }},
      {QStringLiteral("slab_loss_share"),
       [](const Args& a) { return Formatted(a, 100 * SlabInnerLossShare(a.Ratio())); }},
      {QStringLiteral("slab_low_meets_high"),
       [](const Args& a) {
         return Formatted(a, NthRoot(a, [](double q) {
                            return SlabImpedanceLowFrequency(q).resistance -
                                   SlabImpedanceHighFrequency(q).resistance;
                          }));
       }},
      {QStringLiteral("slab_high_meets_exact"),
       [](const Args& a) {
         return Formatted(a, NthRoot(a, [](double q) { return SlabImpedance(q).resistance - q; }));
       }},
      {QStringLiteral("slab_q_for_ratio"),
       [](const Args& a) {
         const double ratio = a.Number(QStringLiteral("value"));
         return Formatted(
             a, NthRoot(a, [ratio](double q) { return SlabImpedance(q).resistance - ratio; }));
       }},
      // Where the wire's low- and high-frequency approximations of Rac/Rdc are
      // equally far from the exact value.
      {QStringLiteral("wire_equal_error"),
       [](const Args& a) {
         return Formatted(a, NthRoot(a, [](double q) {
                            const double exact = WireImpedance(q).resistance;
                            return std::fabs(WireImpedanceLowFrequency(q).resistance - exact) -
                                   std::fabs(WireImpedanceHighFrequency(q).resistance - exact);
                          }));
       }},
      // The argument from which ber or bei leaves the double range, by
      // bisection between an argument computed and one refused.
      {QStringLiteral("kelvin_limit"),
       [](const Args& a) {
         double computed = 1;
         double refused = 1e4;
         for (int i = 0; i < 60; ++i) {
           const double middle = (computed + refused) / 2;
           try {
             KelvinBerBei(middle);
             computed = middle;
           } catch (const ModelError&) {
             refused = middle;
           }
         }
         return Formatted(a, computed);
       }},
      // The ratios q up to which and from which the frequency window draws
      // the approximations of low and of high frequencies.
      {QStringLiteral("approximations_up_to"),
       [](const Args& a) { return Formatted(a, kLowApproximationsUpTo); }},
      {QStringLiteral("approximations_from"),
       [](const Args& a) { return Formatted(a, kHighApproximationsFrom); }},
      {QStringLiteral("largest_number"),
       [](const Args& a) { return Formatted(a, std::numeric_limits<double>::max()); }},
      // The smallest frequency whose period 1/f is still a finite double.
      {QStringLiteral("min_frequency"),
       [](const Args& a) { return Formatted(a, 1 / std::numeric_limits<double>::max()); }},
      {QStringLiteral("mu0"),
       [](const Args&) { return ScientificText(static_cast<double>(kMu0), 11); }},
      {QStringLiteral("two_pi"),
       [](const Args&) { return FixedText(static_cast<double>(kTwoPi), 10); }},
      // The wire's internal inductance per length at low frequency,
      // mu0 mu / (8 pi), in microhenry per metre.
      {QStringLiteral("wire_low_inductance"),
       [](const Args& a) {
         return Formatted(a, 1e6 * static_cast<double>(kMu0) * a.Number(QStringLiteral("mu"), 1) /
                                 (8 * std::numbers::pi));
       }},
      // The slab's mid-plane at low frequency: the phase lag (h/delta)^2 in
      // radians or, with unit=deg, degrees, and the amplitude 1 - (h/delta)^4/3.
      {QStringLiteral("slab_low_lag"),
       [](const Args& a) {
         const double lag = a.Ratio() * a.Ratio();
         return Formatted(a, a.Text(QStringLiteral("unit")) == u"deg" ? lag / kDegree : lag);
       }},
      {QStringLiteral("slab_low_amplitude"),
       [](const Args& a) { return Formatted(a, 1 - std::pow(a.Ratio(), 4) / 3); }},
      // The slab's mid-plane at high frequency: the two waves from the faces,
      // each e^(-h/delta) there.
      {QStringLiteral("slab_two_waves"),
       [](const Args& a) { return Formatted(a, 2 * std::exp(-a.Ratio())); }},
      // A plane wave in the conductor: the depth, in skin depths, at which
      // its amplitude has fallen by a factor (ln factor), or with unit=deg its
      // phase lag there in degrees; and the factor by which it has fallen at
      // a depth (e^depth).
      {QStringLiteral("decay_depth"),
       [](const Args& a) {
         const double depth = std::log(a.Number(QStringLiteral("factor")));
         return Formatted(a, a.Text(QStringLiteral("unit")) == u"deg" ? depth / kDegree : depth);
       }},
      {QStringLiteral("decay_factor"),
       [](const Args& a) { return Formatted(a, std::exp(a.Number(QStringLiteral("depth")))); }},
      // The phase, in degrees, by which one frame of the animation advances.
      {QStringLiteral("frame_phase_step"),
       [](const Args& a) { return Formatted(a, 360.0 / kFramesPerPeriod); }},
      // The highest frequency for which a preset's constant permeability is
      // defensible (steel's), as the tables of skin depths stop there.
      {QStringLiteral("permeability_limit"),
       [](const Args&) {
         double limit = std::numeric_limits<double>::infinity();
         for (const Material& m : Materials()) limit = std::min(limit, m.constantPermeabilityUpTo);
         return FrequencyText(limit);
       }},
  };
  return handlers;
}

}  // namespace

QString PlaceholderValue(const QString& name, const PlaceholderArgs& args) {
  const auto found = Handlers().find(name);
  if (found == Handlers().end())
    throw std::runtime_error("unknown value \\val{" + name.toStdString() + "}");
  return found.value()(Args(name, args));
}

}  // namespace skin::docs
