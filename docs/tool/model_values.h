#pragma once

#include <numbers>
#include <string>

#include "model/compute_parameters.h"
#include "model/model_params.h"

namespace skin::docs {

// The window's default text of one input (InputTexts), as a number.
double DefaultInput(std::string InputTexts::*field);

// The five inputs as numbers, by default the window's; they reach the model
// as the texts a student would type (decimal comma, exponent), so every
// figure goes through the same computation as in the window.
struct Inputs {
  double radiusMm = DefaultInput(&InputTexts::radius);
  double frequency = DefaultInput(&InputTexts::frequency);
  double conductivity = DefaultInput(&InputTexts::conductivity);
  double permeability = DefaultInput(&InputTexts::permeability);
  double time = DefaultInput(&InputTexts::time);
};

// The text a student would type for this number: "5,81E+07", "50000", "1".
std::string InputText(double value);

// ComputeParameters on the texts of `inputs`. A refusal of the model is a
// fault of the document sources: it throws std::runtime_error naming the inputs.
ModelParams Compute(const Inputs& inputs, ComputeTrace* trace = nullptr);

// Skin depth in metres for f in Hz, sigma in S/m and the relative permeability.
double SkinDepth(double frequency, double conductivity, double permeability);

// Parameters of the default material and frequency with the radius chosen so
// that Radius / SkinDepth equals `ratio` (to about 1e-12), ModelTime at `phase`
// radians of the period.
ModelParams ParamsForRatio(double ratio, double phase);

inline constexpr double kDegree = std::numbers::pi / 180;

// The parameters at `phase` radians of the period: ModelTime = phase / omega.
ModelParams AtPhase(ModelParams params, double phase);

// One of the model's field profiles, PlaneFieldRatio or CylinderFieldRatio.
using FieldFunction = double (*)(double r, const ModelParams& params);

// |F(r)| of the complex profile F, from two instants a quarter period apart:
// Re F at omega t = 0 and -Im F at omega t = 90 degrees.
double FieldAmplitude(FieldFunction field, const ModelParams& params, double r);

// The message the program shows for these texts (with its full stop). Throws
// std::runtime_error when the model accepts them.
std::string RefusalText(const InputTexts& texts);

}  // namespace skin::docs
