#pragma once

#include <optional>
#include <string>

#include "model/model_params.h"
#include "model/text_locale.h"

namespace skin {

// The five texts typed into the main window. The defaults are the texts the
// window starts with.
struct InputTexts {
  std::string radius = "1,0";            // R or h in millimetres
  std::string frequency = "50000";       // f in hertz
  std::string conductivity = "5,81E+7";  // sigma in S/m
  std::string permeability = "1";        // mu_r
  std::string time = "2,000";            // observation time in seconds
  friend bool operator==(const InputTexts&, const InputTexts&) = default;
};

// The five texts in the order of the window's fields.
inline constexpr std::string InputTexts::*kInputFields[] = {
    &InputTexts::radius, &InputTexts::frequency, &InputTexts::conductivity,
    &InputTexts::permeability, &InputTexts::time};

// What one computation produced, in the order of its eighteen steps. It is
// filled as the steps complete, so after a failure it holds exactly what the
// steps before the failing one produced; texts of later steps stay empty.
struct ComputeTrace {
  int completedSteps = 0;                          // 0 to 18
  std::optional<std::string> depth;                // step 11: the skin-depth label
  std::optional<std::string> ratio;                // step 12: the d/R label
  bool labelsMoved = false;                        // step 13: both labels moved to the left
  std::optional<std::string> statusRatio;          // step 14: status panel 0, " R/d= ..."
  std::optional<std::string> statusEzmaxFlat;      // step 17: panel 1, " EzMax_p= ... В/м"
  std::optional<std::string> statusEzmaxCylinder;  // step 18: panel 2, " EzMax_c= ... В/м"
};

// Which step writes which field of ModelParams, in their order of
// declaration: the field's name in the program, its English key (as the
// command line's JSON gives it), its unit, and the step that stores it
// (0 for ModelTime, which only the animation writes).
struct ParamField {
  const char* name;
  const char* key;
  double ModelParams::*member;
  const char* unit;
  int step;
};

inline constexpr ParamField kParamFields[] = {
    {"Radius", "radius", &ModelParams::Radius, "m", 1},
    {"Frequency", "frequency", &ModelParams::Frequency, "Hz", 2},
    {"Conductivity", "conductivity", &ModelParams::Conductivity, "S/m", 3},
    {"Permeability", "permeability", &ModelParams::Permeability, "", 4},
    {"ProcessTime", "process_time", &ModelParams::ProcessTime, "s", 5},
    {"Period", "period", &ModelParams::Period, "s", 6},
    {"SkinDepth", "skin_depth", &ModelParams::SkinDepth, "m", 10},
    {"Omega", "omega", &ModelParams::Omega, "rad/s", 9},
    {"TickInterval", "tick_interval", &ModelParams::TickInterval, "s", 7},
    {"EzMaxP", "ezmax_flat", &ModelParams::EzMaxP, "V/m", 15},
    {"EzMaxC", "ezmax_cylinder", &ModelParams::EzMaxC, "V/m", 16},
    {"ModelTime", "model_time", &ModelParams::ModelTime, "s", 0},
    {"TimeStep", "time_step", &ModelParams::TimeStep, "s", 8},
};

// The display texts of a computation with their English keys and steps.
struct TraceText {
  const char* key;
  std::optional<std::string> ComputeTrace::*member;
  int step;
};

inline constexpr TraceText kTraceTexts[] = {
    {"depth", &ComputeTrace::depth, 11},
    {"ratio", &ComputeTrace::ratio, 12},
    {"status_ratio", &ComputeTrace::statusRatio, 14},
    {"status_ezmax_flat", &ComputeTrace::statusEzmaxFlat, 17},
    {"status_ezmax_cylinder", &ComputeTrace::statusEzmaxCylinder, 18},
};

// Whether a computation that completed `completedSteps` steps wrote the field.
constexpr bool IsWritten(const ParamField& field, int completedSteps) {
  return field.step > 0 && field.step <= completedSteps;
}

// Turns the five texts into the model parameters and their display texts.
//
//   1-5   R = text/1000, f, sigma, mu_r, T read with a decimal comma
//   6     Period = 1/f for f > 0, else T
//   7     TickInterval = 1/ln f for f > 2, else 1/ln 2
//   8     TimeStep = Period/48
//   9     Omega = 6.283185307 f
//   10    SkinDepth = sqrt(2 / (((Omega mu_r) mu0) sigma)), mu0 = 1.2566370614e-6
//   11-14 the two labels and status panel 0
//   15    EzMaxP = sqrt(2 cos 2m + (e^-2m + e^2m)), m = R/delta
//   16    EzMaxC = sqrt(ber^2 X + bei^2 X), X = sqrt2 R/delta
//   17-18 status panels 1 and 2
//
// Intermediates are 80-bit extended; each field is rounded to a double when it
// is stored. ModelTime is not touched. On failure it throws ModelError after
// the earlier steps have written params and trace; nothing of the failing step
// or of later ones is written. No infinity or NaN is ever stored.
void ComputeParameters(const InputTexts& input, ModelParams& params, ComputeTrace& trace);

// The display texts of steps 11, 12, 14, 17 and 18 from the params those
// steps had, in a window's locale; ComputeParameters writes them with the
// default one. Each needs the params of a computation that passed its step.
std::string DepthLabelText(const ModelParams& params, const TextLocale& locale = {});
std::string RatioLabelText(const ModelParams& params, const TextLocale& locale = {});
std::string RatioPanelText(const ModelParams& params, const TextLocale& locale = {});
std::string EzMaxFlatPanelText(const ModelParams& params, const TextLocale& locale = {});
std::string EzMaxCylinderPanelText(const ModelParams& params, const TextLocale& locale = {});

}  // namespace skin
