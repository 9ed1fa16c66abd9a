// The pictures' styles: the lecture hall's large text, thick lines, white
// background and colours apart in lightness as well as in hue, with labels
// placed by the measure of their texts so that none overlaps another.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture/frame_views.h"
#include "picture/picture_style.h"
#include "picture/scene.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

// The whole running picture of a size in a style, with the legend and the
// envelope: every text the picture holds.
RecordingCanvas Drawn(int width, int height, const PictureStyle& style, Geometry conductor) {
  RecordingCanvas canvas;
  SceneGeometry geometry;
  DrawScene(canvas, {width, height, style.background, true, false, style}, geometry);
  const ModelParams params = ParamsAtFrame(5);
  DrawFrame(canvas, geometry,
            FrameContent{params, conductor, 5, nullptr, {true, true}, true, false, style});
  return canvas;
}

TEST(LectureHallStyle, DrawsLargerTextThickerLinesOnWhite) {
  const PictureStyle& normal = kNormalStyle;
  const PictureStyle& hall = kLectureHallStyle;
  const RecordingCanvas canvas = Drawn(800, 400, hall, Geometry::Comparison);
  const std::vector<TextBox> texts = canvas.textBoxes();
  ASSERT_FALSE(texts.empty());
  for (const TextBox& text : texts) EXPECT_GT(text.size, normal.textSize) << text.text;

  const std::vector<const Call*> boxes = canvas.callsOf(Op::Rectangle);
  ASSERT_FALSE(boxes.empty());
  EXPECT_GT(boxes.front()->state.penWidth, 1) << "the graph box's outline";
  const std::vector<Polyline> curves = canvas.polylines();
  ASSERT_FALSE(curves.empty());
  int widest = 0;
  for (const Polyline& curve : curves) widest = std::max(widest, curve.width);
  EXPECT_GT(widest, kCurvePenWidth);

  // The generator is filled with the picture's background.
  const std::vector<const Call*> generator = canvas.callsOf(Op::Ellipse);
  ASSERT_EQ(generator.size(), 1u);
  EXPECT_EQ(generator.front()->state.brushColor, kWhite);
}

// The slab's curve and the wire's keep apart without their hues: in pattern
// (dashed or solid) and in lightness, the WCAG contrast ratio
// (L1 + 0,05) / (L2 + 0,05) of their relative luminances at least 2; and
// each stays at least 3 against the white box.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Rgb color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}
double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LectureHallStyle, SlabAndWireDifferInLightnessAndPattern) {
  constexpr double kLeastBetween = 2;
  constexpr double kLeastOnWhite = 3;
  const PictureStyle& hall = kLectureHallStyle;
  EXPECT_NE(hall.flat.pen, hall.wire.pen);
  EXPECT_GE(Contrast(hall.flat.color, hall.wire.color), kLeastBetween);
  for (const Rgb color : {hall.flat.color, hall.wire.color}) {
    EXPECT_GE(Contrast(color, kWhite), kLeastOnWhite) << ::testing::PrintToString(color);
  }
  // Red stays the slab's hue and blue the wire's.
  EXPECT_GT(hall.flat.color.r, hall.flat.color.b);
  EXPECT_GT(hall.wire.color.b, hall.wire.color.r);
}

// The tube window's three conductors keep apart in the same way: each two
// differ in pattern and in lightness, each stands out on the white plot.
TEST(LectureHallStyle, TubeCurvesDifferInLightnessAndPattern) {
  constexpr double kLeastBetween = 2;
  constexpr double kLeastOnWhite = 3;
  const PictureStyle& hall = kLectureHallStyle;
  const std::vector<CurveLook> looks = {hall.wire, hall.isolatedTube, hall.coaxialOuter};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    EXPECT_GE(Contrast(looks[i].color, kWhite), kLeastOnWhite) << i;
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      EXPECT_NE(looks[i].pen, looks[j].pen) << i << " " << j;
      EXPECT_GE(Contrast(looks[i].color, looks[j].color), kLeastBetween) << i << " " << j;
    }
  }
}

// The luminances worked out by hand from the sRGB formula for the table's
// colours (Python 3 floats): a check of the check.
TEST(LectureHallStyle, RelativeLuminanceOfKnownColours) {
  struct Row {
    Rgb color;
    double luminance;
  };
  const Row rows[] = {{kBlack, 0},
                      {kWhite, 1},
                      {kPureRed, 0.2126},
                      {kPureBlue, 0.0722},
                      {{180, 0, 0}, 0.09703298352815404},
                      {{50, 140, 255}, 0.266542766896561}};
  for (const Row& row : rows) {
    EXPECT_NEAR(Luminance(row.color), row.luminance, 1e-12) << ::testing::PrintToString(row.color);
  }
}

bool Overlap(const TextBox& a, const TextBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The axes' labels by the measure of their texts: none overlaps another nor
// leaves the graph box, from a small window to a full-HD screen, whichever
// conductor is shown (the legend's panel is drawn over the box, last).
struct Size {
  int width;
  int height;
};

class LectureHallLabels : public ::testing::TestWithParam<Size> {};

TEST_P(LectureHallLabels, NeitherOverlapNorLeaveTheBox) {
  const Size size = GetParam();
  RecordingCanvas canvas;
  SceneGeometry geometry;
  DrawScene(canvas, {size.width, size.height, kWhite, false, true, kLectureHallStyle}, geometry);
  const std::vector<TextBox> labels = canvas.textBoxes();
  ASSERT_GE(labels.size(), 4u) << "the titles and the whole units at least";
  const PixelBox box = GraphBoxOf(geometry);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_GE(labels[i].left, box.left) << labels[i].text;
    EXPECT_LE(labels[i].right, box.right) << labels[i].text;
    EXPECT_GE(labels[i].top, box.top) << labels[i].text;
    EXPECT_LE(labels[i].bottom, box.bottom) << labels[i].text;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(Overlap(labels[i], labels[j])) << labels[i].text << " " << labels[j].text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LectureHallLabels,
                         ::testing::Values(Size{783, 195},    // the designed window
                                           Size{1213, 300},   // grown for the lecture hall
                                           Size{1914, 860},   // maximised at 1920 x 1080
                                           Size{400, 120},    // a short picture
                                           Size{250, 400}));  // a narrow one

}  // namespace
}  // namespace skin::test
