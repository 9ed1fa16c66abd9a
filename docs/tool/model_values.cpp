#include "docs/tool/model_values.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "model/model_error.h"
#include "model/number_text.h"

namespace skin::docs {

double DefaultInput(std::string InputTexts::*field) {
  return StoreDouble(ReadNumber(InputTexts{}.*field));
}

std::string InputText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14G", value);
  std::string text = buffer;
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

ModelParams Compute(const Inputs& inputs, ComputeTrace* trace) {
  const InputTexts texts{InputText(inputs.radiusMm), InputText(inputs.frequency),
                         InputText(inputs.conductivity), InputText(inputs.permeability),
                         InputText(inputs.time)};
  ModelParams params;
  ComputeTrace localTrace;
  try {
    ComputeParameters(texts, params, trace ? *trace : localTrace);
  } catch (const ModelError& error) {
    throw std::runtime_error("the model refuses R=" + texts.radius + " f=" + texts.frequency +
                             " sigma=" + texts.conductivity + " mu=" + texts.permeability + ": " +
                             error.UserText());
  }
  return params;
}

double SkinDepth(double frequency, double conductivity, double permeability) {
  // The radius does not enter the skin depth; a nanometre keeps R/delta far
  // below the model's limit for every frequency and material of the documents.
  constexpr double kRadiusMm = 1e-6;
  return Compute({kRadiusMm, frequency, conductivity, permeability, 2}).SkinDepth;
}

ModelParams ParamsForRatio(double ratio, double phase) {
  const Inputs defaults;
  const double depth = SkinDepth(defaults.frequency, defaults.conductivity, defaults.permeability);
  Inputs inputs = defaults;
  inputs.radiusMm = ratio * depth * 1e3;
  return AtPhase(Compute(inputs), phase);
}

ModelParams AtPhase(ModelParams params, double phase) {
  params.ModelTime = phase / params.Omega;
  return params;
}

double FieldAmplitude(FieldFunction field, const ModelParams& params, double r) {
  return std::hypot(field(r, AtPhase(params, 0)), field(r, AtPhase(params, 90 * kDegree)));
}

std::string RefusalText(const InputTexts& texts) {
  ModelParams params;
  ComputeTrace trace;
  try {
    ComputeParameters(texts, params, trace);
  } catch (const ModelError& error) {
    return error.UserText();
  }
  throw std::runtime_error("the model accepts the inputs of an error example: R=" + texts.radius +
                           " f=" + texts.frequency);
}

}  // namespace skin::docs
