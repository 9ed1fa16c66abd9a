#pragma once

// Inputs and layouts that several picture tests start from, and a check of
// a picture's texts.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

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

// Every text of a picture of width x height pixels in the character height
// `textSize`, inside the picture and clear of every other; `name` says which
// picture a failure is in.
inline void ExpectTextsApartInside(const RecordingCanvas& canvas, int width, int height,
                                   int textSize, std::string_view name) {
  const std::vector<TextBox> texts = canvas.textBoxes();
  ASSERT_FALSE(texts.empty()) << name;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].size, textSize) << name << ": " << texts[i].text;
    EXPECT_GE(texts[i].left, 0) << name << ": " << texts[i].text;
    EXPECT_GE(texts[i].top, 0) << name << ": " << texts[i].text;
    EXPECT_LT(texts[i].right, width) << name << ": " << texts[i].text;
    EXPECT_LT(texts[i].bottom, height) << name << ": " << texts[i].text;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const bool apart = texts[i].right < texts[j].left || texts[j].right < texts[i].left ||
                         texts[i].bottom < texts[j].top || texts[j].bottom < texts[i].top;
      EXPECT_TRUE(apart) << name << ": " << texts[i].text << " / " << texts[j].text;
    }
  }
}

// Whether the picture has a curve (more than two points) in the pen.
inline bool HasCurve(const RecordingCanvas& canvas, Rgb color, int width, PenStyle style) {
  for (const Polyline& line : canvas.polylines()) {
    if (line.points.size() > 2 && line.color == color && line.width == width &&
        line.style == style) {
      return true;
    }
  }
  return false;
}

}  // namespace skin::test
