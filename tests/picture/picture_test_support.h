#pragma once

// Inputs and layouts that several picture tests start from.
#include "model/compute_parameters.h"
#include "model/field_profile.h"
#include "picture/scene.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {

// The parameters of the window's default inputs, or of them with another
// radius text, at animation frame `frame`.
inline ModelParams ParamsAtFrame(int frame, const char* radius = nullptr) {
  InputTexts input;
  if (radius) input.radius = radius;
  ModelParams params;
  ComputeTrace trace;
  ComputeParameters(input, params, trace);
  params.ModelTime = FrameModelTime(frame, params);
  return params;
}

// The layout DrawScene makes of an 800 x 400 picture: CenterX 400, AxisY 143,
// scales 360 and 130.
inline SceneGeometry Geometry800x400() {
  RecordingCanvas scene;
  SceneGeometry geometry;
  DrawScene(scene, {800, 400}, geometry);
  return geometry;
}

}  // namespace skin::test
